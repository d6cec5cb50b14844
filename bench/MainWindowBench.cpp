// Pelbrook unit conversion utility. Licensed under the MIT licence.
// The main window's speed against bare Qt widgets, both sides in one run.
#include "app/CategoryTabStrip.h"
#include "app/ConvDataModule.h"
#include "app/MainForm.h"
#include "bench/OffscreenApplication.h"
#include "numtext/QelkitConvert.h"
#include "ui/QelkitCalcEdit.h"
#include "ui/QelkitNumEdit.h"

#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

using namespace pelbrook;

// A shown, active main window on a scratch settings folder.
struct ShownMainForm {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "pelbrook-bench";
    TConvDataModule data{"/nonexistent", folder.string(), "bench"};
    TMainForm form{data};

    ShownMainForm()
    {
        form.show();
        form.activateWindow();
        if (!QTest::qWaitForWindowActive(&form))
            std::abort();
    }
};

template <class T>
T& control(QWidget& window, const char* name)
{
    return *window.findChild<T*>(QString::fromLatin1(name));
}

// One keystroke in From until To is repainted: the key runs the conversion, which writes
// To; the repaint is forced so both sides pay for the drawing at once.
void BM_KeystrokeToRepaintedTo(benchmark::State& state)
{
    offscreenApplication();
    const SeparatorScope separators(',', '.');
    ShownMainForm shown;
    auto& from = dynamic_cast<TQelFloatEdit&>(*control<TQelCalcEdit>(shown.form, "FromValue").focusProxy());
    auto& to = control<TQelFloatEdit>(shown.form, "ToValue");
    from.setFocus();
    from.selectAll();
    QTest::keyClicks(&from, QStringLiteral("12"));
    bool typing = true;
    for (auto _ : state) {
        QTest::keyClick(&from, typing ? Qt::Key_3 : Qt::Key_Backspace);
        to.repaint();
        typing = !typing;
    }
    benchmark::DoNotOptimize(to.text());
}
BENCHMARK(BM_KeystrokeToRepaintedTo);

// The bare side: a plain line edit given a new text and repainted.
void BM_BareSetTextAndRepaint(benchmark::State& state)
{
    offscreenApplication();
    QWidget window;
    auto* edit = new QLineEdit(&window);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        std::abort();
    bool longer = true;
    for (auto _ : state) {
        edit->setText(longer ? QStringLiteral("123") : QStringLiteral("12"));
        edit->repaint();
        longer = !longer;
    }
}
BENCHMARK(BM_BareSetTextAndRepaint);

// A shown, active window of two bare line edits: a change of the first sets the second.
struct BareWindow {
    QWidget window;
    QLineEdit* typed = new QLineEdit(&window);
    QLineEdit* shown = new QLineEdit(&window);

    BareWindow()
    {
        shown->move(0, 40);
        QObject::connect(typed, &QLineEdit::textChanged, shown, &QLineEdit::setText);
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            std::abort();
    }
};

// For comparison: a keystroke into a bare line edit whose change sets a second one, repainted.
void BM_BareKeystrokeToRepaintedEdit(benchmark::State& state)
{
    offscreenApplication();
    BareWindow bare;
    QLineEdit* typed = bare.typed;
    QLineEdit* shown = bare.shown;
    typed->setFocus();
    QTest::keyClicks(typed, QStringLiteral("12"));
    bool typing = true;
    for (auto _ : state) {
        QTest::keyClick(typed, typing ? Qt::Key_3 : Qt::Key_Backspace);
        shown->repaint();
        typing = !typing;
    }
}
BENCHMARK(BM_BareKeystrokeToRepaintedEdit);

// A burst of 2,000 characters typed into From as fast as keys come: an expression of
// numbers and operators, so every key gives a new value to convert. The burst ends when the
// window has handled every event the keys left behind.
QString burstText()
{
    QString text;
    while (text.size() < 2000)
        text += QStringLiteral("12.5+3*4-");
    text.truncate(2000);
    return text;
}

void BM_BurstIntoFrom(benchmark::State& state)
{
    offscreenApplication();
    const SeparatorScope separators(',', '.');
    ShownMainForm shown;
    auto& from = dynamic_cast<TQelFloatEdit&>(*control<TQelCalcEdit>(shown.form, "FromValue").focusProxy());
    const QString burst = burstText();
    from.setFocus();
    for (auto _ : state) {
        from.selectAll();
        QTest::keyClicks(&from, burst);
        QCoreApplication::processEvents();
    }
    benchmark::DoNotOptimize(control<TQelFloatEdit>(shown.form, "ToValue").text());
}
BENCHMARK(BM_BurstIntoFrom)->Unit(benchmark::kMillisecond)->Iterations(3);

// The bare side: the same burst into a plain line edit whose change sets a second one.
void BM_BareBurst(benchmark::State& state)
{
    offscreenApplication();
    BareWindow bare;
    QLineEdit* typed = bare.typed;
    const QString burst = burstText();
    typed->setFocus();
    for (auto _ : state) {
        typed->selectAll();
        QTest::keyClicks(typed, burst);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_BareBurst)->Unit(benchmark::kMillisecond)->Iterations(3);

// A tab change by the user: both lists refilled and sorted, then the conversion.
void BM_TabChange(benchmark::State& state)
{
    offscreenApplication();
    const SeparatorScope separators(',', '.');
    ShownMainForm shown;
    auto& tabs = control<TCategoryTabStrip>(shown.form, "TC");
    int tab = 0;
    for (auto _ : state) {
        tab = tab == 3 ? 4 : 3;  // Distance and Energy, two of the longest lists
        QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.TabRect(tab).center());
    }
}
BENCHMARK(BM_TabChange)->Unit(benchmark::kMicrosecond);

}  // namespace
