// The editor's start-up, as the program does it, up to its first painted frame.
#include "program_identity.h"
#include "qt_dialogs.h"
#include "quit_after_first_paint.h"
#include "tabout.h"
#include "tform1.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QtDialogs dialogs;
    TForm1 form1(dialogs);
    Tabout about(dialogs, kWebAddress);
    QObject::connect(&form1, &TForm1::aboutRequested, &about, &Tabout::ShowInFront);
    QuitAfterFirstPaint quit(form1);
    form1.show();
    return application.exec();
}
