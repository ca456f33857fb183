#include "render_command.h"

#include "command_line.h"
#include "encode_picture.h"
#include "failure_cause.h"
#include "main_window_fixture.h"
#include "opened_files.h"
#include "render_moment.h"
#include "same_pixels.h"
#include "system_call_faults.h"

#include <sys/stat.h>

#include <cerrno>

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace {

const QDateTime kMoment(QDate(2026, 12, 13), QTime(21, 7, 45));

// The picture is drawn at the density of the screen the tests run on: twice over, at 1 and at 2.
class RenderCommandTest : public MainWindowTest {
protected:
    int Scale() const { return static_cast<int>(form.devicePixelRatio()); }

    static std::string Bytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

    // `col-editor --render FILE --output OUTPUT`: its exit status.
    static int Render(const std::string& file, const std::string& output)
    {
        CommandLine commandLine;
        commandLine.action = CommandLine::Action::Render;
        commandLine.file = file;
        commandLine.output = output;
        return RunRenderCommand(commandLine);
    }

    // The window as it shows, its clock at the moment of the rendering.
    QImage Grabbed()
    {
        form.ShowMoment(kMoment);
        return form.grab().toImage();
    }
};

TEST_F(RenderCommandTest, TheRenderedPictureOfASavedSchemeIsTheWindowsOwn)
{
    ASSERT_EQ(form.devicePixelRatio(), Scale()) << "a whole density";
    for (const BuiltinScheme& scheme : BuiltinSchemes()) {
        const std::string name(scheme.name);
        ApplyFromMenu(scheme.name);
        Save(QString::fromStdString(name), PathIn(name.c_str()));
        QTest::mouseMove(preview, kBareWindow);

        const std::optional<QImage> rendered = RenderScheme(QFile::encodeName(PathIn(name.c_str()) + ".col").toStdString(), Scale(), kMoment);
        ASSERT_TRUE(rendered) << scheme.name;
        const QString png = PathIn(name.c_str()) + ".png";
        const EncodedPicture encoded = EncodePicture(*rendered, png.toStdString());
        ASSERT_EQ(encoded.failure, QString()) << scheme.name;
        ASSERT_EQ(WritePicture(encoded.bytes, QFile::encodeName(png).toStdString()), std::nullopt) << scheme.name;
        const QImage written(png);
        EXPECT_EQ(written.size(), form.size() * Scale()) << scheme.name;
        EXPECT_TRUE(SamePixels(written, Grabbed())) << scheme.name;
    }
}

TEST_F(RenderCommandTest, AFileThatDoesNotOpenGivesNoPicture)
{
    WriteFile(PathIn("notes.col"), "255 255 255 100\r\nnot a scheme\r\n");
    WriteFile(PathIn("short.col"), "ColourScheme\r\nshort\r\nData\r\n000 000 000 100\r\n");
    for (const char* file : {"notes.col", "short.col", "missing.col", "."})
        EXPECT_EQ(RenderScheme(QFile::encodeName(PathIn(file)).toStdString(), 1, kMoment), std::nullopt) << file;
}

// Into a folder that is not there, or where a folder stands: the reason, and nothing left behind.
TEST_F(RenderCommandTest, AnOutputThatCannotBeWrittenLeavesNothing)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("taken.png")));
    const std::string missing = Bytes(PathIn("missing/out.png"));
    const std::string taken = Bytes(PathIn("taken.png"));
    EXPECT_EQ(WritePicture("png", missing), "картинка не записана в " + missing + ": Такой папки нет.");
    EXPECT_EQ(WritePicture("png", taken), "картинка не записана в " + taken + ": это не обычный файл.");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("taken.png")});
}

// As reproducible-builds.org asks: the moment in UTC, and a value that is no whole number of
// seconds is an error rather than a guess.
TEST(RenderMomentTest, SourceDateEpochIsTakenInUtc)
{
    const std::optional<QDateTime> moment = RenderMoment("1797249600");
    ASSERT_TRUE(moment);
    EXPECT_EQ(moment->timeSpec(), Qt::UTC);
    EXPECT_EQ(moment->date(), QDate(2026, 12, 14));
    EXPECT_EQ(moment->time(), QTime(12, 0));
    EXPECT_EQ(RenderMoment("0")->date(), QDate(1970, 1, 1));
    for (const char* wrong : {"", "noon", "-1", "12x", " 12", "1.5", "99999999999999999999"})
        EXPECT_EQ(RenderMoment(wrong), std::nullopt) << '"' << wrong << '"';
    EXPECT_EQ(RenderMoment(nullptr)->timeSpec(), Qt::LocalTime);
}

// A picture named in windows-1251, as old archives name files, is written under exactly those bytes.
TEST_F(RenderCommandTest, TheOutputIsWrittenUnderTheBytesOfItsName)
{
    WriteFile(PathIn("tin.col"), BuiltinSchemeFile("tin"));
    const std::string output = Bytes(PathIn("")) + "/\xEA\xE0\xF0\xF2\xE8\xED\xEA\xE0.png";  // "картинка"
    EXPECT_EQ(Render(Bytes(PathIn("tin.col")), output), 0);
    struct stat status {};
    EXPECT_EQ(::stat(output.c_str(), &status), 0);
    EXPECT_GT(status.st_size, 0);
}

// The scheme file named as the output, also through a link: refused before anything is drawn, the file kept.
TEST_F(RenderCommandTest, TheSchemeFileItselfIsNoOutput)
{
    const QByteArray scheme = BuiltinSchemeFile("tin");
    WriteFile(PathIn("tin.col"), scheme);
    ASSERT_TRUE(QFile::link(PathIn("tin.col"), PathIn("link.png")));
    for (const char* output : {"tin.col", "link.png"}) {
        EXPECT_EQ(Render(Bytes(PathIn("tin.col")), Bytes(PathIn(output))), 1) << output;
        EXPECT_EQ(FileBytes(PathIn("tin.col")), scheme) << output;
    }
}

// Every file call of writing the picture failing in turn: a status that is not 0 and the cause,
// or the whole picture; no part of one, and nothing beside it.
TEST_F(RenderCommandTest, EveryFailingCallOfTheWriteIsToldAndLeavesNothing)
{
    const std::string path = Bytes(PathIn("out.png"));
    const QByteArray encoded(5000, 'p');
    std::vector<sys::Call> calls;
    {
        sys::FaultPlan plan;
        ASSERT_EQ(WritePicture(encoded, path), std::nullopt);
        calls = plan.Made();
    }
    for (std::size_t at = 0; at < calls.size(); ++at) {
        for (const int error : {ENOSPC, EIO, EROFS}) {
            QFile::remove(PathIn("out.png"));
            std::optional<std::string> failure;
            {
                sys::FaultPlan plan({{at, error}});
                failure = WritePicture(encoded, path);
            }
            const std::string where = std::string(sys::NameOf(calls[at])) + " failing with " + std::to_string(error);
            const QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
            if (failure) {
                const bool named = failure->find(FailureCause(error, FailedOn::File)) != std::string::npos
                    || failure->find(FailureCause(error, FailedOn::Folder)) != std::string::npos;
                EXPECT_TRUE(named) << where << ": " << *failure;
                const bool written = failure->starts_with("картинка записана");
                EXPECT_EQ(left, written ? QStringList{QStringLiteral("out.png")} : QStringList{}) << where;
            } else {
                EXPECT_EQ(FileBytes(PathIn("out.png")), encoded) << where;
                EXPECT_EQ(left, QStringList{QStringLiteral("out.png")}) << where;
            }
        }
    }
}

} // namespace
