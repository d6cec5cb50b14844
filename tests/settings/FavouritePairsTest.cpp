// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "settings/FavouritePairs.h"

#include "settings/ShellSettings.h"
#include "tests/settings/SettingsFixture.h"

#include <gtest/gtest.h>

namespace pelbrook {
namespace {

// Pairs come back in the order of their numbers, not their order in the file. A pair needs exactly
// three numeric codes, and blanks around the codes are allowed. Pair 51 is not read, and other
// keys are ignored.
TEST(FavouritePairs, ReadTolerantlyInOrder)
{
    const IniText ini("[Favourites]\n"
                      "Pair 2=4,1,2\n"
                      "Pair 1=1,8,0\n"
                      "Pair 3=1,8\n"      // too few codes
                      "Pair 4=1,8,0,5\n"  // too many
                      "Pair 5=a,b,c\n"
                      "Pair 6= 2 , 3 , 4 \n"
                      "Pair 51=1,1,1\n"  // past the last number read
                      "Note=kept\n");
    const std::vector<FavouritePair> expected{{1, 8, 0}, {4, 1, 2}, {2, 3, 4}};
    EXPECT_EQ(ReadFavourites(ini), expected);
}

TEST(FavouritePairs, WritingRemovesNumbersPastTheListAndKeepsOtherKeys)
{
    IniText ini("[Favourites]\nPair 1=1,8,0\nPair 2=4,1,2\nPair 3=3,3,3\nNote=kept\n");
    // Writing a one-pair list puts it at number 1 and deletes the Pair 2 and Pair 3 keys left over
    // from the longer list, while the Note key stays.
    WriteFavourites(ini, {{16, 2, 3}});
    EXPECT_EQ(ini.Text(), "[Favourites]\nPair 1=16,2,3\nNote=kept\n");
}

TEST(FavouritePairs, SavedInTheSameReplacementAsTheSettings)
{
    ScratchFolder folder;
    SettingsPlaces places;
    const SettingsFile file(folder.file("user.cfg"));
    writeWhole(file.Path(), "[Unknown]\nx=1\n");
    // The callback writes the favourites into the same text that SaveSettings writes out, so an
    // unknown section survives next to them.
    SaveSettings(file, places.homes, "200,0,1,1,1,2,2", nullptr, [](IniText& ini) {
        WriteFavourites(ini, {{1, 8, 0}});
    });
    const std::string text = readWhole(file.Path());
    EXPECT_NE(text.find("[Unknown]\nx=1\n"), std::string::npos) << text;
    EXPECT_EQ(ReadFavourites(file.Read()), (std::vector<FavouritePair>{{1, 8, 0}}));
}

}  // namespace
}  // namespace pelbrook
