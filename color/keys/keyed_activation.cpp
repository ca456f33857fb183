/*
 * An event filter, installed on the application only once, activates the visible top-level widget
 * behind a window that gets a key press while no window is active, then lets the key through.
 */
#include "keyed_activation.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

class KeyedActivation : public QObject {
public:
    explicit KeyedActivation(QObject* parent)
        : QObject(parent)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWindowType() || QApplication::activeWindow())
            return false;
        const auto* window = static_cast<QWindow*>(watched);
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->windowHandle() == window && widget->isVisible()) {
                QApplication::setActiveWindow(widget);
                break;
            }
        }
        return false;
    }
};

} // namespace

void ActivateWindowsThatGetKeys()
{
    // A function-local static runs the lambda only on the first call, so repeated calls add no
    // second filter.
    static const bool installed = [] {
        qApp->installEventFilter(new KeyedActivation(qApp));
        return true;
    }();
    Q_UNUSED(installed);
}
