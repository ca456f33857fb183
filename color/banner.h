#pragma once

#include <QObject>

class Dialogs;
class PictureBox;
class QWidget;

// The banner `pic1` in the window's lower part, and `pic2`, the same highlighted, which the pointer
// over it shows; a click on the highlighted one opens the program's web site.
class Banner : public QObject {
    Q_OBJECT

public:
    Banner(QWidget& window, Dialogs& dialogs);

    // The pointer is over the bare window, or has left the window.
    void Unhighlight();

private:
    void pic1MouseMove();
    void pic2Click();

    Dialogs& dialogs_;
    PictureBox* pic1_;
    PictureBox* pic2_;
};
