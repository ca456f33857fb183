/*
 * Keeps one recovery file for the window. Start opens a slot in the state folder, takes over what
 * earlier editors left, and emits signals for files set aside or left alone. Update notes whether
 * colours are unsaved and restarts a zero-delay single-shot timer, so several steps before the
 * event loop turns lead to one write. Settle writes at once. A failed keep or remove is reported
 * by Fail, which failed_ limits to the first failure of this keeper.
 */
#include "recovery_keeper.h"

#include "failure_cause.h"
#include "file_name.h"

#include <cstdio>
#include <cstring>
#include <utility>

namespace {

QStringList ShownNames(const std::vector<std::string>& paths)
{
    QStringList shown;
    for (const std::string& path : paths)
        shown.append(ShownName(path));
    return shown;
}

} // namespace

RecoveryKeeper::RecoveryKeeper(const PreviewModel& model, QObject* parent)
    : QObject(parent)
    , model_(model)
{
    writeSoon_.setSingleShot(true);
    // A zero interval fires on the next pass of the event loop. Calling start again before that
    // only restarts the timer.
    writeSoon_.setInterval(0);
    connect(&writeSoon_, &QTimer::timeout, this, &RecoveryKeeper::WriteSoon);
}

std::optional<RecoveryFile::Left> RecoveryKeeper::Start()
{
    std::optional<RecoveryFile> opened = RecoveryFile::Open(StateFolder(), noFolder_);
    // No slot means file_ stays empty, and each later Write only succeeds while nothing is
    // unsaved.
    if (!opened)
        return std::nullopt;
    file_.emplace(std::move(*opened));
    RecoveryFile::Found found = file_->TakeOver();
    if (!found.setAside.empty())
        emit damagedSetAside(ShownNames(found.setAside));
    if (!found.leftAlone.empty())
        emit leftAlone(ShownNames(found.leftAlone));
    return std::move(found.left);
}

void RecoveryKeeper::Update(bool unsaved)
{
    unsaved_ = unsaved;
    writeSoon_.start();
}

void RecoveryKeeper::Settle(bool unsaved)
{
    unsaved_ = unsaved;
    // Settle passes false, so a failure here goes to standard error only and never to the window.
    if (!Write())
        Fail(false);
}

void RecoveryKeeper::LeaveForLater()
{
    if (file_)
        file_->LeaveForLater();
}

void RecoveryKeeper::WriteSoon()
{
    if (!Write())
        Fail(true);
}

// False where the colours were to be kept, or the file removed, and could not be.
bool RecoveryKeeper::Write()
{
    // The timer is stopped first, so a write done by Settle is not repeated when a pending timeout
    // would have fired.
    writeSoon_.stop();
    if (!file_)
        return !unsaved_;
    return unsaved_ ? file_->Keep(model_) : file_->Remove();
}

// A window that is closing says nothing: the program is about to end.
void RecoveryKeeper::Fail(bool tellWindow)
{
    // exchange sets the flag and returns its old value, so only the first call goes on.
    if (std::exchange(failed_, true))
        return;
    // The trouble comes from the open file, or from noFolder_ when there is no file.
    const RecoveryFile::Trouble trouble = file_ ? file_->LastTrouble() : noFolder_;
    const std::string folder = StateFolder();
    std::fprintf(stderr, "col-editor: unsaved colours are not kept for recovery in %s: %s\n",
                 folder.empty() ? "(no home folder)" : folder.c_str(), std::strerror(trouble.error));
    if (!tellWindow)
        return;
    // An empty optional becomes an invalid QDateTime, which the signal documents as "none held".
    const std::optional<std::time_t> held = file_ ? file_->HeldSince() : std::nullopt;
    emit cannotKeep(ShownName(folder), QString::fromStdString(FailureCause(trouble.error, trouble.on)),
                    held ? QDateTime::fromSecsSinceEpoch(*held) : QDateTime());
}
