#pragma once

#include <QObject>

#include <array>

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

    // The two pictures, `pic1` under `pic2`, as the window's picture stacks them.
    std::array<QWidget*, 2> Pictures() const;

private:
    void pic1MouseMove();
    void pic2Click();

    Dialogs& dialogs_;
    PictureBox* pic1_;
    PictureBox* pic2_;
};
