// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include <cstdint>  // before the header, which declares its intmax_t functions only then

// Every MPFR function is called through the table below, never through the header's macros.
#define MPFR_USE_NO_MACRO
#include <mpfr.h>

namespace pelbrook {

// The MPFR functions the program calls, without their "mpfr_" prefix. MPFR (and GMP below it)
// is opened on the first call that needs it, so a run that needs none of them never loads it.
// clang-format off
#define PELBROOK_MPFR_FUNCTIONS(X)                                                                  \
    X(init2) X(clear) X(set) X(set_ld) X(get_ld) X(get_sj) X(get_str) X(free_str)                 \
    X(get_emin) X(get_emax) X(set_emin) X(set_emax) X(subnormalize) X(check_range) X(can_round)   \
    X(number_p) X(zero_p) X(sgn) X(round) X(sub) X(mul_si) X(div_si) X(ui_div)                    \
    X(log) X(log2) X(log10) X(exp) X(exp2) X(pow) X(pow_si) X(rootn_si)                           \
    X(sin) X(cos) X(tan) X(asin) X(acos) X(atan) X(atan2) X(sinu) X(cosu) X(tanu)                 \
    X(sinh) X(cosh) X(tanh) X(asinh) X(acosh) X(atanh) X(gamma) X(lgamma)
// clang-format on

struct MpfrFunctions {
#define PELBROOK_MPFR_MEMBER(name) decltype(&::mpfr_##name) name;
    PELBROOK_MPFR_FUNCTIONS(PELBROOK_MPFR_MEMBER)
#undef PELBROOK_MPFR_MEMBER
};

// The system's MPFR, loaded at the first call; throws EMathError saying why when it cannot be
// loaded.
const MpfrFunctions& Mpfr();

// The functions of the library with the given soname, loaded now; throws as Mpfr() does.
MpfrFunctions LoadMpfr(const char* soname);

}  // namespace pelbrook
