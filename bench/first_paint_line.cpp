// The yardstick for the editor's start-up that pays for the font system as the editor must: a
// borderless window of the same size showing one line of text in the window font.
#include "quit_after_first_paint.h"
#include "window_font.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(616, 378);
    window.move(116, 104);
    QLabel line(QStringLiteral("Редактор цветовых схем M55 / S55"), &window);
    line.setFont(WindowFont(kEightPointPixels));
    line.move(8, 8);
    QuitAfterFirstPaint quit(window);
    window.show();
    return application.exec();
}
