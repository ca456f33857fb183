/*
 * Places two pictures at the same point of the window, the plain one shown and the highlighted one
 * hidden. A pointer move over the plain one swaps them, Unhighlight swaps them back, and a click
 * on the highlighted one asks Dialogs to open the program's web address.
 */
#include "banner.h"

#include "dialogs.h"
#include "picture_box.h"
#include "program_identity.h"
#include "shell_pictures.h"

#include <QUrl>

namespace {

constexpr QPoint kBannerPosition(248, 272);

} // namespace

Banner::Banner(QWidget& window, Dialogs& dialogs)
    : QObject(&window)
    , dialogs_(dialogs)
    , pic1_(new PictureBox(BannerPicture(false), &window))
    , pic2_(new PictureBox(BannerPicture(true), &window))
{
    pic1_->setObjectName(QStringLiteral("pic1"));
    pic1_->move(kBannerPosition);
    connect(pic1_, &PictureBox::pointerMoved, this, &Banner::pic1MouseMove);

    pic2_->setObjectName(QStringLiteral("pic2"));
    pic2_->move(kBannerPosition);
    pic2_->setCursor(Qt::PointingHandCursor);
    // Hidden at the start, so only pic1 shows until the pointer moves over it.
    pic2_->hide();
    connect(pic2_, &PictureBox::clicked, this, &Banner::pic2Click);
}

void Banner::Unhighlight()
{
    pic2_->hide();
    pic1_->show();
}

void Banner::pic1MouseMove()
{
    pic1_->hide();
    pic2_->show();
}

void Banner::pic2Click()
{
    dialogs_.OpenUrl(QUrl(QStringLiteral("http://") + kWebAddress));
}

std::array<QWidget*, 2> Banner::Pictures() const
{
    return {pic1_, pic2_};
}
