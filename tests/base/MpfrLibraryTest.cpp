// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "base/MpfrLibrary.h"

#include "base/MathError.h"

#include <gtest/gtest.h>

#include <string>

namespace pelbrook {
namespace {

TEST(MpfrLibraryTest, EveryFunctionOfTheSystemLibraryIsFound)
{
    // Mpfr() hands back a table of function pointers; the macro expands PELBROOK_MPFR_FUNCTIONS
    // into one EXPECT_NE per listed member and streams the member's name, so a failure names the
    // function that was not found.
    const MpfrFunctions& mpfr = Mpfr();
#define PELBROOK_MPFR_FOUND(name) EXPECT_NE(mpfr.name, nullptr) << #name;
    PELBROOK_MPFR_FUNCTIONS(PELBROOK_MPFR_FOUND)
#undef PELBROOK_MPFR_FOUND
}

TEST(MpfrLibraryTest, FunctionsLoadedComputeThroughTheLibrary)
{
    const MpfrFunctions& mpfr = Mpfr();
    mpfr_t value;
    // 64 bits of precision holds the long double 2.5 exactly, so the only rounding here is
    // mpfr.round's, and 2.5 must come out as 3.
    mpfr.init2(value, 64);
    mpfr.set_ld(value, 2.5L, MPFR_RNDN);
    mpfr.round(value, value);  // halves away from zero
    EXPECT_EQ(mpfr.get_sj(value, MPFR_RNDN), 3);
    mpfr.clear(value);
}

TEST(MpfrLibraryTest, ALibraryThatCannotBeLoadedIsRefusedByName)
{
    try {
        // A name that cannot be opened must throw EMathError, and its message must carry both the
        // library name and the words "cannot be loaded".
        LoadMpfr("libpelbrook-absent.so.0");
        FAIL() << "loaded a library that does not exist";
    } catch (const EMathError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("MPFR library libpelbrook-absent.so.0"), std::string::npos) << message;
        EXPECT_NE(message.find("cannot be loaded"), std::string::npos) << message;
    }
}

TEST(MpfrLibraryTest, ALibraryWithoutTheFunctionsIsRefusedNamingTheFirstMissing)
{
    try {
        // libm opens but has no MPFR symbols; the message must name mpfr_init2, so init2 has to be
        // looked up before any other function libm also lacks.
        LoadMpfr("libm.so.6");
        FAIL() << "took the mathematics library for MPFR";
    } catch (const EMathError& error) {
        EXPECT_NE(std::string(error.what()).find("it has no function mpfr_init2"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace pelbrook
