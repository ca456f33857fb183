#include "recovery_keeper.h"

#include <cstdio>
#include <utility>

RecoveryKeeper::RecoveryKeeper(const PreviewModel& model, QObject* parent)
    : QObject(parent)
    , model_(model)
{
    writeSoon_.setSingleShot(true);
    writeSoon_.setInterval(0);
    connect(&writeSoon_, &QTimer::timeout, this, &RecoveryKeeper::Write);
}

std::optional<RecoveryFile::Left> RecoveryKeeper::Start()
{
    std::string why;
    std::optional<RecoveryFile> opened = RecoveryFile::Open(StateFolder(), why);
    if (!opened) {
        std::fprintf(stderr, "col-editor: unsaved colours are not kept for recovery: %s\n", why.c_str());
        warned_ = true;
        return std::nullopt;
    }
    file_.emplace(std::move(*opened));
    return file_->TakeOver();
}

void RecoveryKeeper::Update(bool unsaved)
{
    unsaved_ = unsaved;
    writeSoon_.start();
}

void RecoveryKeeper::Settle(bool unsaved)
{
    unsaved_ = unsaved;
    Write();
}

void RecoveryKeeper::Write()
{
    writeSoon_.stop();
    if (!file_)
        return;
    if (!unsaved_) {
        file_->Remove();
        return;
    }
    if (!file_->Keep(model_) && !std::exchange(warned_, true))
        std::fprintf(stderr, "col-editor: cannot write the recovery file %s\n", file_->Path().c_str());
}
