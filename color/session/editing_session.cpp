/*
 * Ties the colour history, the recovery file and the window's dialogs together. Begin starts the
 * history; Record, Undo, Redo and MarkSaved each end in StepTaken, which passes whether colours
 * are unsaved to the RecoveryKeeper. Closing runs MayClose then Closing, while a logout calls
 * CommitSession first so that neither asks and the recovery file is kept. OfferRecovery runs at
 * start and hands recovered colours to the window's command runner.
 */
#include "editing_session.h"

#include "apply_scheme.h"
#include "clock_text.h"
#include "dialogs.h"
#include "open_scheme.h"
#include "recovery_keeper.h"

#include <QDateTime>
#include <QDir>
#include <QLocale>

#include <utility>

namespace {

// Paths in a message, one a line, as the system writes them.
QString PathLines(const QStringList& paths)
{
    QStringList shown;
    for (const QString& path : paths)
        shown.append(QDir::toNativeSeparators(path));
    // One path a line, joined with a newline.
    return shown.join(u'\n');
}

} // namespace

EditingSession::EditingSession(PreviewModel& model, Dialogs& dialogs, QWidget* dialogParent,
                               SessionCallbacks callbacks, QObject* parent)
    : QObject(parent)
    , model_(model)
    , dialogs_(dialogs)
    , dialogParent_(dialogParent)
    , callbacks_(std::move(callbacks))
    , recovery_(new RecoveryKeeper(model_, this))
{
    // Queued, so the error dialog opens from the event loop after the recovery call that failed
    // has returned.
    connect(recovery_, &RecoveryKeeper::cannotKeep, this, &EditingSession::SayRecoveryCannotBeKept, Qt::QueuedConnection);
    connect(recovery_, &RecoveryKeeper::damagedSetAside, this, &EditingSession::SayDamagedSetAside);
    connect(recovery_, &RecoveryKeeper::leftAlone, this, &EditingSession::SayLeftAlone);
}

void EditingSession::Begin()
{
    // A second Begin replaces the history with a new one saved at the current colours.
    history_.emplace(model_);
}

bool EditingSession::Record()
{
    // Before Begin this and Undo and Redo return false and leave the recovery file alone.
    if (!history_ || !history_->Record(model_))
        return false;
    StepTaken();
    return true;
}

bool EditingSession::Undo()
{
    if (!history_ || !history_->Undo(model_))
        return false;
    StepTaken();
    return true;
}

bool EditingSession::Redo()
{
    if (!history_ || !history_->Redo(model_))
        return false;
    StepTaken();
    return true;
}

// A step after a logout began means the logout was called off: closing asks again.
void EditingSession::StepTaken()
{
    sessionEnding_ = false;
    recovery_->Update(history_->IsUnsaved());
}

void EditingSession::MarkSaved()
{
    if (!history_)
        return;
    history_->MarkSaved(model_);
    StepTaken();
}

void EditingSession::SaveEnded(bool written)
{
    if (written)
        MarkSaved();
    // The flag is cleared on every end of a save: after "Да" a save that fails leaves the window
    // open, and a later save does not close it.
    if (std::exchange(closeAfterSave_, false) && written)
        callbacks_.close();
}

void EditingSession::CommitSession()
{
    sessionEnding_ = true;
    // Written at once, not through the timer: the desktop may end the program before the event
    // loop runs again.
    recovery_->Settle(IsUnsaved());
}

bool EditingSession::MayClose()
{
    // During a logout, or with nothing unsaved, the window closes without asking.
    if (sessionEnding_ || !IsUnsaved())
        return true;
    switch (dialogs_.YesNoCancel(dialogParent_, QStringLiteral("Цвета схемы изменены и не сохранены. Сохранить их?"))) {
    case Dialogs::Answer::Yes:
        // The window stays open for now; SaveEnded closes it once the file is written.
        closeAfterSave_ = true;
        callbacks_.startSave();
        return false;
    case Dialogs::Answer::No:
        return true;
    case Dialogs::Answer::Cancel:
        return false;
    }
    return false;
}

// Colours that a logout leaves unsaved stay in the recovery file for the next start.
void EditingSession::Closing()
{
    // Settle(false) removes the file; it is written only when a logout left unsaved colours.
    recovery_->Settle(sessionEnding_ && IsUnsaved());
}

void EditingSession::OfferRecovery()
{
    const std::optional<RecoveryFile::Left> left = recovery_->Start();
    // Nothing was left, or the state folder could not be opened.
    if (!left)
        return;
    // The time is kept as seconds since the epoch and shown in the system locale.
    const QDateTime written = QDateTime::fromSecsSinceEpoch(left->written);
    const QLocale locale = QLocale::system();
    const QString when = DateText(written.date(), locale) + u' ' + TimeText(written.time(), locale);
    switch (dialogs_.Confirm(dialogParent_, QStringLiteral("Восстановить несохранённые цвета от %1?").arg(when))) {
    case Dialogs::Answer::Yes:
        // Applied inside the window's command run, whose boundary records the change, so the
        // recovered colours arrive as one unsaved step.
        callbacks_.runCommand([this, &left] { ApplyScheme(model_, left->text, FirstDataLine(left->text)); });
        return;
    case Dialogs::Answer::No:
        // With nothing unsaved, Settle removes the file at once.
        recovery_->Settle(false);
        return;
    case Dialogs::Answer::Cancel:
        // Put away unanswered: the colours are not the user's to lose.
        recovery_->LeaveForLater();
        return;
    }
}

void EditingSession::SayRecoveryCannotBeKept(const QString& stateFolder, const QString& cause, const QDateTime& heldSince)
{
    const QLocale locale = QLocale::system();
    // An invalid time gives the message that unsaved colours will be lost.
    const QString afterCrash = heldSince.isValid()
        ? QStringLiteral("вернуть можно будет только цвета от %1 %2.")
              .arg(DateText(heldSince.date(), locale), TimeText(heldSince.time(), locale))
        : QStringLiteral("несохранённые цвета будут потеряны.");
    const QString folder = stateFolder.isEmpty() ? QStringLiteral("(домашняя папка не найдена)")
                                                 : QDir::toNativeSeparators(stateFolder);
    dialogs_.Error(dialogParent_, QStringLiteral("Не удаётся записать файл восстановления в папку %1: если редактор "
                                                 "завершится аварийно, %2\n%3")
                                      .arg(folder, afterCrash, cause));
}

void EditingSession::SayDamagedSetAside(const QStringList& paths)
{
    dialogs_.Message(dialogParent_, QStringLiteral("Повреждённые файлы восстановления отложены, цвета из них не вернуть:\n")
                                        + PathLines(paths));
}

void EditingSession::SayLeftAlone(const QStringList& paths)
{
    dialogs_.Message(dialogParent_,
                     QStringLiteral("Редактор не читает и не меняет эти файлы в папке восстановления: это ссылки, "
                                    "файлы другой учётной записи или не обычные файлы.\n")
                         + PathLines(paths));
}
