#pragma once

#include "test_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A test of the recovery slots on a state folder of its own: "state" in a test folder.
class StateFolderFixture : public testing::Test {
protected:
    // The slots opened on the state folder, by RecoverySlots or what is built on it, with a slot.
    template <typename Slots>
    Slots OpenState() const
    {
        typename Slots::Trouble trouble;
        std::optional<Slots> slots = Slots::Open(folder.Path("state"), trouble);
        EXPECT_TRUE(slots && slots->HasSlot()) << std::strerror(trouble.error);
        return std::move(*slots);
    }

    std::string InState(std::string_view name) const;
    // The names in the state folder, sorted.
    std::vector<std::string> StateNames() const;
    // What an editor that died left: its bytes, and a lock naming a process that is gone.
    void LeftByADeadEditor(int slot, std::string_view bytes) const;

    TestFolder folder;
};
