#pragma once

#include "colour_history.h"
#include "command_guard.h"
#include "preview_model.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Dialogs;
class QDateTime;
class QWidget;
class RecoveryKeeper;

// What the window asks of its editing session that only the window can do.
struct SessionCallbacks {
    // Runs a command at the window's command boundary, which records its change through Record.
    CommandRunner runCommand;
    // "Да" to the question on closing: the save begins, with the name prompt.
    std::function<void()> startSave;
    // The save that "Да" began has written the file: the window closes.
    std::function<void()> close;
};

// The colours being edited as the user's work: their undo history, whether they are saved, the
// recovery file that keeps unsaved ones after every step, the question before they would be lost
// on closing, and the colours a lost editor left, offered back at the start.
// Its questions and messages go to `dialogs`, over `dialogParent` (none where no window shows them).
class EditingSession : public QObject {
    Q_OBJECT

public:
    EditingSession(PreviewModel& model, Dialogs& dialogs, QWidget* dialogParent, SessionCallbacks callbacks,
                   QObject* parent = nullptr);

    // The history begins with the model's colours, those of the start, saved.
    void Begin();
    // After a command: a change of the colours becomes one step; true when it did.
    bool Record();
    // The model one step back or forward; false when there is nothing to go to.
    bool Undo();
    bool Redo();
    bool IsUnsaved() const { return history_ && history_->IsUnsaved(); }

    // The colours are now to be had elsewhere: a built-in scheme applied, a file opened or saved.
    void MarkSaved();
    // A save has ended once its name was taken, with the file written or not.
    void SaveEnded(bool written);

    // Whether the window may close now. Where colours would be lost the user chooses: save them
    // first ("Да", and the window closes once they are written), let them go, or stay.
    bool MayClose();
    // The window closes: the recovery file goes, unless a logout leaves unsaved colours in it.
    void Closing();
    // The desktop logs out: unsaved colours go to the recovery file, and the close that follows asks nothing.
    void CommitSession();

    // What an editor that did not end well left in the state folder, offered back: taken back as
    // one unsaved step, let go, or, put away unanswered, left for the next start.
    void OfferRecovery();

private:
    void StepTaken();
    void SayRecoveryCannotBeKept(const QString& stateFolder, const QString& cause, const QDateTime& heldSince);
    void SayDamagedSetAside(const QStringList& paths);
    void SayLeftAlone(const QStringList& paths);

    PreviewModel& model_;
    Dialogs& dialogs_;
    QWidget* dialogParent_;
    SessionCallbacks callbacks_;
    RecoveryKeeper* recovery_;
    std::optional<ColourHistory> history_;  // begins once the start-up scheme is applied
    bool closeAfterSave_ = false;  // "Да" to the question on closing: the window closes once saved
    bool sessionEnding_ = false;
};
