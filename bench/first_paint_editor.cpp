// The editor's start-up, as the program does it, up to its first painted frame.
#include "quit_after_first_paint.h"
#include "qt_dialogs.h"
#include "tform1.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QtDialogs dialogs;
    TForm1 form1(dialogs);
    QuitAfterFirstPaint quit(form1);
    form1.show();
    return application.exec();
}
