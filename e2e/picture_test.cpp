#include "builtin_schemes.h"
#include "editor_test.h"
#include "file_contents.h"
#include "scheme_colours.h"
#include "wait_until.h"
#include "window_points.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

namespace {

// Whether the pictures are of one size with the same colour in every pixel outside `ignored`.
testing::AssertionResult SameOutside(const QImage& actual, const QImage& expected, const QRect& ignored)
{
    if (actual.size() != expected.size())
        return testing::AssertionFailure() << "the sizes differ";
    const QImage a = actual.convertToFormat(QImage::Format_RGB32);
    const QImage b = expected.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (!ignored.contains(x, y) && a.pixel(x, y) != b.pixel(x, y))
                ++differing;
        }
    }
    if (differing == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << differing << " pixels differ";
}

// The copy key in one editor, round after round, as a person shares a scheme: the picture another
// program reads from the clipboard is what the screen shows of the window. The clock may tick
// between the copy and the screenshot, so its place is left out of the comparison.
class PictureEndToEnd : public EditorTest {
protected:
    PictureEndToEnd()
        : EditorTest(QStringLiteral("picture"))
    {
    }

    // The clipboard's picture once it is another than the one this took last.
    QImage CopiedPicture()
    {
        QByteArray png;
        WaitUntil("a new picture on the clipboard", [&] {
            png = session_->Display().Clipboard(QStringLiteral("image/png"));
            return !png.isEmpty() && png != lastCopied_;
        });
        lastCopied_ = png;
        return QImage::fromData(png, "PNG");
    }

    QImage WindowOnScreen()
    {
        return session_->Display().Grab().copy(QRect(user_->OnScreen(QPoint()), WindowPoints::kMainWindowSize));
    }

    QByteArray lastCopied_;
};

TEST_F(PictureEndToEnd, TheCopyKeyPutsTheWindowAsItShowsOnTheClipboard)
{
    constexpr std::array<std::string_view, 3> kSchemes{"tin", "RUvozO", "copper"};
    for (std::size_t round = 0; round < kSchemes.size() && !HasFailure(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        try {
            user_->ApplyBuiltinScheme(kSchemes[round]);
            ASSERT_TRUE(user_->Shows(SchemeColours::Builtin(kSchemes[round])));
            // The last time with the menus open: they are no part of the picture.
            const bool menusOpen = round + 1 == kSchemes.size();
            if (menusOpen)
                user_->OpenFileMenuAndSubmenu();
            user_->PressKeys(QStringLiteral("ctrl+shift+c"));
            const QImage copied = CopiedPicture();
            if (menusOpen) {
                ASSERT_TRUE(user_->ShowsAt(WindowPoints::kFileMenuFace, WindowPoints::kShellBlue));
                ASSERT_TRUE(user_->ShowsAt(WindowPoints::kSubmenuFace, WindowPoints::kShellBlue));
                user_->PressKeys(QStringLiteral("Escape"));
                ASSERT_TRUE(user_->MenusClosed());
            }
            EXPECT_TRUE(SameOutside(copied, WindowOnScreen(), WindowPoints::kClock));
        } catch (const std::exception& failure) {
            ADD_FAILURE() << failure.what();
        }
    }
}

struct Finished {
    int exitCode = -1;
    QString error;
};

// `col-editor --render` where no display is named, in a folder of its own; the session is one of a
// terminal, with its runtime folder.
class RenderEndToEnd : public testing::Test {
protected:
    // `extra` adds to the environment or, with an empty value, takes a variable out.
    Finished RunWithoutDisplay(const QStringList& arguments, const QProcessEnvironment& extra = {})
    {
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), QProcessEnvironment::systemEnvironment().value(QStringLiteral("PATH")));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        for (const QString& name : extra.keys()) {
            if (extra.value(name).isEmpty())
                environment.remove(name);
            else
                environment.insert(name, extra.value(name));
        }
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(folder_.path());
        program.start(QStringLiteral(COL_EDITOR_PROGRAM), arguments);
        if (!program.waitForFinished(30'000) || program.exitStatus() != QProcess::NormalExit)
            return {};
        return {program.exitCode(), QString::fromUtf8(program.readAllStandardError())};
    }

    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
        return path;
    }

    QStringList Entries() const
    {
        return QDir(folder_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    QTemporaryDir folder_;
    QTemporaryDir runtime_;
};

// At twice the density the picture is drawn afresh, not the plain one enlarged.
TEST_F(RenderEndToEnd, APictureNeedsNoDisplayAndIsDrawnAfreshAtTwiceTheDensity)
{
    Write(QStringLiteral("copper.col"), BuiltinFile("copper"));
    const Finished plain = RunWithoutDisplay({QStringLiteral("--render"), QStringLiteral("copper.col"), QStringLiteral("--output"),
                                         QStringLiteral("copper.png")});
    EXPECT_EQ(plain.exitCode, 0) << plain.error.toStdString();
    EXPECT_EQ(plain.error.toStdString(), "");
    const Finished dense = RunWithoutDisplay({QStringLiteral("--render=copper.col"), QStringLiteral("--scale=2"),
                                         QStringLiteral("--output=copper@2x.png")});
    EXPECT_EQ(dense.exitCode, 0) << dense.error.toStdString();

    const QImage one(folder_.filePath(QStringLiteral("copper.png")));
    const QImage two(folder_.filePath(QStringLiteral("copper@2x.png")));
    EXPECT_EQ(one.size(), WindowPoints::kMainWindowSize);
    ASSERT_EQ(two.size(), WindowPoints::kMainWindowSize * 2);
    EXPECT_NE(two.convertToFormat(QImage::Format_RGB32),
              one.scaled(two.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation).convertToFormat(QImage::Format_RGB32));
    // Away from the captions, a face is the colour of the plain picture: the same scheme.
    const QPoint face = WindowPoints::kScreenBackground;
    EXPECT_EQ(two.pixelColor(face * 2), one.pixelColor(face));
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("copper.col"), QStringLiteral("copper.png"),
                                      QStringLiteral("copper@2x.png")}));
}

