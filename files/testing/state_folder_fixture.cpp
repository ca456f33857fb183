/*
 * Reads and seeds the "state" folder inside the fixture's test folder, including the files a
 * crashed editor leaves for a slot.
 */
#include "state_folder_fixture.h"

#include <algorithm>
#include <filesystem>

std::string StateFolderFixture::InState(std::string_view name) const
{
    return folder.Path("state/" + std::string(name));
}

std::vector<std::string> StateFolderFixture::StateNames() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path("state")))
        names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

void StateFolderFixture::LeftByADeadEditor(int slot, std::string_view bytes) const
{
    std::filesystem::create_directories(folder.Path("state"));
    // Written with plain file output, so no flock is held on it; only the bytes stand for the dead
    // editor.
    folder.Write("state/recovery-" + std::to_string(slot) + ".lock", "999999999\n");
    folder.Write("state/recovery-" + std::to_string(slot) + ".col", bytes);
}
