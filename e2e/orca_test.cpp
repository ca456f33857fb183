#include "accessibility_bus.h"
#include "child_process.h"
#include "editor_test.h"
#include "file_contents.h"
#include "wait_until.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <iostream>

namespace {

// The editor heard through Orca itself, on X under openbox, with the keyboard alone: what Orca
// says is what its debug log writes as "SPEECH OUTPUT:" lines. Speech goes nowhere: a speech
// server of the test's own, with libao's null output.
class OrcaEndToEnd : public EditorTest {
protected:
    OrcaEndToEnd()
        : EditorTest(QStringLiteral("orca"), QStringLiteral(OPENBOX_PROGRAM))
    {
        editorEnvironment_ = bus_.Environment();
    }

    void SetUp() override
    {
        EditorTest::SetUp();
        ASSERT_NE(session_, std::nullopt);
        StartOrca();
    }

    void TearDown() override
    {
        Stop(orca_);
        Stop(speechServer_);
        if (HasFailure())
            std::cerr << "Orca said:\n" << Said().toStdString() << '\n';
        EditorTest::TearDown();
    }

    // Orca and its speech server in a home of their own, on the editor's display and buses.
    void StartOrca()
    {
        const QDir home(folder_.filePath(QStringLiteral("home")));
        ASSERT_TRUE(home.mkpath(QStringLiteral(".config/speech-dispatcher")));
        ASSERT_TRUE(home.mkpath(QStringLiteral("run")));
        QFile::setPermissions(home.filePath(QStringLiteral("run")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        WriteFile(home.filePath(QStringLiteral(".libao")), "default_driver=null\n");
        WriteFile(home.filePath(QStringLiteral(".config/speech-dispatcher/speechd.conf")), "AudioOutputMethod \"libao\"\n");

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(bus_.Environment());
        environment.insert(QStringLiteral("DISPLAY"), session_->Display().Name());
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("run")));

        // Started here rather than by Orca, so that the test ends it: no timeout, one client.
        speechServer_.setProcessEnvironment(environment);
        DieWithParent(speechServer_);
        speechServer_.start(QStringLiteral(SPEECH_DISPATCHER_PROGRAM), {QStringLiteral("--run-single"),
                                                                        QStringLiteral("--timeout"), QStringLiteral("0")});
        ASSERT_TRUE(speechServer_.waitForStarted());

        log_ = folder_.filePath(QStringLiteral("orca.log"));
        orca_.setProcessEnvironment(environment);
        orca_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        DieWithParent(orca_);
        orca_.start(QStringLiteral(SYSTEM_PYTHON3_PROGRAM), {QStringLiteral(ORCA_LAUNCHER_SCRIPT), log_, QStringLiteral(ORCA_PROGRAM)});
        ASSERT_TRUE(orca_.waitForStarted());
        Hears(QStringLiteral("Screen reader on"));
    }

    static void WriteFile(const QString& path, const char* text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // Every utterance so far, one a line.
    QString Said() const
    {
        QFile file(log_);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList said;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            const qsizetype at = line.indexOf(QLatin1String("SPEECH OUTPUT: '"));
            if (at >= 0)
                said.append(line.mid(at + 16));
        }
        return said.join(u'\n');
    }

    // Waits for Orca to say something holding `words`, after what it was last heard to say; gives
    // the whole utterance.
    QString Hears(const QString& words)
    {
        return HearsLine("Orca to say \"" + words.toStdString() + '"',
                         [&](const QString& line) { return line.contains(words); });
    }

    // Waits for Orca to echo the key it calls `name`, after what it was last heard to say.
    void HearsEcho(const QString& name)
    {
        HearsLine("Orca to echo \"" + name.toStdString() + '"',
                  [&](const QString& line) { return line.startsWith(name + QStringLiteral(" '")); });
    }

