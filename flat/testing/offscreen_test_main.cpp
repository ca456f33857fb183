#include <QApplication>

#include <gmock/gmock.h>

// The entry point of every test program that creates widgets. The offscreen
// platform needs no display, so the tests run the same on a desktop, in a
// terminal and on a build server, and widgets still draw real pixels.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
