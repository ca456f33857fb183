/*
 * Shows hover hints for the whole application through one event filter. Each pointer move is
 * resolved to a hint by walking from the deepest widget under the pointer up to its window.
 * pointerOver compares that hint with the current one to start, shorten or stop the single timer,
 * whose expiry alternately shows and hides the hint window. Presses, keys and wheel turns cancel.
 */
#include "flat_hint.h"

#include <QApplication>
#include <QMouseEvent>

FlatHint::FlatHint(QObject* parent)
    : QObject(parent)
{
    timer_.setObjectName(QStringLiteral("hintTimer"));
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &FlatHint::onTimeout);
    qApp->installEventFilter(this);
}

void FlatHint::setHint(QWidget* widget, const QString& text)
{
    setHintSource(widget, [text](QPoint) { return text; });
}

void FlatHint::setHintSource(QWidget* widget, HintAt hintAt)
{
    // Connecting only on the first registration keeps one cleanup per widget; a later call just
    // replaces the source.
    if (!sources_.contains(widget))
        connect(widget, &QObject::destroyed, this, [this, widget] { sources_.remove(widget); });
    sources_.insert(widget, std::move(hintAt));
}

bool FlatHint::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget == &window_)
        return false;
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto* move = static_cast<QMouseEvent*>(event);
        pointerOver(hintAt(widget, move->position().toPoint()), move->globalPosition().toPoint());
        break;
    }
    case QEvent::Leave:
        // Only a window's Leave clears the hint; moves between its children already bring their
        // own hint.
        if (widget->isWindow())
            pointerOver(QString(), pointer_);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        cancel();
        break;
    default:
        break;
    }
    return false;
}

QString FlatHint::hintAt(QWidget* receiver, QPoint position) const
{
    // A move reaches the widget under the pointer and, when that one lets it
    // pass, each parent in turn; starting from the deepest widget at the point
    // gives every one of those deliveries the same answer.
    QWidget* window = receiver->window();
    const QPoint inWindow = receiver->mapTo(window, position);
    QWidget* under = window->childAt(inWindow);
    for (QWidget* widget = under ? under : window; widget != nullptr; widget = widget->parentWidget()) {
        if (const auto source = sources_.constFind(widget); source != sources_.cend()) {
            const QString hint = (*source)(widget->mapFrom(window, inWindow));
            // An empty answer from a source falls through to the parent's hint. childAt gives null
            // over the bare window, and the walk never climbs past the window.
            if (!hint.isEmpty())
                return hint;
        }
        if (widget->isWindow())
            break;
    }
    return QString();
}

void FlatHint::pointerOver(const QString& hint, QPoint globalPosition)
{
    pointer_ = globalPosition;
    if (hint == current_)
        return;
    // For example, with hint A up and the pointer moving onto B, following_ turns true and B comes
    // after kFollowDelay. If the pointer moves onto a spot without a hint instead, following_
    // turns false and the timer stops, so the next hint waits kShowDelay.
    const bool hintWasUp = isShowing() || following_;
    current_ = hint;
    window_.hide();
    following_ = hintWasUp && !hint.isEmpty();
    if (hint.isEmpty()) {
        timer_.stop();
        return;
    }
    timer_.start(following_ ? kFollowDelay : kShowDelay);
}

void FlatHint::showForKeyboard(const QString& hint, QPoint globalPosition)
{
    cancel();
    current_ = hint;
    pointer_ = globalPosition;
    if (!hint.isEmpty())
        timer_.start(kShowDelay);
}

// The element under the pointer keeps its hint hidden until the pointer leaves it.
void FlatHint::cancel()
{
    timer_.stop();
    window_.hide();
    following_ = false;
}

void FlatHint::onTimeout()
{
    // A visible window means this was the hide delay. current_ is kept, so the hint stays hidden
    // until the pointer reaches another element.
    if (isShowing()) {
        window_.hide();
        return;
    }
    following_ = false;
    window_.showText(current_, pointer_);
    timer_.start(kHideDelay);
}
