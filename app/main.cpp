#include "program_icon.h"
#include "program_identity.h"
#include "qt_dialogs.h"
#include "tabout.h"
#include "tform1.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);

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
    Tabout about(dialogs, kWebAddress);
    QObject::connect(&form1, &TForm1::aboutRequested, &about, &Tabout::ShowInFront);
    QObject::connect(&form1, &TForm1::closed, &application, &QApplication::quit);
    form1.show();
    return application.exec();
}
