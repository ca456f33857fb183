#include "apply_scheme.h"
#include "builtin_schemes.h"
#include "colour_history.h"
#include "ratio_reporter.h"
#include "recovery_file.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

namespace {

constexpr const char* kBaseline = "ReadAndSplit(saved file)";

PreviewModel Bronze()
{
    PreviewModel model;
    ApplyScheme(model, FindBuiltinScheme("bronze").text, kBuiltinFirstDataLine);
    return model;
}

// A colour the workspace has not had before, recorded as a step.
void RecordNewColour(PreviewModel& model, ColourHistory& history, TColor& colour)
{
    model.SetGroupColour(ColourGroup::WorkspaceBackground, ++colour & 0xFFFFFF);
    history.Record(model);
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
        RecordNewColour(model, history, colour);
        history.Undo(model);
        history.Redo(model);
        benchmark::ClobberMemory();
    }
    state.SetLabel(BaselineLabel(kBaseline));
}

// A step as the editor takes it with unsaved colours: recorded, then kept in the recovery file
// (written through a temporary file, synced, renamed, the folder synced). The window does the
// writing once the step is painted.
void StepKeptForRecovery(benchmark::State& state)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path()
        / ("col-editor-bench-state-" + std::to_string(::getpid()));
    RecoveryFile::Trouble trouble;
    std::optional<RecoveryFile> recovery = RecoveryFile::Open(folder.string(), trouble);
    if (!recovery || !recovery->HasSlot()) {
        state.SkipWithError(std::strerror(trouble.error));
        return;
    }
    PreviewModel model = Bronze();
    ColourHistory history(model);
    TColor colour = 0;
    for (auto _ : state) {
        RecordNewColour(model, history, colour);
        if (!recovery->Keep(model))
            state.SkipWithError("the recovery file cannot be written");
    }
    recovery->Remove();
    recovery.reset();
    std::filesystem::remove_all(folder);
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
BENCHMARK(StepKeptForRecovery)->Name("History: recovery file");
BENCHMARK(HintOverAText)->Name("HintAt(menu cursor)");
