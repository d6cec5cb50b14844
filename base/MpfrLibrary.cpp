// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "base/MpfrLibrary.h"

#include "base/MathError.h"

#include <dlfcn.h>
#include <string>

namespace pelbrook {

namespace {

// The library Debian's libmpfr6 installs, and the one the header was written for.
constexpr const char* MpfrSoname = "libmpfr.so.6";

// A name as the library exports it, the argument expanded first: the header renames some
// functions (mpfr_get_sj).
#define PELBROOK_MPFR_TEXT(symbol) #symbol
#define PELBROOK_MPFR_EXPANDED(symbol) PELBROOK_MPFR_TEXT(symbol)
#define PELBROOK_MPFR_SYMBOL(name) PELBROOK_MPFR_EXPANDED(mpfr_##name)

// A calculation that needs the library is refused, as any other the program cannot carry out.
[[noreturn]] void refuse(const char* soname, const std::string& reason)
{
    throw EMathError(std::string("The correctly rounded functions need the MPFR library ") + soname
                     + ", which cannot be loaded: " + reason);
}

void* symbol(void* library, const char* soname, const char* name)
{
    void* address = ::dlsym(library, name);
    if (!address)
        refuse(soname, std::string("it has no function ") + name);
    return address;
}

}  // namespace

MpfrFunctions LoadMpfr(const char* soname)
{
    // Kept open once every function is found: they serve until the program ends.
    void* library = ::dlopen(soname, RTLD_LAZY | RTLD_LOCAL);
    if (!library)
        refuse(soname, ::dlerror());
    MpfrFunctions functions{};
    try {
#define PELBROOK_MPFR_RESOLVE(name)                                                                                    \
    functions.name = reinterpret_cast<decltype(functions.name)>(symbol(library, soname, PELBROOK_MPFR_SYMBOL(name)));
        PELBROOK_MPFR_FUNCTIONS(PELBROOK_MPFR_RESOLVE)
#undef PELBROOK_MPFR_RESOLVE
    } catch (const EMathError&) {
        ::dlclose(library);
        throw;
    }
    return functions;
}

const MpfrFunctions& Mpfr()
{
    static const MpfrFunctions functions = LoadMpfr(MpfrSoname);
    return functions;
}

}  // namespace pelbrook
