#include <QApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <optional>

namespace {

// Each test gets a state folder of its own: the editor keeps its recovery files there, and they
// must neither reach the user's folder nor pass from one test to the next.
class PrivateStateFolder : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override
    {
        folder_.emplace();
        qputenv("XDG_STATE_HOME", folder_->path().toLocal8Bit());
    }

private:
    std::optional<QTemporaryDir> folder_;
};

} // namespace

// The entry point of every test program that creates widgets. The offscreen
// platform needs no display, so the tests run the same on a desktop, in a
// terminal and on a build server, and widgets still draw real pixels.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's dialogs keep settings of their own; a test run must not leave them in the user's.
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    QApplication application(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new PrivateStateFolder);
    return RUN_ALL_TESTS();
}
