#include "editor_test.h"
#include "file_contents.h"
#include "scheme_colours.h"
#include "wait_until.h"
#include "window_points.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

namespace {

// The value of `key` in the launcher a desktop lists the program by.
QString LauncherKey(const char* key)
{
    QFile launcher(QStringLiteral(LAUNCHER_FILE));
    if (!launcher.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QByteArray prefix = QByteArray(key) + '=';
    for (const QByteArray& line : launcher.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return QString::fromUtf8(line.mid(prefix.size()));
    }
    return {};
}

// Every test starts the editor afresh on an X server of its own and drives it from outside,
// with the pointer and the keyboard only; it judges by the screen and the files written.
class EditorEndToEnd : public EditorTest {
protected:
    EditorEndToEnd()
        : EditorTest(QStringLiteral("e2e"))
    {
    }

    // The screen backgrounds of bronze recoloured through the colour dialog, then "Сохранить" under
    // `schemeName_` into the test's folder; gives the path of the file written.
    QString SaveEditedBronze()
    {
        user_->PickColour(WindowPoints::kScreenBackground, picked_);
        EXPECT_TRUE(user_->Shows(edited_));
        user_->SaveAs(schemeName_, folder_.filePath(QStringLiteral("edited")));
        const QString written = folder_.filePath(QStringLiteral("edited.col"));
        WaitUntil("the saved file", [&] { return QFile::exists(written); });
        return written;
    }

    const QString schemeName_ = QStringLiteral("e2e edited");
    // Unlike the screen background of any built-in scheme, so the change shows.
    const QColor picked_{30, 90, 60};
    const SchemeColours bronze_ = SchemeColours::Builtin("bronze");
    const SchemeColours copper_ = SchemeColours::Builtin("copper");
    const SchemeColours edited_ = bronze_.With(ColourGroup::WorkspaceBackground, picked_);
};

TEST_F(EditorEndToEnd, StartsShowingBronze)
{
    EXPECT_TRUE(user_->Shows(bronze_));
}

// A desktop groups the windows under the launcher by their class and shows the icon they carry.
TEST_F(EditorEndToEnd, WindowsCarryTheLaunchersClassAndIcon)
{
    const QStringList windows = session_->Display().VisibleWindows(
        {QStringLiteral("--class"), QStringLiteral("^%1$").arg(LauncherKey("StartupWMClass"))});
    ASSERT_EQ(windows.size(), 1) << "windows of the launcher's class";

    const QList<QImage> icons = session_->Display().Icons(windows.constFirst());
    for (const int size : {48, 128, 256}) {
        const QImage drawn = QImage(QStringLiteral(ICON_DIR "/%1.png").arg(size)).convertToFormat(QImage::Format_ARGB32);
        EXPECT_TRUE(std::ranges::count(icons, drawn) == 1) << "the " << size << "-pixel icon";
    }
}

TEST_F(EditorEndToEnd, BuiltinSchemeFromTheFileMenuRecoloursThePreview)
{
    ASSERT_TRUE(user_->Shows(bronze_));
    ASSERT_FALSE(WindowPoints::LookAlike(bronze_, copper_)) << "no sample point tells copper from bronze";

    user_->ApplyBuiltinScheme("copper");

    EXPECT_TRUE(user_->Shows(copper_));
}

TEST_F(EditorEndToEnd, ColourDialogRecoloursEveryScreenBackground)
{
    ASSERT_TRUE(user_->Shows(bronze_));

    user_->PickColour(WindowPoints::kScreenBackground, picked_);

    EXPECT_TRUE(user_->Shows(edited_));
}

TEST_F(EditorEndToEnd, SaveWritesTheShownColours)
{
    const QString written = SaveEditedBronze();

    EXPECT_EQ(FileContents(written).toStdString(), edited_.SavedFile(schemeName_.toStdString()));
}

// A small disk of its own in memory, mounted over a folder and unmounted at the end. Only root may mount it.
class SmallDisk {
public:
    explicit SmallDisk(const QString& at)
        : at_(at)
    {
        QDir().mkpath(at_);
        mounted_ = ::mount("tmpfs", at_.toLocal8Bit().constData(), "tmpfs", 0, "size=64k") == 0;
    }
    ~SmallDisk()
    {
        if (mounted_)
            ::umount2(at_.toLocal8Bit().constData(), MNT_DETACH);
    }
    bool Mounted() const { return mounted_; }

    // Fills the disk with a file named "filler".
    void Fill() const
    {
        QFile filler(at_ + QStringLiteral("/filler"));
        if (filler.open(QIODevice::WriteOnly))
            while (filler.write(QByteArray(4096, 'f')) > 0 && filler.flush()) {
            }
    }

private:
    QString at_;
    bool mounted_ = false;
};

// A save onto a full disk: the error box comes up and goes with Enter, the file already there keeps
// its bytes, and nothing is left beside it; the editor goes on. The words of the box, its cause
// among them, are the window tests' to judge: Qt's box gives its text to no other program here.
TEST_F(EditorEndToEnd, ASaveOntoAFullDiskIsToldAndKeepsTheOldFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may mount the small disk";
    const QString disk = folder_.filePath(QStringLiteral("disk"));
    const SmallDisk small(disk);
    ASSERT_TRUE(small.Mounted());
    const QString old = disk + QStringLiteral("/old.col");
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("old bytes") == 9);
    file.close();
    small.Fill();

    for (int save = 0; save < 2; ++save) {
        user_->StartSaveAs(QStringLiteral("full"), disk + QStringLiteral("/new"));
        user_->AnswerTheBox(QStringLiteral("Return"));
        EXPECT_EQ(FileContents(old), QByteArray("old bytes"));
        EXPECT_EQ(QDir(disk).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  (QStringList{QStringLiteral("filler"), QStringLiteral("old.col")}));
    }
    user_->ApplyBuiltinScheme("copper");
    EXPECT_TRUE(user_->Shows(copper_));
}

TEST_F(EditorEndToEnd, OpeningASavedFileBringsItsColoursBack)
{
    ASSERT_FALSE(WindowPoints::LookAlike(copper_, edited_)) << "no sample point tells the edited colours from copper";
    const QString written = SaveEditedBronze();
    user_->ApplyBuiltinScheme("copper");
    ASSERT_TRUE(user_->Shows(copper_));

    user_->Open(written);

    EXPECT_TRUE(user_->Shows(edited_));
}

// A point of the banner (248, 272) on its plain face, and the face's colours at rest and under the pointer.
constexpr QPoint kBannerFace{256, 300};
const QColor kBannerAtRest{10, 36, 106};
const QColor kBannerHighlighted{40, 82, 170};

// The about window's web button (216, 40, 177 x 25) and its text colours under the pointer and after.
constexpr QRect kWebButton{216, 40, 177, 25};
const QColor kNearWhite{248, 248, 248};
const QColor kNearBlack{4, 3, 5};
// A point of the about window's title strip between its picture's words and "X".
constexpr QPoint kAboutTitleStrip{330, 12};

bool AnyPixelOf(const QImage& screen, const QRect& area, const QColor& colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (screen.pixelColor(x, y) == colour)
                return true;
    return false;
}

// A pointer that leaves a window straight from a highlight never crosses the bare window, and the
// highlight goes all the same; Esc then hides the about window, given the keyboard by a click, each
// time it is shown.
TEST_F(EditorEndToEnd, HighlightsGoWhenThePointerLeavesTheWindowAndEscHidesTheAboutWindow)
{
    user_->PointAt(kBannerFace);
    ASSERT_TRUE(user_->ShowsAt(kBannerFace, kBannerHighlighted));
    user_->StepAside();
    EXPECT_TRUE(user_->ShowsAt(kBannerFace, kBannerAtRest));

    XDisplay& display = session_->Display();
    const QRect about = user_->ShowAboutWindow();
    const QRect web = kWebButton.translated(about.topLeft());
    display.MovePointer(web.center());
    WaitUntil("the web address in near-white", [&] { return AnyPixelOf(display.Grab(), web, kNearWhite); });
    user_->StepAside();
    WaitUntil("the web address in near-black", [&] {
        const QImage screen = display.Grab();
        return AnyPixelOf(screen, web, kNearBlack) && !AnyPixelOf(screen, web, kNearWhite);
    });

    display.Click(about.topLeft() + kAboutTitleStrip);
    display.PressKeys(QStringLiteral("Escape"));
    EXPECT_TRUE(user_->AboutWindowGone());

    const QRect again = user_->ShowAboutWindow();
    display.Click(again.topLeft() + kAboutTitleStrip);
    display.PressKeys(QStringLiteral("Escape"));
    EXPECT_TRUE(user_->AboutWindowGone());
}

// The window dragged down until its lower part hangs below the screen: the hint of the menu cursor
// near the bottom edge comes up above the pointer, wholly on the screen.
TEST_F(EditorEndToEnd, AHintNearTheBottomOfTheScreenComesUpAboveThePointer)
{
    const QRect screen = session_->Display().Grab().rect();
    user_->DragWindow(QPoint(0, 450));
    const QPoint cursor{143, 197};  // the menu cursor "Новое MMS"

    const QRect hint = user_->HintAt(cursor);
    ASSERT_GT(user_->OnScreen(cursor).y() + 40, screen.bottom()) << "no room for a hint below the pointer";
    EXPECT_TRUE(screen.contains(hint)) << hint.x() << ", " << hint.y() << ", " << hint.width() << " x " << hint.height();
    EXPECT_LT(hint.bottom(), user_->OnScreen(cursor).y());
}

} // namespace
