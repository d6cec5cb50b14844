// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "numtext/QelkitConvert.h"
#include "tests/ui/OffscreenApp.h"
#include "ui/QelkitEdit.h"
#include "ui/QelkitMessages.h"

#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace pelbrook {

struct ShownMessage {
    TQelMessageKind kind;
    QString title;
    QString text;
};

// A shown window whose fields are stacked in tab order; message boxes are recorded, not shown.
// The separators and navigation switches the tests rely on are set, and put back afterwards.
class FieldWindowTest : public OffscreenTest {
protected:
    FieldWindowTest() : m_separators(',', '.')
    {
        m_window.setLayout(new QVBoxLayout);
        m_previousPresenter =
            setMessageBoxPresenter([this](TQelMessageKind kind, const QString& title, const QString& text) {
                m_messages.push_back({kind, title, text});
            });
    }

    ~FieldWindowTest() override
    {
        setMessageBoxPresenter(m_previousPresenter);
        DefaultEnterAsTab = DefaultESCAsUndo = DefaultArrowsAsTab = DefaultNoTabStopOnReadOnly = true;
    }

    template <class Field>
    Field* add()
    {
        auto* field = new Field(&m_window);
        m_window.layout()->addWidget(field);
        return field;
    }

    // Shows the window, makes it active and gives the focus to the widget.
    void showAndFocus(QWidget* widget)
    {
        m_window.show();
        m_window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
        widget->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(widget->hasFocus());
    }

    // Lets queued work (deferred message boxes) run.
    static void settle() { QCoreApplication::processEvents(); }

    QWidget m_window;
    std::vector<ShownMessage> m_messages;

private:
    SeparatorScope m_separators;
    MessageBoxPresenter m_previousPresenter;
};

}  // namespace pelbrook
