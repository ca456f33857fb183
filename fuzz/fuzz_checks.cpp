/*
 * Helpers for the fuzzers: Require aborts with the broken promise named, and StartedPreview builds
 * one preview model with the bronze scheme applied, once.
 */
#include "fuzz_checks.h"

#include "apply_scheme.h"
#include "builtin_schemes.h"

#include <cstdio>
#include <cstdlib>

void Require(bool holds, const char* promise)
{
    if (holds)
        return;
    std::fprintf(stderr, "broken: %s\n", promise);
    std::abort();
}

PreviewModel& StartedPreview()
{
    // Built on first use only, so each later call returns the same model.
    static PreviewModel model = [] {
        PreviewModel started;
        ApplyScheme(started, FindBuiltinScheme("bronze").text, kBuiltinFirstDataLine);
        return started;
    }();
    return model;
}
