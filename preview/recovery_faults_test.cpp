#include "recovery_file.h"

#include "apply_scheme.h"
#include "builtin_schemes.h"
#include "capture_scheme.h"
#include "scheme_test_support.h"
#include "system_call_faults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <regex>

namespace {

namespace fs = std::filesystem;

const int kErrors[] = {ENOSPC, EIO, EACCES, EROFS};

std::string RecoveredBytes(std::string_view scheme)
{
    PreviewModel model;
    ApplyScheme(model, FindBuiltinScheme(scheme).text, kBuiltinFirstDataLine);
    return JoinLines(CaptureScheme(model, "recovered"));
}

PreviewModel ModelIn(std::string_view scheme)
{
    PreviewModel model;
    ApplyScheme(model, FindBuiltinScheme(scheme).text, kBuiltinFirstDataLine);
    return model;
}

// An editor on a state folder where a dead editor left copper in slot 1, beside a scheme of the
// person's: one step of it is run with some of its system calls failing.
struct Editor {
    TestFolder folder;
    std::optional<RecoveryFile> file;
    RecoveryFile::Trouble trouble;
    std::optional<RecoveryFile::Left> offered;
    bool done = false;  // what the step returned

    Editor()
    {
        fs::create_directories(folder.Path("state"));
        folder.Write("state/recovery-1.lock", "999999999\n");
        folder.Write("state/recovery-1.col", RecoveredBytes("copper"));
        folder.Write("mine.col", RecoveredBytes("classic"));
    }
    std::string State() const { return folder.Path("state"); }

    void Start()
    {
        file.reset();
        if (std::optional<RecoveryFile> opened = RecoveryFile::Open(State(), trouble))
            file.emplace(std::move(*opened));
        if (file)
            offered = file->TakeOver().left;
        done = file && file->HasSlot();
    }
};

// A step of an editor's life, the steps before it, and what must hold after it, fail or not.
struct Step {
    const char* name;
    std::function<void(Editor&)> before;
    std::function<void(Editor&)> step;
    std::vector<std::string> mayHold;  // the bytes the recovery file may hold after it
    bool mayBeGone;                    // the recovery file may be gone after it
};

const Step kSteps[] = {
    {"taking a slot and taking over", [](Editor&) {}, [](Editor& e) { e.Start(); }, {RecoveredBytes("copper")}, false},
    {"keeping the colours", [](Editor& e) { e.Start(); }, [](Editor& e) { e.done = e.file->Keep(ModelIn("tin")); },
     {RecoveredBytes("copper"), RecoveredBytes("tin")}, false},
    {"removing", [](Editor& e) { e.Start(); ASSERT_TRUE(e.file->Keep(ModelIn("tin"))); },
     [](Editor& e) { e.done = e.file->Remove(); }, {RecoveredBytes("tin")}, true},
};

// Everything outside the state folder, each file's bytes.
std::map<std::string, std::string> Outside(const Editor& editor)
{
    std::map<std::string, std::string> seen;
    for (const auto& entry : fs::directory_iterator(editor.folder.Path("")))
        if (entry.path().filename() != "state")
            seen[entry.path().filename().string()] = TestFolder::Read(entry.path().string());
    return seen;
}

// What is wrong after the step ran with these calls failing; empty when nothing is.
std::string WhatWentWrong(const Step& step, const std::vector<sys::FaultPlan::Fault>& faults)
{
    Editor editor;
    step.before(editor);
    const std::map<std::string, std::string> outside = Outside(editor);
    bool removingFailed = false;  // then a new file may stay, until the next write takes it away
    {
        sys::FaultPlan plan(faults);
        step.step(editor);
        for (const sys::FaultPlan::Fault& fault : faults)
            removingFailed |= fault.at < plan.Made().size() && plan.Made()[fault.at] == sys::Call::UnlinkAt;
    }
    if (Outside(editor) != outside)
        return "something outside the state folder changed";

    // Beside the recovery file only the locks: this editor's and the dead editor's.
    const std::regex slotName("recovery-[0-9]+\\.(col|lock)");
    const std::regex newFile("\\.recovery-[0-9]+\\.col\\.new");
    std::vector<std::string> held;
    std::optional<fs::path> leftNew;
    for (const auto& entry : fs::directory_iterator(editor.State())) {
        const std::string name = entry.path().filename().string();
        if (removingFailed && std::regex_match(name, newFile)) {
            leftNew = entry.path();
            continue;
        }
        if (!std::regex_match(name, slotName))
            return name + " is left in the state folder";
        if (name.ends_with(".col"))
            held.push_back(TestFolder::Read(entry.path().string()));
    }
    if (held.size() > 1 || (held.empty() && !step.mayBeGone))
        return std::to_string(held.size()) + " recovery files";
    if (!held.empty() && std::ranges::count(step.mayHold, held.front()) == 0)
        return "the recovery file holds neither its old nor its new bytes";

    if (faults.empty() && !editor.done)
        return "it fails without a failing call";
    if (step.mayBeGone && editor.done && !held.empty())
        return "the recovery file is said to be gone but stays";
    if (!editor.done) {
        const int told = editor.file ? editor.file->LastTrouble().error : editor.trouble.error;
        if (std::ranges::count(faults, told, &sys::FaultPlan::Fault::error) == 0)
            return std::string("the cause told is ") + std::strerror(told);
    }
    // The window tells what a crash would leave: the colours of the file that stays, or nothing.
    if (!editor.done && editor.file && editor.file->HeldSince().has_value() != !held.empty())
        return "what a crash would leave is told wrong";
    if (std::string_view(step.name).starts_with("taking") && editor.file && !editor.offered && faults.empty())
        return "the colours left are not offered";
    if (leftNew && (!editor.file->Keep(ModelIn("tin")) || fs::exists(*leftNew)))
        return leftNew->filename().string() + " stays after the next write";
    return {};
}

// Every call of each step fails in turn with each error, and every pair of its calls fails, the
// errors taken in turn from the table.
TEST(RecoveryFaults, EveryFailingCallLeavesOldOrNewBytesNothingBesideAndTellsItsCause)
{
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.name);
        std::size_t calls = 0;
        {
            Editor editor;
            step.before(editor);
            sys::FaultPlan plan;
            step.step(editor);
            calls = plan.Made().size();
        }
        ASSERT_EQ(WhatWentWrong(step, {}), "");
        ASSERT_GT(calls, 0U);
        for (std::size_t at = 0; at < calls; ++at) {
            for (const int error : kErrors)
                EXPECT_EQ(WhatWentWrong(step, {{at, error}}), "") << "call " << at << " fails with " << std::strerror(error);
        }
        std::size_t pair = 0;
        for (std::size_t first = 0; first < calls; ++first) {
            for (std::size_t second = first + 1; second < calls; ++second, ++pair) {
                const int one = kErrors[pair % std::size(kErrors)];
                const int other = kErrors[(pair + 1) % std::size(kErrors)];
                EXPECT_EQ(WhatWentWrong(step, {{first, one}, {second, other}}), "")
                    << "calls " << first << " and " << second << " fail";
            }
        }
    }
}

}  // namespace
