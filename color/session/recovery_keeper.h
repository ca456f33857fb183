#pragma once

#include "recovery_file.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <optional>

class PreviewModel;

// The recovery file as the main window keeps it. After a step of the history the file is written,
// or removed when nothing is unsaved, by a timer of no delay: the event loop sends the repaint
// that waits, a posted event, before it looks at timers, so the step is on the screen first; and
// steps that come together are written once. Where the state folder cannot be written the
// window works without a recovery file; the first time unsaved colours cannot be kept in a run,
// or a recovery file cannot be removed, it is said once on standard error and, unless the window
// is closing, once in the window.
class RecoveryKeeper : public QObject {
    Q_OBJECT

public:
    RecoveryKeeper(const PreviewModel& model, QObject* parent);

    // Takes a slot in the state folder; the colours an editor that no longer runs left there,
    // also where no slot can be taken. Damaged files found on the way are set aside and named by
    // damagedSetAside; what is no file of the editor's is left alone and named by leftAlone.
    std::optional<RecoveryFile::Left> Start();

    // After a step of the history: whether the colours it left are unsaved.
    void Update(bool unsaved);
    // Written or removed at once, for a close or a logout.
    void Settle(bool unsaved);
    // The colours Start gave, neither taken back nor let go, stay for the next start.
    void LeaveForLater();

signals:
    // Unsaved colours cannot be kept in the state folder, for the reason `cause`: said once a
    // run. `heldSince` is when the colours a crash would leave were written, invalid when none.
    void cannotKeep(const QString& stateFolder, const QString& cause, const QDateTime& heldSince);
    // Damaged recovery files were moved out of the way, to these paths.
    void damagedSetAside(const QStringList& paths);
    // Links, other accounts' files and what is no regular file, under the names of the slots.
    void leftAlone(const QStringList& paths);

private:
    void WriteSoon();
    bool Write();
    void Fail(bool tellWindow);

    const PreviewModel& model_;
    std::optional<RecoveryFile> file_;
    RecoveryFile::Trouble noFolder_;  // why there is no file_
    QTimer writeSoon_;
    bool unsaved_ = false;
    bool failed_ = false;
};
