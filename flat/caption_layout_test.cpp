/*
 * Compares CaptionLayout pixel for pixel against QPainter::drawText over a grid of fonts,
 * captions, rectangle heights and alignment flags, and checks Advance against QFontMetrics. Each
 * case paints into two copies of the same white image, so any difference in placement, rounding or
 * clipping leaves the images unequal.
 */
#include "caption_layout.h"

#include "qt_printers.h"
#include "window_font.h"

#include <QImage>
#include <QPainter>

#include <gmock/gmock.h>

namespace {

// A laid-out caption must look exactly as drawText draws it: captions of every size, weight and
// number of lines the windows show, in rectangles from too low to roomy, with each alignment the kit
// uses, clipped or not.
TEST(CaptionLayout, DrawsWhatDrawTextDraws)
{
    // Leading spaces test centring on the advance, and the third caption tests the line break.
    const char* const captions[] = {"Остальное", "    Новое SMS", "- Окантовка символов на\nглавном экране"};
    const int alignments[] = {
        Qt::AlignTop | Qt::AlignLeft,
        Qt::AlignTop | Qt::AlignHCenter,
        Qt::AlignCenter,
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
    };
    for (const int pixelHeight : {11, 13, 22}) {
        for (const bool bold : {false, true}) {
            const QFont font = WindowFont(pixelHeight, bold);
            for (const char* text : captions) {
                const QString caption = QString::fromUtf8(text);
                const CaptionLayout layout(caption, font);
                // Heights run from below one line to above two, so clipping cuts at different
                // lines.
                for (const int rectHeight : {8, 13, 14, 16, 17, 25, 27, 30}) {
                    for (const int flags : alignments) {
                        // The rectangle is offset from the image origin, so both area.x() and
                        // area.y() must be added.
                        const QRect rect(3, 2, 90, rectHeight);
                        QImage expected(120, 40, QImage::Format_ARGB32_Premultiplied);
                        expected.fill(Qt::white);
                        QImage drawn = expected;
                        QPainter byQt(&expected);
                        byQt.setFont(font);
                        byQt.setPen(Qt::darkBlue);
                        byQt.drawText(rect, flags, caption);
                        byQt.end();
                        QPainter byLayout(&drawn);
                        layout.Draw(byLayout, rect, flags, Qt::darkBlue);
                        byLayout.end();
                        // The message names the case, since one test makes 3 × 2 × 3 × 8 × 4 = 576
                        // comparisons.
                        EXPECT_EQ(drawn, expected) << text << ", " << pixelHeight << (bold ? " bold" : "")
                                                   << ", height " << rectHeight << ", flags " << flags;
                    }
                }
            }
        }
    }
}

TEST(CaptionLayout, MeasuresAsFontMetricsDo)
{
    const QFont font = WindowFont(13, true);
    // Inner and trailing spaces check that Advance counts whitespace as horizontalAdvance does.
    for (const char* text : {"Сохранить", "Новое    >>", "trailing  "}) {
        const QString caption = QString::fromUtf8(text);
        EXPECT_EQ(CaptionLayout(caption, font).Advance(), QFontMetrics(font).horizontalAdvance(caption)) << text;
    }
}

}  // namespace
