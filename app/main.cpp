#include "about_on_request.h"
#include "command_line.h"
#include "kept_icons_style.h"
#include "program_icon.h"
#include "program_identity.h"
#include "qt_dialogs.h"
#include "tform1.h"

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>
#include <string_view>
#include <vector>

namespace {

// Answers --help, --version and a wrong command line, before any window is opened; nothing for
// a command line that starts the editor.
std::optional<int> AnswerCommandLine(const CommandLine& commandLine)
{
    switch (commandLine.action) {
    case CommandLine::Action::Run:
        return std::nullopt;
    case CommandLine::Action::ShowHelp:
        std::fputs(HelpText().c_str(), stdout);
        return 0;
    case CommandLine::Action::ShowVersion:
        std::fputs(VersionText().c_str(), stdout);
        return 0;
    case CommandLine::Action::Refuse:
        std::fprintf(stderr, "col-editor: %s\n%s", commandLine.complaint.c_str(), HelpText().c_str());
        return kUsageExitStatus;
    }
    return kUsageExitStatus;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const CommandLine commandLine = ParseCommandLine(arguments);
    if (const std::optional<int> status = AnswerCommandLine(commandLine))
        return *status;

    QApplication application(argc, argv);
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
        form1.OpenOnceShown(QFile::decodeName(commandLine.file->c_str()));
    form1.show();
    return application.exec();
}
