// Pelbrook unit conversion utility. Licensed under the MIT licence.
// The popup calculator against the plainest window of the same parts, offscreen: opening it
// (create, show, first paint, close) and one key press up to the repainted display.
#include "bench/OffscreenApplication.h"
#include "numtext/QelkitConvert.h"
#include "ui/QelkitCalcForm.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <array>

namespace {

using namespace pelbrook;

// What every opening does once the window exists: show it and paint it once, then close it.
// The first paint comes with the exposure the show queues: a repaint() called before it
// paints nothing, and one called after it is a second paint (on one side only, as it falls
// out: a window filled by an opaque panel repaints nothing of its own).
void showPaintClose(QWidget& window)
{
    window.show();
    QApplication::processEvents();
    window.close();
    QApplication::processEvents();
}

void BM_OpenCalculatorWindow(benchmark::State& state)
{
    offscreenApplication();
    const SeparatorScope separators(',', '.');
    for (auto _ : state) {
        TQelCalcForm form;
        showPaintClose(form);
    }
}
BENCHMARK(BM_OpenCalculatorWindow)->Unit(benchmark::kMicrosecond);

// The baseline: a bare dialog with 44 push buttons and two labels of the same sizes.
void BM_OpenBareDialog(benchmark::State& state)
{
    offscreenApplication();
    for (auto _ : state) {
        QDialog dialog;
        dialog.setFixedSize(190, 249);
        for (int i = 0; i < 44; ++i)
            (new QPushButton(QString::number(i % 10), &dialog))
                ->setGeometry(5 + 30 * (i % 6), 34 + 22 * (i / 6), 30, 22);
        (new QLabel(QStringLiteral("0"), &dialog))->setGeometry(5, 5, 180, 24);
        (new QLabel(QStringLiteral("0.0000"), &dialog))->setGeometry(5, 220, 180, 24);
        showPaintClose(dialog);
    }
}
BENCHMARK(BM_OpenBareDialog)->Unit(benchmark::kMicrosecond);

// One key each round, "7" and Backspace in turn, so the display changes every time; the
// work the key leaves queued (layout, repaint) is done before the round ends.
void BM_CalculatorKeyToDisplay(benchmark::State& state)
{
    offscreenApplication();
    const SeparatorScope separators(',', '.');
    TQelCalcForm form;
    form.show();
    QWidget* display = form.findChildren<TQelCalcDisplay*>().front();
    QKeyEvent seven(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
    QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    const std::array<QKeyEvent*, 2> keys{&seven, &backspace};
    std::size_t next = 0;
    for (auto _ : state) {
        QApplication::sendEvent(form.focusWidget(), keys[next]);
        display->repaint();
        QApplication::processEvents();
        next ^= 1;
    }
    benchmark::DoNotOptimize(form.ValueText());
}
BENCHMARK(BM_CalculatorKeyToDisplay);

// The baseline: a shown label given the same two texts in turn and repainted.
void BM_LabelSetTextRepaint(benchmark::State& state)
{
    offscreenApplication();
    QLabel label;
    label.resize(180, 24);
    label.show();
    const std::array<QString, 2> texts{QStringLiteral("7"), QStringLiteral("0")};
    std::size_t next = 0;
    for (auto _ : state) {
        label.setText(texts[next]);
        label.repaint();
        QApplication::processEvents();
        next ^= 1;
    }
    benchmark::DoNotOptimize(label.text());
}
BENCHMARK(BM_LabelSetTextRepaint);

}  // namespace
