#include "recovery_keeper.h"

#include <QMetaObject>

#include <iostream>
#include <utility>

RecoveryKeeper::RecoveryKeeper(const PreviewModel& model, QObject* parent)
    : QObject(parent)
    , model_(model)
{
}

std::optional<RecoveryFile::Left> RecoveryKeeper::Start()
{
    std::string why;
    std::optional<RecoveryFile> opened = RecoveryFile::Open(StateFolder(), why);
    if (!opened) {
        std::cerr << "col-editor: unsaved colours are not kept for recovery: " << why << std::endl;
        warned_ = true;
        return std::nullopt;
    }
    file_.emplace(std::move(*opened));
    return file_->TakeOver();
}

void RecoveryKeeper::Update(bool unsaved)
{
    unsaved_ = unsaved;
    if (std::exchange(pending_, true))
        return;
    QMetaObject::invokeMethod(this, &RecoveryKeeper::Write, Qt::QueuedConnection);
}

void RecoveryKeeper::Settle(bool unsaved)
{
    unsaved_ = unsaved;
    Write();
}

void RecoveryKeeper::Write()
{
    pending_ = false;
    if (!file_)
        return;
    if (!unsaved_) {
        file_->Remove();
        return;
    }
    if (!file_->Keep(model_) && !std::exchange(warned_, true))
        std::cerr << "col-editor: cannot write the recovery file " << file_->Path() << std::endl;
}
