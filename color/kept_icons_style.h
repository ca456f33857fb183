#pragma once

#include <QIcon>
#include <QProxyStyle>

#include <map>
#include <utility>

// The application's own style (the editor's set-up in app/ gives it), with one kept icon for each
// of its standard icons.
//
// Qt's dialogs ask the style for their icons (the file dialog's tool buttons, its file and folder
// icons, the buttons and the icon of a message box) each time one is made, and the style makes
// them afresh. Qt's pixmap cache keeps what an icon draws under a key of that very icon and never
// forgets a key it is not asked for again, so every dialog made for one use would leave its icons'
// pictures and keys behind. With the same icons each time, each dialog finds what the last one drew.
// Without this style and KeptHeaderIconsModel the soak's editor grew from 43 MB after round 10 to
// some 57 MB by round 100, where it stayed to round 200; with them it stays within 2 MB.
class KeptIconsStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;

private:
    // By the icon and by the direction of the text, which turns the arrows round.
    mutable std::map<std::pair<StandardPixmap, Qt::LayoutDirection>, QIcon> kept_;
};
