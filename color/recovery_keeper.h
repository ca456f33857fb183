#pragma once

#include "recovery_file.h"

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
// window works without a recovery file; the first failure of a run is said once on standard
// error and, unless the window is closing, once in the window.
class RecoveryKeeper : public QObject {
    Q_OBJECT

public:
    RecoveryKeeper(const PreviewModel& model, QObject* parent);

    // Takes a slot in the state folder; the colours an editor that no longer runs left there.
    // Damaged files found on the way are set aside and named by damagedSetAside.
    std::optional<RecoveryFile::Left> Start();

    // After a step of the history: whether the colours it left are unsaved.
    void Update(bool unsaved);
    // Written or removed at once, for a close or a logout.
    void Settle(bool unsaved);
    // The colours Start gave, neither taken back nor let go, stay for the next start.
    void LeaveForLater();

signals:
    // Unsaved colours cannot be kept in the state folder: said once a run.
    void cannotKeep(const QString& stateFolder);
    // Damaged recovery files were moved out of the way, to these paths.
    void damagedSetAside(const QStringList& paths);

private:
    void WriteSoon();
    bool Write();
    void Fail(const std::string& why, bool tellWindow);

    const PreviewModel& model_;
    std::optional<RecoveryFile> file_;
    QTimer writeSoon_;
    bool unsaved_ = false;
    bool failed_ = false;
};
