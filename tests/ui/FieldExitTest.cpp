// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "tests/ui/UiTestSupport.h"

#include "base/MathError.h"
#include "ui/QelkitLabel.h"
#include "ui/QelkitNumEdit.h"
#include "ui/QelkitSpinEdit.h"

#include <QEnterEvent>
#include <QToolButton>

#include <functional>

namespace pelbrook {
namespace {

// Two fields that accept 1 to 10 and count their enters and exits.
class BoundsFocusTest : public FieldWindowTest {
protected:
    BoundsFocusTest()
    {
        for (int i = 0; i < 2; ++i) {
            fields[i] = add<TQelFloatEdit>();
            fields[i]->SetBoundLower(1.0L);
            fields[i]->SetBoundUpper(10.0L);
            fields[i]->SetBoundsEnabled(true);
            fields[i]->ColorSet().SetShowFocus(true);
            fields[i]->OnEnter = [this, i](QObject*) { ++enters[i]; };
            fields[i]->OnExit = [this, i](QObject*) { ++exits[i]; };
        }
    }

    // Types a value below the limit into the first field and leaves it as the action does.
    template <class Leave>
    void leaveABadValue(Leave leave)
    {
        showAndFocus(a);
        retype(a, "0.5");
        leave();
        settleLonger();
    }

    // Types the text over the whole content of the focused field.
    void retype(TQelFloatEdit* field, const char* text)
    {
        field->selectAll();
        QTest::keyClicks(field, text);
    }

    // Lets deferred work run for a while, long enough for focus ping-pong to show.
    static void settleLonger() { QTest::qWait(100); }

    const QColor focusColour{255, 255, 128};
    TQelFloatEdit* fields[2] = {};
    TQelFloatEdit* const& a = fields[0];
    TQelFloatEdit* const& b = fields[1];
    int enters[2] = {};
    int exits[2] = {};
};

TEST_F(BoundsFocusTest, ClickingAwayFromABadValueLeavesOneFieldFocusedAndOneBox)
{
    leaveABadValue([this] { QTest::mouseClick(b, Qt::LeftButton); });
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].text, "Your entered Value is below the acceptable limit of 1.0000");
    EXPECT_TRUE(a->hasFocus());
    EXPECT_TRUE(a->Focused());
    EXPECT_FALSE(b->Focused());
    EXPECT_EQ(enters[1], 0);
    EXPECT_EQ(exits[1], 0);
    EXPECT_EQ(a->palette().color(QPalette::Base), focusColour);
    EXPECT_NE(b->palette().color(QPalette::Base), focusColour) << "only one field shows the focus colour";
}

TEST_F(BoundsFocusTest, TwoBadFieldsShowOneBoxPerUserAction)
{
    leaveABadValue([this] { QTest::keyClick(a, Qt::Key_Tab); });
    EXPECT_EQ(m_messages.size(), 1u);
    EXPECT_TRUE(a->hasFocus());

    retype(a, "5");
    QTest::keyClick(a, Qt::Key_Tab);
    settleLonger();
    EXPECT_EQ(m_messages.size(), 1u);
    EXPECT_TRUE(b->hasFocus());
    EXPECT_EQ(enters[1], 1);

    QTest::keyClick(b, Qt::Key_Tab);
    settleLonger();
    EXPECT_EQ(m_messages.size(), 2u) << "b holds 0, below its limit";
    EXPECT_TRUE(b->hasFocus());
    EXPECT_FALSE(a->Focused());
    EXPECT_EQ(enters[0] - exits[0], 0) << "a was left once for each entry";
}

// Every kind of handler a window assigns may throw; the error box shows and the program goes on.
// The rows below reach into it, so it keeps nothing to itself.
class ThrowingHandlerTest : public FieldWindowTest {
public:
    ThrowingHandlerTest()
    {
        label = new TQelkitLabel(QStringLiteral("&Value"), &m_window);
        field = add<TQelFloatEdit>();
        next = add<TQelFloatEdit>();
        spin = add<TQelPosSpinEdit>();
        label->SetAttachToControl(field);
    }

    // What a person does to raise the event.
    void typeDigit() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_5); }
    void leave() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
    static void hover(QWidget* widget)
    {
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(widget, &enter);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(widget, &leave);
    }

    TQelkitLabel* label;
    TQelFloatEdit* field;
    TQelPosSpinEdit* spin;
    TQelFloatEdit* next;
};

[[noreturn]] void fail()
{
    throw EOverflow();
}
void failNotify(QObject*)
{
    fail();
}
void failKey(QObject*, int&, Qt::KeyboardModifiers)
{
    fail();
}

