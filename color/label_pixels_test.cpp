#include "label_pixels.h"

#include "apply_scheme.h"
#include "builtin_schemes.h"
#include "flat_hint.h"
#include "preview_view.h"
#include "qt_printers.h"

#include <QPainter>

#include <gmock/gmock.h>

namespace {

constexpr QSize kGround(80, 40);
constexpr QRect kLabel(10, 12, 50, 14);
const LabelLook kLook{"Меню", qRgb(0, 0, 128), qRgb(255, 255, 0)};

// A label drawing that counts how often it is drawn: a face and a caption, or whatever `extra` adds.
class CountedDrawing {
public:
    explicit CountedDrawing(std::function<void(QPainter&)> extra = {})
        : extra_(std::move(extra))
    {
    }

    LabelPixels::Drawing For(const LabelLook& look)
    {
        return [this, look](QPainter& painter) {
            ++count;
            painter.fillRect(kLabel, QColor::fromRgb(look.face));
            painter.setPen(QColor::fromRgb(look.ink));
            painter.drawText(kLabel, Qt::AlignCenter, QString::fromUtf8(look.caption.data(), look.caption.size()));
            if (extra_)
                extra_(painter);
        };
    }

    int count = 0;

private:
    std::function<void(QPainter&)> extra_;
};

QImage Ground()
{
    QImage image(kGround, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The label painted on a fresh ground through `transform`.
QImage Painted(LabelPixels& pixels, const LabelLook& look, CountedDrawing& drawing, const QTransform& transform = {})
{
    QImage image = Ground();
    QPainter painter(&image);
    painter.setTransform(transform);
    pixels.Paint(painter, kLabel, look, drawing.For(look));
    return image;
}

TEST(LabelPixelsTest, IsDrawnTwiceThenCopiedAsItWasDrawn)
{
    LabelPixels pixels;
    CountedDrawing drawing;
    const QImage drawn = Painted(pixels, kLook, drawing);
    EXPECT_EQ(Painted(pixels, kLook, drawing), drawn);
    const int drawings = drawing.count;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Painted(pixels, kLook, drawing), drawn);
    EXPECT_EQ(drawing.count, drawings);
}

TEST(LabelPixelsTest, IsDrawnAgainWhenItsLookChanges)
{
    struct Change {
        const char* what;
        LabelLook look;
    };
    const Change changes[] = {
        {"caption", {"Кальк.", kLook.face, kLook.ink}},
        {"face", {kLook.caption, qRgb(0, 0, 127), kLook.ink}},
        {"ink", {kLook.caption, kLook.face, qRgb(254, 255, 0)}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        LabelPixels pixels;
        CountedDrawing before;
        Painted(pixels, kLook, before);
        Painted(pixels, kLook, before);
        CountedDrawing after;
        LabelPixels freshPixels;
        CountedDrawing fresh;
        const QImage expected = Painted(freshPixels, change.look, fresh);
        EXPECT_EQ(Painted(pixels, change.look, after), expected);
        EXPECT_EQ(after.count, 1);
    }
}

// Pixels kept by one painter would be wrong on the other: those labels are drawn every time.
TEST(LabelPixelsTest, IsDrawnEveryTimeWhereKeptPixelsWouldDiffer)
{
    struct Case {
        const char* what;
        std::function<void(QPainter&)> extra;
        QTransform transform;
    };
    const Case cases[] = {
        {"a drawing that strays out of the label",
         [](QPainter& painter) { painter.drawLine(kLabel.topLeft(), kLabel.topLeft() - QPoint(3, 3)); },
         {}},
        {"a painter that scales", {}, QTransform::fromScale(0.5, 0.5)},
        {"a painter that moves by part of a pixel", {}, QTransform::fromTranslate(0.5, 0)},
        {"a drawing that differs on the painter's device",
         [](QPainter& painter) {
             if (painter.device()->width() == kGround.width())
                 painter.fillRect(kLabel.x() + 1, kLabel.y() + 1, 2, 2, Qt::red);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LabelPixels pixels;
        CountedDrawing drawing(c.extra);
        const QImage drawn = Painted(pixels, kLook, drawing, c.transform);
        EXPECT_EQ(Painted(pixels, kLook, drawing, c.transform), drawn);
        const int drawings = drawing.count;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Painted(pixels, kLook, drawing, c.transform), drawn);
        EXPECT_EQ(drawing.count, drawings + 3);
    }
}

// The preview in a scheme, painted on a fresh ground by the view's own paint event.
class PreviewPixelsTest : public testing::Test {
protected:
    // The part of the view in `region` (all of it if empty), `offset` to the right and down.
    QImage Rendered(QPoint offset = {}, const QRegion& region = {})
    {
        QImage image(view.size() + QSize(offset.x(), offset.y()), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        view.render(&image, offset + region.boundingRect().topLeft(), region, {});
        return image;
    }

    PreviewModel model;
    FlatHint hint;
    PreviewView view{model, hint, nullptr};
};

// The labels' kept pixels are what drawing them gives, in every built-in scheme, wherever the
// preview is painted and whatever part of it.
TEST_F(PreviewPixelsTest, RepaintsShowWhatTheFirstPaintShowed)
{
    view.resize(616, 378);
    const QRegion part = QRegion(100, 40, 150, 90) + QRegion(300, 200, 61, 37);
    for (const BuiltinScheme& scheme : BuiltinSchemes()) {
        SCOPED_TRACE(std::string(scheme.name));
        ApplyScheme(model, scheme.text, kBuiltinFirstDataLine);
        const QImage first = Rendered();
        for (int i = 0; i < 3; ++i)
            ASSERT_EQ(Rendered(), first);
        const QImage moved = Rendered(QPoint(7, 3));
        EXPECT_EQ(moved.copy(7, 3, 616, 378), first);
        const QImage partly = Rendered({}, part);
        for (const QRect& rect : part)
            EXPECT_EQ(partly.copy(rect), first.copy(rect));
    }
}

} // namespace
