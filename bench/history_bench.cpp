#include "apply_scheme.h"
#include "builtin_schemes.h"
#include "colour_history.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>

namespace {

constexpr const char* kBaseline = "ReadAndSplit(saved file)";

PreviewModel Bronze()
{
    PreviewModel model;
    ApplyScheme(model, FindBuiltinScheme("bronze").text, kBuiltinFirstDataLine);
    return model;
}

// What every command of the window costs once it has ended: a look whether the colours changed.
void RecordNothing(benchmark::State& state)
{
    const PreviewModel model = Bronze();
    ColourHistory history(model);
    for (auto _ : state)
        benchmark::DoNotOptimize(history.Record(model));
    state.SetLabel(BaselineLabel(kBaseline));
}

// A changed colour recorded, undone and redone: a step and the two keys on it.
void RecordUndoRedo(benchmark::State& state)
{
    PreviewModel model = Bronze();
    ColourHistory history(model);
    TColor colour = 0;
    for (auto _ : state) {
        model.SetGroupColour(ColourGroup::WorkspaceBackground, ++colour & 0xFFFFFF);
        history.Record(model);
        history.Undo(model);
        history.Redo(model);
        benchmark::ClobberMemory();
    }
    state.SetLabel(BaselineLabel(kBaseline));
}

// Asked on every pointer move over the preview: over a text the contrast of its pair is worked out.
void HintOverAText(benchmark::State& state)
{
    const PreviewModel model = Bronze();
    for (auto _ : state)
        benchmark::DoNotOptimize(model.HintAt(150, 195));  // the menu cursor `Label6`
    state.SetLabel(BaselineLabel(kBaseline));
}

}  // namespace

BENCHMARK(RecordNothing)->Name("History: no change");
BENCHMARK(RecordUndoRedo)->Name("History: step, undo, redo");
BENCHMARK(HintOverAText)->Name("HintAt(menu cursor)");
