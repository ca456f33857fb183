#include "recovery_file.h"

#include "apply_scheme.h"
#include "builtin_schemes.h"
#include "capture_scheme.h"
#include "child_process_test_support.h"
#include "colour_history.h"
#include "open_scheme.h"
#include "scheme_test_support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

namespace {

namespace fs = std::filesystem;

PreviewModel ModelIn(std::string_view scheme)
{
    PreviewModel model;
    ApplyScheme(model, FindBuiltinScheme(scheme).text, kBuiltinFirstDataLine);
    return model;
}

// The built-in whose colours a text holds, as opening a file reads it.
std::string SchemeOf(SchemeText text)
{
    std::erase(text, "");
    PreviewModel model;
    ApplyScheme(model, text, FirstDataLine(text));
    for (const BuiltinScheme& scheme : BuiltinSchemes()) {
        if (TakeGroupColours(ModelIn(scheme.name)) == TakeGroupColours(model))
            return std::string(scheme.name);
    }
    return "other colours";
}

std::string ErrorName(int error)
{
    const char* name = ::strerrorname_np(error);
    return name ? name : std::to_string(error);
}

std::string NameOf(const std::string& path)
{
    return fs::path(path).filename().string();
}

// What an editor started on the state folder finds, offers and is told, in one line: the
// colours offered, its slot or why it has none, what it left alone, whether it could keep
// colours (and else what a crash would leave), and whether it could let them go.
std::string WhatAnEditorFinds(const std::string& state)
{
    RecoveryFile::Trouble trouble;
    std::optional<RecoveryFile> file = RecoveryFile::Open(state, trouble);
    if (!file)
        return "no folder: " + ErrorName(trouble.error);
    const RecoveryFile::Found found = file->TakeOver();
    std::string said = "offered " + (found.left ? SchemeOf(found.left->text) : std::string("nothing"));
    said += file->HasSlot() ? "; slot " + NameOf(file->Path()) : "; no slot: " + ErrorName(trouble.error);
    said += "; left alone:";
    for (const std::string& path : found.leftAlone)
        said += " " + NameOf(path);
    if (file->Keep(ModelIn("tin"))) {
        said += "; kept in " + NameOf(file->Path());
    } else {
        const std::optional<std::time_t> held = file->HeldSince();
        said += "; not kept: " + ErrorName(file->LastTrouble().error) + ", a crash leaves "
            + (!held ? "nothing" : found.left && *held == found.left->written ? "the colours offered" : "other colours");
    }
    said += file->Remove() ? "; removed" : "; not removed: " + ErrorName(file->LastTrouble().error);
    return said;
}

// Everything under a folder: each file's bytes, each link's target.
std::map<std::string, std::string> Snapshot(const std::string& root)
{
    std::map<std::string, std::string> seen;
    for (auto entry = fs::recursive_directory_iterator(root); entry != fs::recursive_directory_iterator(); ++entry) {
        const std::string name = fs::relative(entry->path(), root).string();
        if (entry->is_symlink())
            seen[name] = "link to " + fs::read_symlink(entry->path()).string();
        else if (entry->is_regular_file())
            seen[name] = TestFolder::Read(entry->path().string());
        else
            seen[name] = "folder";
    }
    return seen;
}

enum class RunAs { Root, Nobody, OnAFullDisk };

class StateFolderSituation;

// One state of the state folder: how it is made, by whom the editor runs, and what it finds,
// offers and is told.
struct Situation {
    const char* name;
    RunAs runAs;
    std::function<void(const StateFolderSituation&)> make;
    std::vector<std::string> leftAsTheyWere;  // names in the state folder that stay exactly so
    std::string finds;
};

class StateFolderSituation : public testing::TestWithParam<Situation> {
public:
    std::string State(std::string_view name = {}) const
    {
        return name.empty() ? folder.Path("state") : folder.Path("state/" + std::string(name));
    }
    // A person's own scheme, outside the state folder, which links lead to.
    std::string Theirs() const { return folder.Path("docs/my.col"); }

