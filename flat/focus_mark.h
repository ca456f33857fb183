#pragma once

#include <QObject>

class QPainter;
class QRect;

// Desktops show where the keyboard focus is only once the keyboard moves it ("focus visible"):
// a pointer user never sees a mark, a keyboard user sees it from the first Tab, arrow or F10 on.
// A mouse button pressed anywhere hides it again.
class FocusMark : public QObject {
    Q_OBJECT

public:
    // Whether the widget with the focus shows the mark now. Starts watching the application's
    // keys and mouse buttons on first use; the widget with the focus is repainted when it changes.
    static bool Shown();
    // Starts watching before any widget asks, so that the very first navigation key counts.
    static void Watch();

    // While one of these stands, no widget draws the mark: a picture of the window is the
    // window as a pointer user sees it. The screen is left as it is.
    class LeftOut {
    public:
        LeftOut();
        ~LeftOut();
        LeftOut(const LeftOut&) = delete;
        LeftOut& operator=(const LeftOut&) = delete;
    };

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FocusMark();
    static FocusMark& Instance();
    void SetShown(bool shown);

    bool shown_ = false;
    int leftOut_ = 0;
};

// A dotted frame of black and white, one pixel wide, just outside `rect`: seen on any colours.
void PaintFocusMark(QPainter& painter, const QRect& rect);
