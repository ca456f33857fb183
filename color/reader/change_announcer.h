#pragma once

#include <QObject>
#include <QString>

#include <optional>
#include <utility>

class ChangeNotice;
class PreviewModel;
class PreviewView;
class QWidget;
struct PreviewElement;

// Changes of the colours told to a screen reader through the window's change notice, with the
// element the keyboard is on. After a dialog the change is told once the window is active again:
// a reader drops what comes amid the flood of events of a dialog going, and the keyboard is back
// on its element by then.
class ChangeAnnouncer : public QObject {
    Q_OBJECT

public:
    ChangeAnnouncer(QWidget& window, const PreviewView& preview, const PreviewModel& model, ChangeNotice& notice);

    // A change that the keyboard does not come back with: an undo, a scheme, a file.
    void Change(const QString& heading);
    // A confirmed colour is heard as the keyboard comes back to the element; for any other it is told.
    void Colour(const PreviewElement& element);
    // To be called from the window's own change event once it is active: a change held back is told.
    void WindowActivated();

private:
    void Tell(const QString& heading, const QString& details);

    QWidget& window_;
    const PreviewView& preview_;
    const PreviewModel& model_;
    ChangeNotice& notice_;
    // A change to tell once the window is active again: what happened, and to which element.
    std::optional<std::pair<QString, QString>> noticeOnActivation_;
};
