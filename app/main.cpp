#include "about_on_request.h"
#include "command_line.h"
#include "display_check.h"
#include "held_messages.h"
#include "kept_icons_style.h"
#include "program_icon.h"
#include "program_identity.h"
#include "qt_dialogs.h"
#include "render_command.h"
#include "toolkit_start.h"
#include "tform1.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// What was asked for goes to standard output; where it cannot be written there (a full disk, a
// closed output), the program says so and fails, as any command-line tool does.
int Print(const std::string& text)
{
    if (std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0)
        return 0;
    std::fprintf(stderr, "col-editor: не удалось вывести текст: %s\n", std::strerror(errno));
    return EXIT_FAILURE;
}

// Answers --help, --version and a wrong command line, before any window is opened; nothing for
// a command line that starts the editor or draws its picture.
std::optional<int> AnswerCommandLine(const CommandLine& commandLine)
{
    switch (commandLine.action) {
    case CommandLine::Action::Run:
    case CommandLine::Action::Render:
        return std::nullopt;
    case CommandLine::Action::ShowHelp:
        return Print(HelpText());
    case CommandLine::Action::ShowVersion:
        return Print(VersionText());
    case CommandLine::Action::Refuse:
        std::fputs(RefusalText(commandLine.complaint).c_str(), stderr);
        return kUsageExitStatus;
    }
    return kUsageExitStatus;
}

// The program's name and Qt's options in the form Qt reads: what Qt is given in place of argv.
class QtArguments {
public:
    QtArguments(const char* programName, const std::vector<std::string>& options)
        : words_{programName}
    {
        words_.insert(words_.end(), options.begin(), options.end());
        for (std::string& word : words_)
            pointers_.push_back(word.data());
        pointers_.push_back(nullptr);
        count_ = static_cast<int>(words_.size());
    }

    // Qt keeps both for the program's life and takes its options out of them.
    int& Count() { return count_; }
    char** Words() { return pointers_.data(); }

private:
    std::vector<std::string> words_;
    std::vector<char*> pointers_;
    int count_ = 0;
};

// Where Qt cannot reach the window system it is told of, it tells why and fails, without the
// abort and the core dump Qt would leave.
QApplication StartToolkit(int& argc, char** argv)
{
    const FatalMessageEndsProgram fatalMessageEndsProgram(kNoDisplayExitStatus);
    return QApplication(argc, argv);
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const CommandLine commandLine = ParseCommandLine(arguments);
    if (const std::optional<int> status = AnswerCommandLine(commandLine))
        return *status;
    QtArguments qtArguments(argv[0], commandLine.qtArguments);
    if (commandLine.action == CommandLine::Action::Render) {
        // Drawn off any screen, so that a picture needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        const HeldMessages toolkitMessages;
        const QApplication application(qtArguments.Count(), qtArguments.Words());
        const int status = RunRenderCommand(commandLine);
        if (status != 0)
            toolkitMessages.PrintHeld();
        return status;
    }
    // Qt would abort there, with advice to reinstall it.
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string_view(value == nullptr ? "" : value);
    };
    if (LacksDisplay(commandLine, variable)) {
        std::fputs(NoDisplayText().c_str(), stderr);
        return kNoDisplayExitStatus;
    }

    QApplication application = StartToolkit(qtArguments.Count(), qtArguments.Words());
    // The dialogs made for each use find the icons the last ones drew, rather than leave theirs behind.
    QApplication::setStyle(new KeptIconsStyle);

    // A desktop matches the windows to the launcher of this name and to its icon; the windows
    // carry the icon in every drawn size too, for desktops that look only at the window.
    QGuiApplication::setDesktopFileName(QStringLiteral(COL_EDITOR_APP_ID));
    application.setWindowIcon(ProgramIcon());

    // The editor speaks Russian; the standard dialogs' buttons should too.
    QTranslator dialogTexts;
    if (dialogTexts.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(&dialogTexts);

    QtDialogs dialogs;
    TForm1 form1(dialogs);
    AboutOnRequest about(dialogs, kWebAddress);
    QObject::connect(&form1, &TForm1::aboutRequested, &form1, [&about] { about.ShowInFront(); });
    QObject::connect(&form1, &TForm1::closed, &application, &QApplication::quit);
    if (commandLine.file)
        form1.OpenOnceShown(*commandLine.file);
    form1.show();
    return application.exec();
}
