#pragma once

#include <QWidget>

// What a screen reader says of a change wherever the keyboard is: an undo, a redo, a built-in
// scheme, an opened file, a colour confirmed for an element the keyboard is not on. A reader
// hears a notification that shows; no pixel of it is drawn. Each change is one event.
class ChangeNotice : public QWidget {
    Q_OBJECT

public:
    explicit ChangeNotice(QWidget* window);

    QString Heading() const { return heading_; }
    QString Details() const { return details_; }

    // `heading` what happened, `details` what it did to the element the keyboard is on.
    void Say(const QString& heading, const QString& details);

signals:
    void said(const QString& heading, const QString& details);

private:
    QString heading_;
    QString details_;
};
