// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "tests/settings/SaveLoopVariants.h"
#include "tests/settings/SettingsFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

namespace pelbrook {
namespace {

// Kills a process that saves in a loop at random moments: the file must always be whole,
// the seed the loop started from or one of the two texts it writes.
TEST(SaveUnderKill, FileIsAlwaysWhole)
{
    ScratchFolder folder;
    const std::string seed = loopSeedText();
    std::string expected[2];
    for (int variant = 0; variant < 2; ++variant) {
        const std::string path = folder.file("expected" + std::to_string(variant) + ".cfg");
        writeWhole(path, seed);
        SettingsPlaces places;
        applyLoopVariant(places.homes, variant);
        SaveSettings(SettingsFile(path), places.homes, LoopPlacement);
        expected[variant] = readWhole(path);
    }

    const std::string path = folder.file("user.cfg");
    writeWhole(path, seed);
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> pause(0, 40000);
    int savedTexts = 0;
    for (int kill = 0; kill < 100; ++kill) {
        char* const argv[] = {const_cast<char*>(SETTINGS_SAVE_LOOP), const_cast<char*>(path.c_str()), nullptr};
        pid_t child = 0;
        ASSERT_EQ(::posix_spawn(&child, SETTINGS_SAVE_LOOP, nullptr, nullptr, argv, environ), 0);
        std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the loop ended by itself at kill " << kill;

        const std::string text = readWhole(path);
        const bool whole = text == seed || text == expected[0] || text == expected[1];
        ASSERT_TRUE(whole) << "torn file after kill " << kill << ", " << text.size() << " bytes";
        savedTexts += text != seed;
    }
    EXPECT_GT(savedTexts, 0) << "no kill came after a save: the test proved nothing";
}

}  // namespace
}  // namespace pelbrook
