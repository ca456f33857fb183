#include "chooser_box.h"

#include "chooser_table.h"
#include "desktop_colours.h"
#include "flat_button.h"
#include "flat_panel.h"
#include "from_tcolor.h"
#include "palette_colour.h"
#include "shell_colours.h"
#include "window_font.h"
#include "window_rect.h"

#include <QLabel>

namespace {

const FlatButtonColours kButtonColours{
    FromTColor(kMainWindowColour), FromTColor(kSkyBlue), FromTColor(kSkyBlue), FromTColor(kNavy),
    kDesktopColour,                kDesktopColour,       Qt::black,
};

} // namespace

ChooserBox::ChooserBox(const Chooser& chooser, QWidget* parent)
    : FlatGroupBox(QString::fromUtf8(chooser.caption), parent)
{
    setObjectName(QString::fromUtf8(chooser.name));
    setGeometry(ToRect(kChooserBounds));
    setFont(WindowFont(kEightPointPixels, true));
    setColorBorder(FromTColor(kNavy));

    auto* question = new QLabel(QString::fromUtf8(chooser.question), this);
    question->setGeometry(ToRect(chooser.questionBounds));
    question->setAlignment(Qt::AlignTop | (chooser.questionCentred ? Qt::AlignHCenter : Qt::AlignLeft));
    SetPaletteColour(*question, QPalette::WindowText, FromTColor(kShellBlue));

    auto* panel = new FlatPanel(this);
    panel->setGeometry(ToRect(kChooserPanelBounds));
    panel->setColor(FromTColor(kMainWindowColour));
    panel->setColorHighLight(FromTColor(kNavy));
    panel->setColorShadow(FromTColor(kNavy));
    for (const ChooserOption& option : chooser.options)
        AddButton(panel, option.button, option.caption,
                  QRect(option.left, kChooserOptionTop, option.width, kChooserOptionHeight));
    AddButton(this, chooser.closeButton, "X", ToRect(kChooserCloseBounds));
    hide();
}

void ChooserBox::AddButton(QWidget* parent, std::string_view name, std::string_view caption, const QRect& bounds)
{
    auto* button = new FlatButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setGeometry(bounds);
    button->setColours(kButtonColours);
    connect(button, &FlatButton::clicked, this, [this, name] { emit buttonClicked(name); });
}
