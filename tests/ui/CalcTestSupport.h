// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "numtext/QelkitConvert.h"
#include "tests/ui/OffscreenApp.h"
#include "ui/QelkitMessages.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace pelbrook {

// Types characters where the keyboard focus of the window is.
inline void typeInto(QWidget& window, const char* keys)
{
    QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
    QTest::keyClicks(target, QLatin1String(keys));
}

// Runs `user` on the modal window once it is up, as a user would act on it.
inline void whenModalShows(std::function<void(QWidget& window)> user)
{
    QTimer::singleShot(0, [user = std::move(user)] {
        QWidget* window = QApplication::activeModalWidget();
        ASSERT_NE(window, nullptr);
        user(*window);
    });
}

// Calculator windows under test: the separators "," and "." are set, and message boxes are
// recorded instead of shown.
class CalcWindowTest : public OffscreenTest {
protected:
    CalcWindowTest() : m_separators(',', '.')
    {
        m_previousPresenter = setMessageBoxPresenter(
            [this](TQelMessageKind, const QString&, const QString& text) { messages.push_back(text); });
    }

    ~CalcWindowTest() override { setMessageBoxPresenter(m_previousPresenter); }

    static void showActive(QWidget& window)
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    std::vector<QString> messages;

private:
    SeparatorScope m_separators;
    MessageBoxPresenter m_previousPresenter;
};

}  // namespace pelbrook
