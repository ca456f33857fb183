#include "apply_scheme.h"
#include "builtin_schemes.h"
#include "flat_hint.h"
#include "painted_area.h"
#include "preview_view.h"
#include "ratio_reporter.h"
#include "window_rect.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <array>

namespace {

constexpr QSize kWindowSize(616, 378);

QImage WindowImage()
{
    return QImage(kWindowSize, QImage::Format_ARGB32_Premultiplied);
}

// The preview in bronze, shown on screen, as the window holds it.
class ShownPreview {
public:
    ShownPreview()
    {
        ApplyScheme(model_, FindBuiltinScheme("bronze").text, kBuiltinFirstDataLine);
        view_.resize(kWindowSize);
        view_.show();
        Paint();
    }

    PreviewModel& Model() { return model_; }
    PreviewView& View() { return view_; }

    // Lets the window system paint what is due, as the event loop does; returns the area painted.
    QRegion Paint()
    {
        painted_.area = QRegion();
        QApplication::processEvents();
        return painted_.area;
    }

private:
    PreviewModel model_;
    FlatHint hint_;
    PreviewView view_{model_, hint_, nullptr};
    PaintedArea painted_{view_};
};

// The whole preview drawn again, as after applying a scheme.
void BM_PreviewRepaint(benchmark::State& state)
{
    PreviewModel model;
    ApplyScheme(model, FindBuiltinScheme("bronze").text, kBuiltinFirstDataLine);
    FlatHint hint;
    PreviewView view(model, hint, nullptr);
    view.resize(kWindowSize);
    QImage image = WindowImage();
    for (auto _ : state) {
        view.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(BaselineLabel("BM_FillWindowArea", 20));
}
BENCHMARK(BM_PreviewRepaint);

// One fill of the same area: the least a repaint of the window can cost.
void BM_FillWindowArea(benchmark::State& state)
{
    QImage image = WindowImage();
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(image.rect(), QColor(212, 208, 200));
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_FillWindowArea);

// The whole shown preview painted again through the window system.
void BM_ShownRepaint(benchmark::State& state)
{
    ShownPreview preview;
    for (auto _ : state) {
        preview.View().update();
        if (preview.Paint().boundingRect() != preview.View().rect())
            state.SkipWithError("the whole preview was not painted");
    }
}
BENCHMARK(BM_ShownRepaint);

// A colour confirmed in the dialog for the menu cursor: its group takes the colour, then the
// window paints what changed.
void BM_ConfirmOneColour(benchmark::State& state)
{
    ShownPreview preview;
    // Only the cursor shows that group: nothing else is to be painted again.
    const QRect cursor = WindowRect(preview.Model(), *preview.Model().Find("Label6"));
    const std::array<TColor, 2> colours{ComposeColor(200, 16, 16), ComposeColor(16, 200, 16)};
    std::size_t next = 0;
    for (auto _ : state) {
        preview.Model().SetGroupColour(ColourGroup::CursorBackground, colours[next]);
        next = 1 - next;
        const QRegion painted = preview.Paint();
        if (painted.isEmpty() || !cursor.contains(painted.boundingRect()))
            state.SkipWithError("the cursor was not painted");
    }
    state.SetLabel(BaselineLabel("BM_ShownRepaint", 0.3));
}
BENCHMARK(BM_ConfirmOneColour);

} // namespace
