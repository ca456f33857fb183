#include "render_command.h"

#include "encode_picture.h"
#include "main_window_fixture.h"
#include "render_moment.h"
#include "same_pixels.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace {

const QDateTime kMoment(QDate(2026, 12, 13), QTime(21, 7, 45));

// The picture is drawn at the density of the screen the tests run on: twice over, at 1 and at 2.
class RenderCommandTest : public MainWindowTest {
protected:
    int Scale() const { return static_cast<int>(form.devicePixelRatio()); }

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
        ASSERT_EQ(WritePicture(encoded.bytes, png), std::nullopt) << scheme.name;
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
    const QByteArray picture("P3\n1 1\n255\n255 255 255\n");
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("taken.ppm")));
    for (const char* output : {"missing/out.ppm", "taken.ppm"})
        EXPECT_NE(WritePicture(picture, PathIn(output)), std::nullopt) << output;
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("taken.ppm")});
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

} // namespace
