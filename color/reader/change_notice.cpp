#include "change_notice.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(ChangeNotice* notice)
        : QAccessibleWidget(notice, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text text) const override
    {
        const auto* notice = static_cast<const ChangeNotice*>(object());
        switch (text) {
        case QAccessible::Name:
            return notice->Heading();
        case QAccessible::Description:
            return notice->Details();
        default:
            return {};
        }
    }
};

QAccessibleInterface* NoticeAccessibleFactory(const QString& key, QObject* object)
{
    if (key != QLatin1String("ChangeNotice"))
        return nullptr;
    auto* notice = qobject_cast<ChangeNotice*>(object);
    return notice ? new NoticeAccessible(notice) : nullptr;
}

} // namespace

// Shown, though of no size: a reader reads a notification that is on the screen.
ChangeNotice::ChangeNotice(QWidget* window)
    : QWidget(window)
{
    static const bool installed = [] {
        QAccessible::installFactory(&NoticeAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("changeNotice"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
}

// A notification that shows is read with its name and description. It is hidden first: a reader's
// side keeps the states it was told, and takes a second "showing" without a "hidden" between for
// no change.
void ChangeNotice::Say(const QString& heading, const QString& details)
{
    heading_ = heading;
    details_ = details;
    emit said(heading_, details_);
    if (!QAccessible::isActive())
        return;
    for (const QAccessible::Event type : {QAccessible::ObjectHide, QAccessible::ObjectShow}) {
        QAccessibleEvent event(this, type);
        QAccessible::updateAccessibility(&event);
    }
}
