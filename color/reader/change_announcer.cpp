/*
 * Tells a screen reader, through ChangeNotice, of colour and other changes, with the element the
 * keyboard is on in the preview. While the window is inactive, the notice is held in
 * noticeOnActivation_. WindowActivated, called by the window, sends it on a later turn of the
 * event loop.
 */
#include "change_announcer.h"

#include "change_notice.h"
#include "element_speech.h"
#include "preview_view.h"

#include <QWidget>

ChangeAnnouncer::ChangeAnnouncer(QWidget& window, const PreviewView& preview, const PreviewModel& model,
                                 ChangeNotice& notice)
    : QObject(&window)
    , window_(window)
    , preview_(preview)
    , model_(model)
    , notice_(notice)
{
}

void ChangeAnnouncer::Change(const QString& heading)
{
    Tell(heading, QString());
}

void ChangeAnnouncer::Colour(const PreviewElement& element)
{
    // Skipped while the preview holds the window's focus and the keyboard is on this element.
    if (window_.focusWidget() == &preview_ && preview_.FocusedElement() == &element)
        return;
    Tell(QStringLiteral("Цвет изменён"), QString::fromStdString(SpokenElement(model_, element)));
}

void ChangeAnnouncer::Tell(const QString& heading, const QString& details)
{
    if (!window_.isActiveWindow()) {
        // Only the latest held notice is kept; an earlier one not yet told is replaced.
        noticeOnActivation_.emplace(heading, details);
        return;
    }
    const PreviewElement* element = window_.focusWidget() == &preview_ ? preview_.FocusedElement() : nullptr;
    // Given details are said as they are; with none, the focused element's spoken form fills them
    // when there is one.
    if (!details.isEmpty() || !element)
        notice_.Say(heading, details);
    else
        notice_.Say(heading, QString::fromStdString(SpokenElement(model_, *element)));
}

// The toolkit tells readers of the activation after the window's own change event: the notice
// follows it, or a reader pruning the events before an activation drops the notice with them.
void ChangeAnnouncer::WindowActivated()
{
    if (!noticeOnActivation_)
        return;
    // Queued so that it runs after the activation events; the window is checked again, and the
    // notice is taken out before Tell so it is told once.
    QMetaObject::invokeMethod(this, [this] {
        if (window_.isActiveWindow() && noticeOnActivation_) {
            const auto [heading, details] = *std::exchange(noticeOnActivation_, std::nullopt);
            Tell(heading, details);
        }
    }, Qt::QueuedConnection);
}
