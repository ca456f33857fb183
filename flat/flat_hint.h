#pragma once

#include "hint_window.h"

#include <QHash>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

// The application's hints. Widgets are given a hint text, or a function that
// tells the hint for a point of the widget when one widget draws many elements.
// A widget without a hint of its own shows its parent's. The hint appears
// kShowDelay after the pointer comes onto an element with a hint and goes again
// after kHideDelay; moving on to another element while a hint is up brings that
// element's hint after only kFollowDelay. Any mouse button or key press hides it.
//
// One instance serves the whole application: it watches all pointer moves.
// The single timer behind the delays is a child named "hintTimer".
class FlatHint : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kShowDelay{500};
    static constexpr std::chrono::milliseconds kHideDelay{5000};
    static constexpr std::chrono::milliseconds kFollowDelay{25};

    using HintAt = std::function<QString(QPoint position)>;

    explicit FlatHint(QObject* parent = nullptr);

    void setHint(QWidget* widget, const QString& text);
    void setHintSource(QWidget* widget, HintAt hintAt);

    // The keyboard came onto an element with a hint: it shows at `globalPosition` after
    // kShowDelay, as under the pointer, and goes with the next key.
    void showForKeyboard(const QString& hint, QPoint globalPosition);

    bool isShowing() const { return window_.isVisible(); }
    QString shownText() const { return isShowing() ? window_.text() : QString(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString hintAt(QWidget* receiver, QPoint position) const;
    void pointerOver(const QString& hint, QPoint globalPosition);
    void cancel();
    void onTimeout();

    QHash<const QWidget*, HintAt> sources_;
    HintWindow window_;
    QTimer timer_{this};
    QString current_;        // the hint of the element under the pointer
    QPoint pointer_;         // where the pointer was last seen, global
    bool following_ = false; // the next hint comes after kFollowDelay
};
