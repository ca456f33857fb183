#pragma once

#include "recovery_file.h"

#include <QObject>
#include <QTimer>

#include <optional>

class PreviewModel;

// The recovery file as the main window keeps it. After a step of the history the file is written,
// or removed when nothing is unsaved, by a timer of no delay: the event loop sends the repaint
// that waits, a posted event, before it looks at timers, so the step is on the screen first; and
// steps that come together are written once. Where the state folder cannot be written the
// window works without a recovery file and says so once on standard error.
class RecoveryKeeper : public QObject {
    Q_OBJECT

public:
    RecoveryKeeper(const PreviewModel& model, QObject* parent);

    // Takes a slot in the state folder; the colours an editor that no longer runs left there.
    std::optional<RecoveryFile::Left> Start();

    // After a step of the history: whether the colours it left are unsaved.
    void Update(bool unsaved);
    // Written or removed at once, for a close or a logout.
    void Settle(bool unsaved);

private:
    void Write();

    const PreviewModel& model_;
    std::optional<RecoveryFile> file_;
    QTimer writeSoon_;
    bool unsaved_ = false;
    bool warned_ = false;
};
