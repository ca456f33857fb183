/*
 * Keeps the first icon the base style gives for each standard icon and text direction, and returns
 * that same icon afterwards.
 */
#include "kept_icons_style.h"

#include <QGuiApplication>
#include <QStyleOption>

QIcon KeptIconsStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    // Without an option, the application's direction decides.
    const Qt::LayoutDirection direction = option ? option->direction : QGuiApplication::layoutDirection();
    const auto [kept, isNew] = kept_.try_emplace({icon, direction});
    if (isNew)
        kept->second = QProxyStyle::standardIcon(icon, option, widget);
    return kept->second;
}