    // Colours a dead editor left, owned by `owner`.
    void Leave(std::string_view name, std::string_view scheme, uid_t owner = ::geteuid()) const
    {
        const std::string path = State(name);
        folder.Write("state/" + std::string(name), JoinLines(CaptureScheme(ModelIn(scheme), "recovered")));
        Own(path, owner, 0600);
    }
    static void Own(const std::string& path, uid_t owner, mode_t mode)
    {
        ASSERT_EQ(::chown(path.c_str(), owner, owner), 0);
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    }
    void Link(std::string_view name) const { fs::create_symlink(Theirs(), State(name)); }

protected:
    TestFolder folder;
};

const Situation kSituations[] = {
    {"ALinkAsRecoveryFile", RunAs::Root, [](const StateFolderSituation& s) { s.Link("recovery-1.col"); },
     {"recovery-1.col"},
     "offered nothing; slot recovery-2.col; left alone: recovery-1.col; kept in recovery-2.col; removed"},
    // Its slot is no running editor's: what lies beside it is offered.
    {"ALinkAsLock", RunAs::Root,
     [](const StateFolderSituation& s) {
         s.Link("recovery-1.lock");
         s.Leave("recovery-1.col", "copper");
     },
     {"recovery-1.lock"},
     "offered copper; slot recovery-2.col; left alone: recovery-1.lock; kept in recovery-2.col; removed"},
    // Left by a run as root: its lock and its colours are not this account's.
    {"AForeignLockAndFile", RunAs::Nobody,
     [](const StateFolderSituation& s) {
         s.Leave("recovery-1.lock", "bronze", 0);
         s.Leave("recovery-1.col", "lead", 0);
         s.Leave("recovery-3.col", "copper", kNobody);
     },
     {"recovery-1.lock", "recovery-1.col"},
     "offered copper; slot recovery-2.col; left alone: recovery-1.lock recovery-1.col; kept in recovery-2.col; "
     "removed"},
    {"AnotherAccountsLockAsRoot", RunAs::Root,
     [](const StateFolderSituation& s) {
         s.Leave("recovery-1.lock", "bronze", kNobody);
         StateFolderSituation::Own(s.State("recovery-1.lock"), kNobody, 0666);
     },
     {"recovery-1.lock"},
     "offered nothing; slot recovery-2.col; left alone: recovery-1.lock; kept in recovery-2.col; removed"},
    {"AReadOnlyFolderWithAReadableFile", RunAs::Nobody,
     [](const StateFolderSituation& s) {
         s.Leave("recovery-1.col", "copper", kNobody);
         StateFolderSituation::Own(s.State(), kNobody, 0500);
     },
     {"recovery-1.col"},
     "offered copper; no slot: EACCES; left alone:; not kept: EACCES, a crash leaves the colours offered; "
     "not removed: EACCES"},
    {"AFullFolderWithAReadableFile", RunAs::OnAFullDisk,
     [](const StateFolderSituation& s) { s.Leave("recovery-1.col", "copper"); },
     {},
     "offered copper; no slot: ENOSPC; left alone:; not kept: ENOSPC, a crash leaves the colours offered; "
     "removed"},
    {"AFolderWhereTheRecoveryFileGoes", RunAs::Root,
     [](const StateFolderSituation& s) { fs::create_directory(s.State("recovery-1.col")); },
     {"recovery-1.col"},
     "offered nothing; slot recovery-2.col; left alone: recovery-1.col; kept in recovery-2.col; removed"},
};

TEST_P(StateFolderSituation, WhatIsOfferedAndToldAndNothingOutsideTheFolderChanges)
{
    const Situation& situation = GetParam();
    fs::create_directories(State());
    fs::create_directories(folder.Path("docs"));
    folder.Write("docs/my.col", JoinLines(FindBuiltinScheme("classic").text));
    if (situation.runAs == RunAs::Nobody) {
        Own(folder.Path(""), 0, 0755);
        Own(State(), kNobody, 0700);
    }
    if (situation.runAs != RunAs::OnAFullDisk)
        situation.make(*this);
    const auto outside = [&] {
        std::map<std::string, std::string> seen = Snapshot(folder.Path(""));
        std::erase_if(seen, [&](const auto& entry) {
            const fs::path name = entry.first;
            return *name.begin() == "state" && std::ranges::count(situation.leftAsTheyWere, name.lexically_relative("state").string()) == 0;
        });
        return seen;
    };
    const std::map<std::string, std::string> before = outside();

    const std::string finds = InAChildProcess([&]() -> std::string {
        if (situation.runAs == RunAs::OnAFullDisk) {
            if (std::string cannot = MountASmallDisk(State()); !cannot.empty())
                return cannot;
            situation.make(*this);
            FillDisk(State("filler"));
        }
        if (situation.runAs == RunAs::Nobody && !BecomeNobody())
            return std::string(kCannotHere) + "cannot become nobody: " + std::strerror(errno);
        return WhatAnEditorFinds(State());
    });
    if (finds.starts_with(kCannotHere))
        GTEST_SKIP() << finds;
    EXPECT_EQ(finds, situation.finds);
    EXPECT_EQ(outside(), before);
    EXPECT_EQ(TestFolder::Read(Theirs()), JoinLines(FindBuiltinScheme("classic").text));
}

INSTANTIATE_TEST_SUITE_P(Recovery, StateFolderSituation, testing::ValuesIn(kSituations),
                         [](const auto& info) { return std::string(info.param.name); });

// With HOME unset, or XDG_STATE_HOME relative, the colours are kept under the account's home
// folder; the folder the editor was started in stays as it was.
TEST(StateFolderFromTheEnvironment, NothingIsMadeInTheCurrentFolder)
{
    const TestFolder folder;
    fs::create_directories(folder.Path("started here"));
    fs::create_directories(folder.Path("home"));
    struct Case {
        const char* what;
        std::optional<std::string> home;
    };
    const Case cases[] = {{"HOME unset", std::nullopt}, {"XDG_STATE_HOME relative", folder.Path("home")}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const std::string said = InAChildProcess([&]() -> std::string {
            const passwd* account = ::getpwuid(::getuid());
            if (!account)
                return "no account";
            const std::string home = test.home.value_or(account->pw_dir);
            // The account's own home folder is not the test's to write: a private one stands in.
            if (!test.home) {
                if (std::string cannot = MountASmallDisk(home); !cannot.empty())
                    return cannot;
                ::unsetenv("HOME");
                ::unsetenv("XDG_STATE_HOME");
            } else {
                ::setenv("HOME", home.c_str(), 1);
                ::setenv("XDG_STATE_HOME", ".local/state", 1);
            }
            if (::chdir(folder.Path("started here").c_str()) != 0)
                return "cannot start in the folder";
            if (StateFolder() != home + "/.local/state/col-editor")
                return "the state folder is " + StateFolder();
            return WhatAnEditorFinds(StateFolder());
        });
        if (said.starts_with(kCannotHere))
            GTEST_SKIP() << said;
        EXPECT_EQ(said, "offered nothing; slot recovery-1.col; left alone:; kept in recovery-1.col; removed");
        EXPECT_THAT(Snapshot(folder.Path("started here")), testing::IsEmpty());
    }
}

// The state folder removed, or moved away and made again, while an editor runs: a second editor
// takes slot 1 in the new folder, and the first takes a fresh slot there at its next write, so
// that neither writes over the other's colours.
TEST(StateFolderWhileRunning, RemovedOrReplacedTheSlotStaysTheEditorsOwn)
{
    for (const bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "moved away" : "removed");
        const TestFolder folder;
        const std::string state = folder.Path("state");
        RecoveryFile::Trouble trouble;
        std::optional<RecoveryFile> first = RecoveryFile::Open(state, trouble);
        ASSERT_TRUE(first && first->HasSlot());
        ASSERT_TRUE(first->Keep(ModelIn("tin")));
        if (moved)
            fs::rename(state, folder.Path("old state"));
        else
            fs::remove_all(state);

        std::optional<RecoveryFile> second = RecoveryFile::Open(state, trouble);
        ASSERT_TRUE(second && second->HasSlot());
        EXPECT_EQ(NameOf(second->Path()), "recovery-1.col");
        ASSERT_TRUE(second->Keep(ModelIn("lead")));
        ASSERT_TRUE(first->Keep(ModelIn("copper")));
        EXPECT_EQ(NameOf(first->Path()), "recovery-2.col");
        EXPECT_EQ(SchemeOf(SplitLines(TestFolder::Read(second->Path()))), "lead");
        EXPECT_EQ(SchemeOf(SplitLines(TestFolder::Read(first->Path()))), "copper");
        if (moved) {
            EXPECT_EQ(SchemeOf(SplitLines(TestFolder::Read(folder.Path("old state/recovery-1.col")))), "tin");
        }
    }
}

}  // namespace
