// The yardstick for the editor's start-up: an empty borderless window of the same size.
#include "quit_after_first_paint.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(616, 378);
    window.move(116, 104);
    QuitAfterFirstPaint quit(window);
    window.show();
    return application.exec();
}
