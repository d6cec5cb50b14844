// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "tests/ui/UiTestSupport.h"

#include "base/MathError.h"

namespace pelbrook {
namespace {

struct FullStopCase {
    const char* name;
    const char* message;
    const char* shown;
};

class ErrorBoxTextTest : public ::testing::TestWithParam<FullStopCase> {};

TEST_P(ErrorBoxTextTest, FullStopFollowsAMessageEndingAfterTheFullStop)
{
    // The case names say what the message ends with: a letter or digit gains a full stop, while a
    // full stop, an exclamation mark, a closing bracket or an empty message is shown unchanged.
    EXPECT_EQ(errorBoxText(QString::fromLatin1(GetParam().message)), QString::fromLatin1(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(
    Endings, ErrorBoxTextTest,
    ::testing::Values(FullStopCase{"Letter", "Floating point overflow", "Floating point overflow."},
                      FullStopCase{"Digit", "limit of 18", "limit of 18."}, FullStopCase{"FullStop", "Done.", "Done."},
                      FullStopCase{"ExclamationMark", "Your entered Value is not acceptable!",
                                   "Your entered Value is not acceptable!"},
                      FullStopCase{"Bracket", "(none)", "(none)"}, FullStopCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

class GuardedHandlerTest : public FieldWindowTest {};

TEST_F(GuardedHandlerTest, AnErrorIsShownUnderTheApplicationTitleAndGoesNoFurther)
{
    // runGuarded reports false when its body throws, and the error box is held back until settle
    // lets queued events run.
    EXPECT_FALSE(runGuarded([] { throw EOverflow(); }));
    EXPECT_TRUE(m_messages.empty()) << "the box waits until the event is over";
    settle();
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].kind, TQelMessageKind::mkError);
    // The box carries the application's title, and the exception's text with the full stop added.
    EXPECT_EQ(m_messages[0].title, "Pelbrook - Unit Conversion Utility");
    EXPECT_EQ(m_messages[0].text, "Floating point overflow.");
    // A body that returns normally reports true and adds no message.
    EXPECT_TRUE(runGuarded([] {}));
    settle();
    EXPECT_EQ(m_messages.size(), 1u);
}

}  // namespace
}  // namespace pelbrook
