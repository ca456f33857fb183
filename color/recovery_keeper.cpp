/*
 * Keeps the recovery file for the main window: Start opens the slot and hands back what a previous
 * editor left, Update arms a zero-delay timer that later calls Write, Settle writes at once, and
 * every failure goes through Fail, which reports only the first.
 */
#include "recovery_keeper.h"

#include "file_name.h"

#include <cstdio>
#include <utility>

RecoveryKeeper::RecoveryKeeper(const PreviewModel& model, QObject* parent)
    : QObject(parent)
    , model_(model)
{
    writeSoon_.setSingleShot(true);
    // Calls to Update before the event loop runs restart the same single-shot timer, so they end
    // in one write.
    writeSoon_.setInterval(0);
    connect(&writeSoon_, &QTimer::timeout, this, &RecoveryKeeper::WriteSoon);
}

std::optional<RecoveryFile::Left> RecoveryKeeper::Start()
{
    std::string why;
    std::optional<RecoveryFile> opened = RecoveryFile::Open(StateFolder(), why);
    if (!opened) {
        Fail(why, true);
        return std::nullopt;
    }
    file_.emplace(std::move(*opened));
    // Paths of set-aside files are turned into shown names before the window is told.
    RecoveryFile::Found found = file_->TakeOver();
    if (!found.setAside.empty()) {
        QStringList paths;
        for (const std::string& path : found.setAside)
            paths.append(ShownName(path));
        emit damagedSetAside(paths);
    }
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
    if (!Write())
        Fail("cannot write the recovery file " + file_->Path(), false);
}

void RecoveryKeeper::LeaveForLater()
{
    if (file_)
        file_->LeaveForLater();
}

void RecoveryKeeper::WriteSoon()
{
    if (!Write())
        Fail("cannot write the recovery file " + file_->Path(), true);
}

// False only where the colours were to be kept and could not be.
bool RecoveryKeeper::Write()
{
    // Stopped first, so a write already pending is not repeated after Settle.
    writeSoon_.stop();
    // Without a file there is nothing to write, and it counts as success so Fail is not called
    // again.
    if (!file_)
        return true;
    if (!unsaved_) {
        file_->Remove();
        return true;
    }
    return file_->Keep(model_);
}

// A window that is closing says nothing: the program is about to end.
void RecoveryKeeper::Fail(const std::string& why, bool tellWindow)
{
    // exchange returns the old flag, so only the first failure of a run prints or signals.
    if (std::exchange(failed_, true))
        return;
    std::fprintf(stderr, "col-editor: unsaved colours are not kept for recovery: %s\n", why.c_str());
    if (tellWindow)
        emit cannotKeep(ShownName(StateFolder()));
}
