// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "tests/ui/UiTestSupport.h"

#include "ui/QelkitNumEdit.h"

#include <QClipboard>
#include <QDialog>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QPushButton>
#include <QWindow>

namespace pelbrook {
namespace {

// Text committed by an input method (a compose key, an on-screen keyboard).
void commit(QWidget* field, const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(field, &event);
}

// Text dragged from another program over the right end of the field and dropped there, as the
// platform hands it to the field's window; gives whether the drop was taken.
bool drop(QWidget* field, const QString& text)
{
    QMimeData dragged;
    dragged.setText(text);
    QWindow* window = field->window()->windowHandle();
    const QPointF at = field->mapTo(field->window(), QPointF(field->width() - 2, field->height() / 2.0));
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    QDropEvent dropped(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &dropped);
    return dropped.isAccepted();
}

class FieldInputTest : public FieldWindowTest {
protected:
    FieldInputTest()
    {
        number = add<TQelFloatEdit>();
        plain = add<TQelBaseEdit>();
        number->SetDecimalPlaces(2);
    }

    TQelFloatEdit* number;
    TQelBaseEdit* plain;
};

TEST_F(FieldInputTest, CommittedTextGoesThroughTheTypingFilter)
{
    showAndFocus(number);
    number->selectAll();
    commit(number, "abc");
    EXPECT_EQ(number->text(), "0.00");
    commit(number, "12x.5");
    EXPECT_EQ(number->text(), "12.5");
    commit(number, "-");
    EXPECT_EQ(number->text(), "-12.50") << "the minus sets the sign as a typed one does";

    number->SetNull(true);
    commit(number, "7");
    EXPECT_FALSE(number->Null());
    EXPECT_EQ(number->text(), "7");

    number->SetReadOnly(true);
    commit(number, "8");
    EXPECT_EQ(number->text(), "7");
}

// Text longer than the room left is refused whole, with a word, whichever way it comes: a
// cut text would stand for a number nobody wrote.
TEST_F(FieldInputTest, OverlongInputIsRefusedWholeWithAMessage)
{
    const QString refusal = QStringLiteral("The text is not taken: it has 6 characters, and the field has room for 4.");
    plain->SetMaxLength(4);
    showAndFocus(plain);
    commit(plain, "ab");
    commit(plain, "cdef");
    EXPECT_EQ(plain->text(), "ab") << "committed by an input method";
    plain->selectAll();
    commit(plain, "abcd");
    EXPECT_EQ(plain->text(), "abcd") << "the selection it replaces makes room";

    plain->clear();
    EXPECT_TRUE(drop(plain, "abcdef"));
    EXPECT_EQ(plain->text(), "") << "dropped";

    QGuiApplication::clipboard()->setText(QStringLiteral("abcdef"));
    QTest::keyClick(plain, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(plain->text(), "") << "pasted";
    settle();
    ASSERT_EQ(m_messages.size(), 3u);
    EXPECT_EQ(m_messages[0].text,
              QStringLiteral("The text is not taken: it has 4 characters, and the field has room for 2."));
    EXPECT_EQ(m_messages[1].text, refusal);
    EXPECT_EQ(m_messages[2].text, refusal);
    EXPECT_EQ(m_messages[2].kind, TQelMessageKind::mkWarning);

    QGuiApplication::clipboard()->setText(QString(40000, QLatin1Char('1')));
    number->setFocus(Qt::TabFocusReason);
    number->selectAll();
    QTest::keyClick(number, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(number->text(), "0.00") << "without a limit of its own, a field holds what its edit holds";
    settle();
    ASSERT_EQ(m_messages.size(), 4u);
    EXPECT_EQ(m_messages[3].text,
              QStringLiteral("The text is not taken: it has 40000 characters, and the field has room for 32767."));
}

TEST_F(FieldInputTest, ADropIsAPaste)
{
    m_window.show();
    plain->SetNull(true);
    EXPECT_TRUE(drop(plain, "abc"));
    EXPECT_FALSE(plain->Null());
    EXPECT_EQ(plain->text(), "abc");
    EXPECT_TRUE(drop(plain, "de"));
    EXPECT_EQ(plain->text(), "abcde");
    EXPECT_TRUE(plain->isModified());

    number->SetNull(true);
    EXPECT_TRUE(drop(number, "12abc"));
    EXPECT_FALSE(number->Null());
    EXPECT_EQ(number->text(), "12abc") << "pasted text is not filtered";
}

TEST_F(FieldInputTest, AReadOnlyFieldRefusesADrop)
{
    m_window.show();
    number->SetReadOnly(true);
    EXPECT_FALSE(drop(number, "5"));
    EXPECT_EQ(number->text(), "0.00");
}

// A dialog whose Enter means OK and Escape means Cancel, whichever field has the focus.
class FieldInDialogTest : public OffscreenTest {
protected:
    FieldInDialogTest() : m_separators(',', '.')
    {
        dialog.setLayout(new QVBoxLayout);
        field = new TQelFloatEdit(&dialog);
        auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
        auto* cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
        for (QWidget* widget : {static_cast<QWidget*>(field), static_cast<QWidget*>(ok), static_cast<QWidget*>(cancel)})
            dialog.layout()->addWidget(widget);
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        field->setFocus();
    }

    ~FieldInDialogTest() override { DefaultEnterAsTab = DefaultESCAsUndo = true; }

    void expectClosedWith(QDialog::DialogCode result)
    {
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), result);
    }

    SeparatorScope m_separators;
    QDialog dialog;
    TQelFloatEdit* field;
};

TEST_F(FieldInDialogTest, EnterReachesTheDefaultButtonWhenItDoesNotMoveTheFocus)
{
    DefaultEnterAsTab = false;
    QTest::keyClicks(field, "5");
    QTest::keyClick(field, Qt::Key_Return);
    expectClosedWith(QDialog::Accepted);
}

TEST_F(FieldInDialogTest, EscapeUndoesFirstAndThenCancels)
{
    field->selectAll();
    QTest::keyClicks(field, "5");
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(field->text(), "0.0000");
    QTest::keyClick(field, Qt::Key_Escape);
    expectClosedWith(QDialog::Rejected);
}

TEST_F(FieldInDialogTest, EscapeCancelsAtOnceWithoutUndo)
{
    DefaultESCAsUndo = false;
    QTest::keyClicks(field, "5");
    QTest::keyClick(field, Qt::Key_Escape);
    expectClosedWith(QDialog::Rejected);
}

}  // namespace
}  // namespace pelbrook
