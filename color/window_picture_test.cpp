#include "tform1.h"

#include "main_window_fixture.h"
#include "same_pixels.h"

#include <QClipboard>

namespace {

class WindowPictureTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    void CopyWithTheKey()
    {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &form, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    }

    QImage Grabbed() { return form.grab().toImage(); }
};

// The menus, the name prompt with the keyboard in its edit, and a chooser lie over the window;
// the copied picture is the window once they are gone.
TEST_F(WindowPictureTest, TheCopyKeyCopiesTheWindowWithoutWhatLiesOverIt)
{
    ApplyFromMenu("RODazaz");
    QTest::mouseClick(preview, Qt::LeftButton, {}, WindowRect(model(), *model().Find("Label15")).center());
    ASSERT_TRUE(Shown("GroupBox5"));
    Click("FlatButton25");
    Click("FlatButton34");
    ASSERT_TRUE(Find("FlatEdit1")->hasFocus());
    Hover("FlatButton32");
    Hover("FlatButton26");
    ASSERT_TRUE(Shown("mfile2"));
    QTest::mouseMove(preview, kBareWindow);

    QGuiApplication::clipboard()->clear();
    CopyWithTheKey();
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_TRUE(Shown("mfile3")) << "the screen stays as it is";
    EXPECT_TRUE(Shown("mfile2"));
    EXPECT_TRUE(Shown("GroupBox5"));

    Click("FlatButton39");
    QTest::keyClick(&form, Qt::Key_Escape);
    QTest::mouseMove(preview, kBareWindow);
    ASSERT_FALSE(Shown("mfile1"));
    ASSERT_FALSE(Shown("GroupBox5"));
    EXPECT_TRUE(SamePixels(copied, Grabbed()));
}

// The highlighted banner is what the window shows with the pointer on it.
TEST_F(WindowPictureTest, ThePictureIsTheWindowAsItShowsEachScheme)
{
    for (const BuiltinScheme& scheme : BuiltinSchemes()) {
        ApplyFromMenu(scheme.name);
        QTest::mouseMove(preview, kBareWindow);
        EXPECT_TRUE(SamePixels(form.Picture(1).toImage(), Grabbed())) << scheme.name;
    }
    Hover("pic1");
    ASSERT_TRUE(Shown("pic2"));
    EXPECT_TRUE(SamePixels(form.Picture(1).toImage(), Grabbed())) << "the highlighted banner";
}

} // namespace
