#pragma once

#include "tabout.h"

#include <QString>

#include <memory>

class Dialogs;

// The about window, made the first time it is asked for and kept from then on, so that it shows
// again as the pointer left it. Most sessions never open it; making it at start-up would cost the
// first frame its widgets and pictures.
class AboutOnRequest {
public:
    AboutOnRequest(Dialogs& dialogs, QString webAddress);

    void ShowInFront();

private:
    Dialogs& dialogs_;
    QString webAddress_;
    std::unique_ptr<Tabout> window_;
};