    // Waits for an utterance that `matches`, after what Orca was last heard to say; gives it.
    QString HearsLine(const std::string& what, const std::function<bool(const QString&)>& matches)
    {
        QString heard;
        WaitUntil(what, [&] {
            const QStringList said = Said().split(u'\n');
            for (qsizetype line = heard_; line < said.size(); ++line) {
                if (matches(said[line])) {
                    heard_ = line + 1;
                    heard = said[line];
                    return true;
                }
            }
            return false;
        });
        return heard;
    }

    // Types `text` key by key, each once Orca has echoed the one before. A long name typed at the
    // speed of a program leaves Orca hundreds of events behind the dialog; with more than 50 waiting
    // it counts a flood, and in a flood it drops the notice of the open unheard.
    void TypeHeard(const QString& text)
    {
        struct KeyRow {
            QChar character;
            const char* key;
            const char* echo;
        };
        static constexpr std::array kNamedKeys{KeyRow{u'.', "period", "dot"}};
        for (const QChar character : text) {
            const auto named = std::ranges::find(kNamedKeys, character, &KeyRow::character);
            const bool isNamed = named != kNamedKeys.end();
            const QString key = isNamed ? QString::fromLatin1(named->key) : QString(character);
            session_->Display().PressKeys(key);
            HearsEcho(isNamed ? QString::fromLatin1(named->echo) : key);
        }
    }

    void Press(const char* keys) { session_->Display().PressKeys(QString::fromLatin1(keys)); }

    AccessibilityBus bus_;
    QProcess speechServer_;
    QProcess orca_;
    QString log_;
    qsizetype heard_ = 0;
};

TEST_F(OrcaEndToEnd, WhereTheKeyboardIsAndEveryChangeAreHeard)
{
    // The first screen by its name, then its operator with its colours.
    Press("Tab");
    Hears(QStringLiteral("экран 1 из 6"));
    Press("Tab");
    Hears(QStringLiteral("BEELINE push button"));

    Press("Return");
    Hears(QStringLiteral("BEELINE: шрифт dialog Начинается с последнего подтверждённого цвета #000000; сейчас #907050"));
    // Alt+H goes to the "HTML:" field, in Qt's English and Russian texts alike.
    Press("alt+h ctrl+a");
    session_->Display().Type(QStringLiteral("#123456"));
    Press("Return");
    Hears(QStringLiteral("BEELINE push button"));
    Hears(QStringLiteral("Фон #f0f0f0, шрифт #123456"));

    Press("ctrl+z");
    Hears(QStringLiteral("notification Отменено"));
    Hears(QStringLiteral("BEELINE: фон #f0f0f0, шрифт #907050"));

    Press("F10 Right Return");
    Hears(QStringLiteral("notification Схема tin"));

    // Into the second screen, which says which it is.
    for (int presses = 0; presses < 20 && !Said().contains(QStringLiteral("экран 2 из 6")); ++presses) {
        Press("Tab");
        Hears(QStringLiteral("push button"));
    }
    EXPECT_TRUE(Said().contains(QStringLiteral("экран 2 из 6")));
}

// Opens in a row, each through Qt's dialog with the file's name typed in it and Enter, each told
// once the window has the keyboard again, and Tab goes on from the element it is back on. The
// editor starts in the file's folder, where the dialog opens, so the name alone finds it.
TEST_F(OrcaEndToEnd, EveryOpenIsHeardAndTabGoesOn)
{
    QFile file(folder_.filePath(QStringLiteral("bronze.col")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(BuiltinFile("bronze"));
    file.close();
    Press("Tab");
    Hears(QStringLiteral("экран 1 из 6"));

    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Press("ctrl+o");
        Hears(QStringLiteral("Открыть dialog"));
        Hears(QStringLiteral("Имя файла: text"));
        Press("ctrl+a");
        TypeHeard("bronze.col");
        Press("Return");
        user_->WaitUntilNothingLeftBehind("the open dialog");
        Press("Tab");
        Hears(QStringLiteral("notification Открыт файл bronze.col"));
        Hears(QStringLiteral("push button"));
    }
}

}  // namespace
