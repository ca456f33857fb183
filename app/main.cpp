#include "qt_dialogs.h"
#include "tform1.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QtDialogs dialogs;
    TForm1 form1(dialogs);
    QObject::connect(&form1, &TForm1::closed, &application, &QApplication::quit);
    form1.show();
    return application.exec();
}