struct HandlerCase {
    const char* name;
    std::function<void(ThrowingHandlerTest&)> hook;
    std::function<void(ThrowingHandlerTest&)> act;
};

class ThrowingHandlerCaseTest : public ThrowingHandlerTest, public ::testing::WithParamInterface<HandlerCase> {};

TEST_P(ThrowingHandlerCaseTest, ShowsTheErrorBoxAndTheProgramGoesOn)
{
    GetParam().hook(*this);
    showAndFocus(field);
    field->selectAll();
    GetParam().act(*this);
    settle();
    ASSERT_GE(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].text, "Floating point overflow.");
    EXPECT_EQ(m_messages[0].kind, TQelMessageKind::mkError);

    // The window still answers the keyboard.
    next->setFocus();
    next->selectAll();
    QTest::keyClicks(next, "42");
    EXPECT_EQ(next->AsFloat(), 42.0L);
}

using T = ThrowingHandlerTest;

const HandlerCase HandlerCases[] = {
    {"Enter", [](T& t) { t.next->OnEnter = failNotify; }, [](T& t) { t.leave(); }},
    {"Exit", [](T& t) { t.field->OnExit = failNotify; }, [](T& t) { t.leave(); }},
    {"ExitStart", [](T& t) { t.field->OnExitStart = [](QObject*, QString&, bool&) { fail(); }; },
     [](T& t) { t.leave(); }},
    {"Change", [](T& t) { t.field->OnChange = failNotify; }, [](T& t) { t.typeDigit(); }},
    {"KeyDown", [](T& t) { t.field->OnKeyDown = failKey; }, [](T& t) { t.typeDigit(); }},
    {"KeyUp", [](T& t) { t.field->OnKeyUp = failKey; }, [](T& t) { t.typeDigit(); }},
    {"KeyPress", [](T& t) { t.field->OnKeyPress = [](QObject*, QChar&) { fail(); }; }, [](T& t) { t.typeDigit(); }},
    {"Convert", [](T& t) { t.field->OnConvert = [](QObject*, const QString&, Extended&) { fail(); }; },
     [](T& t) { t.typeDigit(); }},
    {"Null", [](T& t) { t.field->OnNull = failNotify; },
     [](T& t) { QTest::keyClick(t.field, Qt::Key_N, Qt::ControlModifier); }},
    {"NullChange", [](T& t) { t.field->OnNullChange = failNotify; },
     [](T& t) { QTest::keyClick(t.field, Qt::Key_N, Qt::ControlModifier); }},
    {"SignChange", [](T& t) { t.field->OnSignChange = failNotify; }, [](T& t) { t.typeDigit(); }},
    {"BoundsError",
     [](T& t) {
         t.field->SetBoundsEnabled(true);
         t.field->OnBoundsError = [](QObject*, const QString&, TQelBoundsValidationtype) { fail(); };
     },
     [](T& t) {
         t.typeDigit();
         t.leave();
     }},
    {"SpecialColor",
     [](T& t) {
         t.next->ColorSet().SetSpecialColorType(TQelSpecialColorType::escEvent);
         t.next->OnSpecialColor = [](TQelUICtrlClient&, bool&) { fail(); };
     },
     [](T& t) { t.leave(); }},
    {"FieldMouseEnter", [](T& t) { t.field->OnMouseEnter = failNotify; }, [](T& t) { T::hover(t.field); }},
    {"FieldMouseExit", [](T& t) { t.field->OnMouseExit = failNotify; }, [](T& t) { T::hover(t.field); }},
    {"LabelMouseEnter", [](T& t) { t.label->OnMouseEnter = failNotify; }, [](T& t) { T::hover(t.label); }},
    {"LabelMouseExit", [](T& t) { t.label->OnMouseExit = failNotify; }, [](T& t) { T::hover(t.label); }},
    {"SpinEnter", [](T& t) { t.spin->OnEnter = failNotify; }, [](T& t) { t.spin->setFocus(); }},
    {"SpinChange", [](T& t) { t.spin->OnChange = failNotify; },
     [](T& t) {
         t.spin->setFocus();
         t.typeDigit();
     }},
    {"SpinUpClick", [](T& t) { t.spin->OnUpClick = failNotify; },
     [](T& t) {
         for (auto* button : t.spin->findChildren<QToolButton*>())
             if (button->accessibleName() == QLatin1String("Increase"))
                 QTest::mouseClick(button, Qt::LeftButton);
     }},
};

INSTANTIATE_TEST_SUITE_P(Handlers, ThrowingHandlerCaseTest, ::testing::ValuesIn(HandlerCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pelbrook
