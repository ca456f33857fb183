/*
 * Checks that RequireAll throws until every button a scope's keys click has been added, and that
 * Click presses only the button added under the named handler, including one merged in from
 * another KeyClickTargets.
 */
#include "key_click_targets.h"

#include "flat_button.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

struct ScopeCase {
    KeyScope scope;
    std::vector<std::string_view> handlers;  // of the buttons its keys click
};

class KeyClickTargetsTest : public testing::TestWithParam<ScopeCase> {};

// Each button a key of the scope clicks must be there, or the window that asks stops at its start.
TEST_P(KeyClickTargetsTest, EveryButtonAKeyOfTheScopeClicksMustBeAdded)
{
    std::vector<std::unique_ptr<FlatButton>> buttons;
    KeyClickTargets targets;
    for (const std::string_view handler : GetParam().handlers) {
        // Checked before each add: with two handlers, the first check has none added and the
        // second has only the first, and each must still throw.
        EXPECT_THROW(targets.RequireAll(GetParam().scope), std::logic_error) << "without " << handler;
        // Kept in the vector because targets holds only a pointer to each button.
        buttons.push_back(std::make_unique<FlatButton>(QString()));
        targets.Add(handler, *buttons.back());
    }
    EXPECT_NO_THROW(targets.RequireAll(GetParam().scope));
}

INSTANTIATE_TEST_SUITE_P(Scopes, KeyClickTargetsTest,
    testing::Values(ScopeCase{KeyScope::Window, {"FlatButton32Click", "FlatButton34Click"}},
                    ScopeCase{KeyScope::Program, {"FlatButton23Click"}},
                    ScopeCase{KeyScope::NamePrompt, {"FlatButton38Click", "FlatButton39Click"}}));

TEST(KeyClickTargetsClickTest, ClicksTheButtonAddedUnderTheHandlerOnly)
{
    FlatButton open(QStringLiteral("Открыть"));
    FlatButton save(QStringLiteral("Сохранить"));
    QSignalSpy opened(&open, &FlatButton::clicked);
    QSignalSpy saved(&save, &FlatButton::clicked);
    KeyClickTargets targets;
    targets.Add("FlatButton32Click", open);
    KeyClickTargets others;
    others.Add("FlatButton34Click", save);
    // Merging makes the save button reachable through targets, and clicking it below shows the
    // entry was carried over.
    targets.Add(others);

    targets.Click(ClickOf{"FlatButton34Click"});
    EXPECT_EQ(saved.count(), 1);
    EXPECT_EQ(opened.count(), 0);
    EXPECT_THROW(targets.Click(ClickOf{"FlatButton23Click"}), std::logic_error);
}

} // namespace
