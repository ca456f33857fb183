#include "editor_process.h"
#include "editor_user.h"
#include "scheme_colours.h"
#include "wait_until.h"
#include "window_points.h"
#include "x_display.h"
#include "x_server.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <optional>

namespace {

// Every test starts the editor afresh on an X server of its own and drives it from outside,
// with the pointer and the keyboard only; it judges by the screen and the files written.
class EditorEndToEnd : public testing::Test {
protected:
    // Here and not in the constructor, so that a window that never shows still gets the report below.
    void SetUp() override { user_.emplace(display_); }

    void TearDown() override
    {
        if (HasFailure())
            std::cerr << editor_.Report().toStdString() << '\n';
    }

    QString PathInFolder(const QString& name) const { return folder_.filePath(name); }

    // The pick of the colour dialog tests: far from every built-in scheme's workspace.
    const QColor picked_{30, 90, 60};
    const SchemeColours bronze_ = SchemeColours::Builtin("bronze");
    const SchemeColours copper_ = SchemeColours::Builtin("copper");

    QTemporaryDir folder_;
    XServer server_;
    EditorProcess editor_{server_.Display(), folder_.path()};
    XDisplay display_{server_.Display()};
    std::optional<EditorUser> user_;
};

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool LookAlike(const SchemeColours& one, const SchemeColours& other)
{
    return std::ranges::all_of(WindowPoints::kSamples, [&](const WindowPoints::Sample& sample) {
        return one.Of(sample.group) == other.Of(sample.group);
    });
}

SchemeColours WithWorkspace(SchemeColours colours, const QColor& workspace)
{
    colours.Set(ColourGroup::WorkspaceBackground, workspace);
    return colours;
}

TEST_F(EditorEndToEnd, StartsShowingBronze)
{
    EXPECT_TRUE(user_->Shows(bronze_));
}

TEST_F(EditorEndToEnd, BuiltinSchemeFromTheFileMenuRecoloursThePreview)
{
    ASSERT_TRUE(user_->Shows(bronze_));
    ASSERT_FALSE(LookAlike(bronze_, copper_)) << "no sample point tells copper from bronze";

    user_->ApplyBuiltinScheme("copper");

    EXPECT_TRUE(user_->Shows(copper_));
}

TEST_F(EditorEndToEnd, ColourDialogRecoloursEveryScreenBackground)
{
    ASSERT_TRUE(user_->Shows(bronze_));

    user_->PickColour(WindowPoints::kScreenBackground, picked_);

    EXPECT_TRUE(user_->Shows(WithWorkspace(bronze_, picked_)));
}

TEST_F(EditorEndToEnd, SaveWritesTheShownColours)
{
    user_->PickColour(WindowPoints::kScreenBackground, picked_);
    ASSERT_TRUE(user_->Shows(WithWorkspace(bronze_, picked_)));

    user_->SaveAs(QStringLiteral("e2e green"), PathInFolder(QStringLiteral("green")));

    const QString written = PathInFolder(QStringLiteral("green.col"));
    WaitUntil("the saved file", [&] { return QFile::exists(written); });
    EXPECT_EQ(FileBytes(written).toStdString(), WithWorkspace(bronze_, picked_).SavedFile("e2e green"));
}

TEST_F(EditorEndToEnd, OpeningASavedFileBringsItsColoursBack)
{
    const SchemeColours saved = WithWorkspace(bronze_, picked_);
    user_->PickColour(WindowPoints::kScreenBackground, picked_);
    ASSERT_TRUE(user_->Shows(saved));
    user_->SaveAs(QStringLiteral("e2e green"), PathInFolder(QStringLiteral("green")));
    const QString written = PathInFolder(QStringLiteral("green.col"));
    WaitUntil("the saved file", [&] { return QFile::exists(written); });
    user_->ApplyBuiltinScheme("copper");
    ASSERT_TRUE(user_->Shows(copper_));

    user_->Open(written);

    EXPECT_TRUE(user_->Shows(saved));
}

} // namespace
