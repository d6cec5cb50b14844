// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "settings/ConfigLocation.h"
#include "settings/WindowPlacement.h"
#include "tests/settings/SettingsFixture.h"

#include <gtest/gtest.h>

#include <limits>

#include <cstdlib>
#include <optional>

namespace pelbrook {
namespace {

namespace fs = std::filesystem;

TEST(ConfigName, UnsafeLoginNamesStayInTheFolder)
{
    const struct {
        const char* name;
        std::string login;
        const char* expected;
    } cases[] = {
        {"ordinary", "ada", "ada"},
        {"dots inside are fine", "ada.l", "ada.l"},
        {"slash", "../../etc/x", ".._.._etc_x"},
        {"parent folder", "..", "__"},
        {"current folder", ".", "_"},
        {"backslash", "a\\b", "a_b"},
        {"control characters", std::string("a\nb\x7f", 4), "a_b_"},
        {"no login name", "", "(Unknown)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SafeConfigName(c.login), c.expected) << c.name;
    // A 300-character name is cut to 200 characters.
    EXPECT_EQ(SafeConfigName(std::string(300, 'x')).size(), 200u);
}

TEST(ConfigLocation, FolderUnderTheBaseIsCreated)
{
    ScratchFolder scratch;
    // The base has no trailing slash here, and one is added before the program's subfolder. The
    // subfolder is created, and the file takes the login's name plus .cfg.
    const ConfigLocation location = FixConfigLocation(scratch.path().string(), "/opt/pelbrook", "ada");
    EXPECT_EQ(location.folder, scratch.path().string() + "/Pelbrook/");
    EXPECT_EQ(location.path(), scratch.path().string() + "/Pelbrook/ada.cfg");
    EXPECT_TRUE(fs::is_directory(location.folder));
}

// A new account has no ~/.config yet; without it every save at exit would fail.
TEST(ConfigLocation, MissingBaseFolderIsCreatedForTheUserAlone)
{
    ScratchFolder scratch;
    // The base ends in a slash, and none of its folders exist yet. All are created, and the base
    // itself is left readable, writable and searchable by its owner only.
    const std::string base = scratch.path().string() + "/home/ada/.config/";
    const ConfigLocation location = FixConfigLocation(base, "/opt/pelbrook", "ada");
    EXPECT_EQ(location.folder, base + "Pelbrook/");
    ASSERT_TRUE(fs::is_directory(location.folder));
    EXPECT_EQ(fs::status(base).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST(ConfigLocation, NoBaseMeansBesideTheExecutable)
{
    // With an empty base the file lies directly in the second argument's folder, with no
    // subfolder.
    const ConfigLocation location = FixConfigLocation("", "/opt/pelbrook", "ada");
    EXPECT_EQ(location.path(), "/opt/pelbrook/ada.cfg");
}

// Restores one environment variable when the test ends.
class EnvironmentValue {
public:
    // Saves the current value, if there is one, so the destructor can put it back.
    explicit EnvironmentValue(const char* name) : m_name(name)
    {
        if (const char* value = std::getenv(name))
            m_saved = value;
    }
    ~EnvironmentValue()
    {
        // Restores the saved value, or unsets a variable that was unset before, so a test's
        // changes don't reach later tests.
        if (m_saved)
            ::setenv(m_name, m_saved->c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    // The pointer is kept as given, not copied, so the name must outlive the object; the tests
    // pass string literals.
    const char* m_name;
    std::optional<std::string> m_saved;
};

TEST(ConfigLocation, BaseFollowsTheDesktopConventions)
{
    EnvironmentValue xdg("XDG_CONFIG_HOME");
    EnvironmentValue home("HOME");
    ::setenv("HOME", "/home/ada", 1);
    ::setenv("XDG_CONFIG_HOME", "/tmp/conf", 1);
    // An absolute XDG_CONFIG_HOME is used with a slash added. A relative one is treated like an
    // unset one, which gives HOME plus /.config/.
    EXPECT_EQ(UserConfigBase(), "/tmp/conf/");
    ::setenv("XDG_CONFIG_HOME", "relative/conf", 1);
    EXPECT_EQ(UserConfigBase(), "/home/ada/.config/") << "a relative XDG_CONFIG_HOME is ignored";
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(UserConfigBase(), "/home/ada/.config/");
}

TEST(ConfigLocation, LoginNameComesFromThePasswordDatabase)
{
    EnvironmentValue user("USER");
    ::setenv("USER", "someone-else", 1);
    // USER is first set to a false name, so a non-empty result that differs from it can't have
    // come from USER.
    EXPECT_FALSE(LoginName().empty());
    EXPECT_NE(LoginName(), "someone-else");
}

TEST(WindowPlacement, Texts)
{
    // A placement text is exactly seven comma-separated integers, with no blanks and no empty
    // fields, and 200 first. Two integers follow, then the left, top, right and bottom edges. A
    // right edge equal to the left one is refused.
    const struct {
        const char* name;
        const char* text;
        std::optional<WindowPlacement> expected;
    } cases[] = {
        {"normal", "200,0,1,10,20,720,420", WindowPlacement{0, 1, {10, 20, 720, 420}}},
        {"maximised, negative edges", "200,2,3,-8,-8,702,392", WindowPlacement{2, 3, {-8, -8, 702, 392}}},
        {"six fields", "200,0,1,10,20,720", std::nullopt},
        {"eight fields", "200,0,1,10,20,720,420,5", std::nullopt},
        {"other marker", "201,0,1,10,20,720,420", std::nullopt},
        {"blank inside", "200, 0,1,10,20,720,420", std::nullopt},
        {"empty field", "200,,1,10,20,720,420", std::nullopt},
        {"empty rectangle", "200,0,1,10,20,10,420", std::nullopt},
        {"empty text", "", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParsePlacement(c.text), c.expected) << c.name;
    EXPECT_EQ(FormatPlacement({2, 3, {-8, -8, 702, 392}}), "200,2,3,-8,-8,702,392");
}

TEST(WindowPlacement, MovesOntoTheDesktopKeepingASizeThatFits)
{
    const PlacementRect desktop{0, 0, 1280, 1024};
    // When the size fits, only the position changes. 1900 to 2610 is 710 wide, so it is moved to
    // end at the right edge, 1280, and start at 570. The other rows move down to the top-left
    // corner or up to the bottom edge the same way.
    EXPECT_EQ(MoveOntoDesktop({1900, 100, 2610, 500}, desktop), (PlacementRect{570, 100, 1280, 500}))
        << "stored beyond the right edge (a monitor removed since)";
    EXPECT_EQ(MoveOntoDesktop({-300, -50, 410, 350}, desktop), (PlacementRect{0, 0, 710, 400}));
    EXPECT_EQ(MoveOntoDesktop({100, 900, 810, 1300}, desktop), (PlacementRect{100, 624, 810, 1024}));
}

// A size the desktop cannot hold would make a window that takes the machine's memory;
// edges far apart must not overflow on the way.
TEST(WindowPlacement, ASizeLargerThanTheDesktopIsCutToIt)
{
    constexpr int Low = std::numeric_limits<int>::min();
    constexpr int High = std::numeric_limits<int>::max();
    const PlacementRect desktop{-1280, 0, 1280, 1024};
    // A width or height beyond the desktop's becomes the desktop's. Edges at the int limits are
    // subtracted without overflow, so a window spanning Low to High is cut to the desktop's 2560,
    // and a fitting 710 at the far right lands at 570 to 1280.
    const struct {
        const char* name;
        PlacementRect stored;
        PlacementRect expected;
    } cases[] = {
        {"wider than the desktop", {0, 0, 3000, 400}, {-1280, 0, 1280, 400}},
        {"40000 square", {0, 0, 40000, 40000}, {-1280, 0, 1280, 1024}},
        {"99999999 square", {5, 5, 99999999, 99999999}, {-1280, 0, 1280, 1024}},
        {"the whole int range wide", {Low, 0, High, 400}, {-1280, 0, 1280, 400}},
        {"the whole int range high", {10, Low, 720, High}, {10, 0, 720, 1024}},
        {"far right, fitting size", {High - 710, 0, High, 400}, {570, 0, 1280, 400}},
        {"far left, fitting size", {Low, Low, Low + 710, Low + 400}, {-1280, 0, -570, 400}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MoveOntoDesktop(c.stored, desktop), c.expected) << c.name;
    // The full int range parses, and width() gives 2147483647 - (-2147483648) = 4294967295, which
    // needs a wider type than int.
    const std::optional<WindowPlacement> widest = ParsePlacement("200,0,1,-2147483648,0,2147483647,400");
    ASSERT_TRUE(widest.has_value()) << "a rectangle as wide as the int range is still a rectangle";
    EXPECT_EQ(widest->normal.width(), 4294967295LL);
}

TEST(WindowPlacement, CentredWithIntegerDivision)
{
    // Integer division drops the half: (1281 - 710) / 2 = 285 and (1024 - 401) / 2 = 311. The
    // second desktop starts at 1280, so its left edge is 1280 + 285 = 1565 and its top (1024 -
    // 400) / 2 = 312.
    EXPECT_EQ(CentredOn({0, 0, 1281, 1024}, 710, 401), (PlacementRect{285, 311, 995, 712}));
    EXPECT_EQ(CentredOn({1280, 0, 2560, 1024}, 710, 400), (PlacementRect{1565, 312, 2275, 712}));
}

}  // namespace
}  // namespace pelbrook
