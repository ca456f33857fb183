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
// them afresh. Qt's pixmap cache keeps what an icon draws under a key of that very icon, so every
// dialog made for one use would add its icons' pictures and keys, which nobody asks for again.
// With the same icons each time, each dialog finds what the last one drew.
// Without this style and KeptHeaderIconsModel the soak's editor grew from 43.9 MB after round 10
// to 56.5 MB by round 100, as the cache filled to its bound, and on to 58.0 MB by round 200; with
// the cache's bound lowered to 1 MB instead, from 42.8 to 47.7 MB, steadily. With them it went
// from 42.3 to 42.8 MB.
class KeptIconsStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;

private:
    // By the icon and by the direction of the text, which turns the arrows round.
    mutable std::map<std::pair<StandardPixmap, Qt::LayoutDirection>, QIcon> kept_;
};
