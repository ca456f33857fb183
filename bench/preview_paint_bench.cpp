#include "apply_scheme.h"
#include "builtin_schemes.h"
#include "flat_hint.h"
#include "preview_view.h"
#include "ratio_reporter.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

constexpr QSize kWindowSize(616, 378);

QImage WindowImage()
{
    return QImage(kWindowSize, QImage::Format_ARGB32_Premultiplied);
}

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
    state.SetLabel(BaselineLabel("BM_FillWindowArea"));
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

} // namespace
