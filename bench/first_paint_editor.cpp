// The editor's start-up, as the program does it, up to its first painted frame.
#include "about_on_request.h"
#include "kept_icons_style.h"
#include "program_identity.h"
#include "qt_dialogs.h"
#include "quit_after_first_paint.h"
#include "tform1.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setStyle(new KeptIconsStyle);
    QtDialogs dialogs;
    TForm1 form1(dialogs);
    AboutOnRequest about(dialogs, kWebAddress);
    QObject::connect(&form1, &TForm1::aboutRequested, &form1, [&about] { about.ShowInFront(); });
    QuitAfterFirstPaint quit(form1);
    form1.show();
    return application.exec();
}
