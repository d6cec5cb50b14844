// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include <stdexcept>
#include <string>

namespace pelbrook {

// The floating-point error class: refused conversions and calculator errors.
class EMathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};

// A typed number too small for the type, which would otherwise read as zero.
class EUnderflow : public EMathError {
public:
    EUnderflow() : EMathError("Floating point underflow") {}
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

}  // namespace pelbrook