// One file at one SOURCE_DATE_EPOCH gives the same bytes at every run, whatever the clock says;
// another moment another picture. The suffix chooses the format. Without a runtime folder the
// toolkit would warn: a picture made says nothing.
TEST_F(RenderEndToEnd, OneFileAtOneMomentGivesTheSameBytesInTheFormatOfTheSuffix)
{
    Write(QStringLiteral("copper.col"), BuiltinFile("copper"));
    const auto render = [&](const QString& output, const char* epoch) {
        QProcessEnvironment at;
        at.insert(QStringLiteral("SOURCE_DATE_EPOCH"), QString::fromLatin1(epoch));
        at.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString());
        const Finished run = RunWithoutDisplay({QStringLiteral("--render"), QStringLiteral("copper.col"),
                                                QStringLiteral("--output"), output}, at);
        EXPECT_EQ(run.exitCode, 0) << output.toStdString() << ": " << run.error.toStdString();
        EXPECT_EQ(run.error.toStdString(), "") << output.toStdString();
        return FileContents(folder_.filePath(output));
    };
    const QByteArray first = render(QStringLiteral("first.png"), "1797249600");
    EXPECT_EQ(render(QStringLiteral("again.png"), "1797249600"), first);
    EXPECT_NE(render(QStringLiteral("next day.png"), "1797336000"), first);

    struct Format {
        const char* output;
        const char* format;  // as Qt reads the file's own bytes
    };
    for (const Format& f : {Format{"a.png", "png"}, Format{"a.jpg", "jpeg"}, Format{"a.JPEG", "jpeg"},
                            Format{"a.bmp", "bmp"}, Format{"a.ppm", "ppm"}}) {
        const QString output = QString::fromLatin1(f.output);
        QByteArray bytes = render(output, "1797249600");
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer);
        EXPECT_EQ(reader.format().toStdString(), f.format) << f.output;
        EXPECT_EQ(reader.size(), WindowPoints::kMainWindowSize) << f.output;
    }
}

// The messages "Открыть" shows in a box, on standard error; and no picture, not even a part of one.
TEST_F(RenderEndToEnd, WhatCannotBeDoneIsToldAndLeavesNoPicture)
{
    const QString notes = Write(QStringLiteral("notes.col"), "255 255 255 100\nnot a scheme\n");
    const QString scheme = Write(QStringLiteral("bronze.col"), BuiltinFile("bronze"));
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("folder.png")));
    struct Case {
        QStringList arguments;
        QString error;  // the start of what goes to standard error
        qsizetype lines = 1;
        int exitCode = 1;  // 2: the command line is refused before anything is drawn
    };
    const std::array cases{
        Case{{QStringLiteral("--render"), QStringLiteral("notes.col"), QStringLiteral("--output"), QStringLiteral("notes.png")},
             QStringLiteral("col-editor: Файл не содержит цветовой схемы: ") + notes + u'\n', 2},  // and its likely cause
        Case{{QStringLiteral("--render"), QStringLiteral("missing.col"), QStringLiteral("--output"), QStringLiteral("m.png")},
             QStringLiteral("col-editor: Cannot open file ") + folder_.filePath(QStringLiteral("missing.col"))
                 + QStringLiteral(".\nТакого файла нет.\n"), 2},
        Case{{QStringLiteral("--render"), scheme, QStringLiteral("--output"), QStringLiteral("no/such/folder.png")},
             QStringLiteral("col-editor: картинка не записана в no/such/folder.png: ")},
        Case{{QStringLiteral("--render"), scheme, QStringLiteral("--output"), QStringLiteral(".")},
             QStringLiteral("col-editor: неизвестный формат картинки «.»: "), 2, 2},
        Case{{QStringLiteral("--render"), scheme, QStringLiteral("--output"), QStringLiteral("./")},
             QStringLiteral("col-editor: неизвестный формат картинки «./»: "), 2, 2},
        Case{{QStringLiteral("--render"), scheme, QStringLiteral("--output"), QStringLiteral("shot.gif")},
             QStringLiteral("col-editor: неизвестный формат картинки «shot.gif»: "), 2, 2},
        Case{{QStringLiteral("--render"), scheme, QStringLiteral("--output"), QStringLiteral("folder.png")},
             QStringLiteral("col-editor: картинка не записана в folder.png: ")},
    };
    for (const Case& c : cases) {
        const std::string shown = c.arguments.join(u' ').toStdString();
        const Finished run = RunWithoutDisplay(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << shown;
        EXPECT_TRUE(run.error.startsWith(c.error)) << shown << ": " << run.error.toStdString();
        EXPECT_EQ(run.error.count(u'\n'), c.lines) << shown << ": " << run.error.toStdString();
    }
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("bronze.col"), QStringLiteral("folder.png"), QStringLiteral("notes.col")}));
}

} // namespace
