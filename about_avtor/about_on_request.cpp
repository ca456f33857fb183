/*
 * Holds the about window, built on the first ShowInFront and reused for every later one.
 */
#include "about_on_request.h"

#include <utility>

AboutOnRequest::AboutOnRequest(Dialogs& dialogs, QString webAddress)
    : dialogs_(dialogs)
    , webAddress_(std::move(webAddress))
{
}

void AboutOnRequest::ShowInFront()
{
    if (!window_)
        window_ = std::make_unique<Tabout>(dialogs_, webAddress_);
    window_->ShowInFront();
}
