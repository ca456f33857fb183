/*
 * Keeps one application-wide flag for whether the keyboard focus mark is drawn. An event filter on
 * the whole application turns it on at a navigation key and off at any mouse press, and the
 * focused widget is repainted at each change. Any static member creates the single instance on
 * first use; LeftOut objects raise a count that hides the mark while it is above zero.
 */
#include "focus_mark.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <array>

namespace {

constexpr std::array kNavigationKeys{Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Left, Qt::Key_Right,
                                     Qt::Key_Up,  Qt::Key_Down,    Qt::Key_F10};

} // namespace

FocusMark::FocusMark()
    : QObject(qApp)
{
    // The constructor uses qApp both as parent and as the object filtered, so the first call must
    // come after the QApplication exists.
    qApp->installEventFilter(this);
}

FocusMark& FocusMark::Instance()
{
    static FocusMark* instance = new FocusMark;  // owned by the application
    return *instance;
}

bool FocusMark::Shown()
{
    const FocusMark& mark = Instance();
    // LeftOut guards nest: with two standing, the mark stays hidden until both are gone.
    return mark.shown_ && mark.leftOut_ == 0;
}

void FocusMark::Watch()
{
    Instance();
}

FocusMark::LeftOut::LeftOut()
{
    ++Instance().leftOut_;
}

FocusMark::LeftOut::~LeftOut()
{
    --Instance().leftOut_;
}

bool FocusMark::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (std::ranges::find(kNavigationKeys, key) != kNavigationKeys.end())
            SetShown(true);
    } else if (event->type() == QEvent::MouseButtonPress) {
        SetShown(false);
    }
    // Returning false lets every key and press go on to its widget; the filter only watches.
    return false;
}

void FocusMark::SetShown(bool shown)
{
    if (shown == shown_)
        return;
    shown_ = shown;
    if (QWidget* focus = QApplication::focusWidget())
        focus->update();
}

void PaintFocusMark(QPainter& painter, const QRect& rect)
{
    const QRect frame = rect.adjusted(-1, -1, 0, 0);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 0));
    painter.drawRect(frame);
    painter.setPen(QPen(Qt::white, 0, Qt::DotLine));
    painter.drawRect(frame);
    painter.restore();
}
