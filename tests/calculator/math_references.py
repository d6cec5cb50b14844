#!/usr/bin/env python3
# Prints the reference rows of QelkitMathTest.cpp: each routine's result at 300 bits,
# rounded to the nearest 80-bit value and written as a hex-float literal. Arguments are
# decimal literals, rounded to 80 bits here as the compiler rounds them.
# Run: python3 tests/calculator/math_references.py   (needs mpmath)
from mpmath import mp, mpf, gamma, loggamma, log, log10, sin, cos, tan, asin, acos
from mpmath import sinh, cosh, tanh, asinh, acosh, atanh, pi, power, nint

mp.prec = 300


def to80(v):
    smallest = mpf(2) ** -16445  # the denormal step of the 80-bit format
    if v != 0 and abs(v) < mpf(2) ** -16382:
        return nint(v / smallest) * smallest
    with mp.workprec(64):
        return +v


def arg(text):
    return to80(mpf(text))


def hexl(v):
    v = to80(v)
    if v == 0:
        return "0.0L"
    sign = "-" if v < 0 else ""
    mantissa, exponent = mp.frexp(abs(v))
    digits = format(int(mp.ldexp(mantissa, 64)), "016x")
    fraction = digits[1:].rstrip("0")
    return f"{sign}0x{digits[0]}{'.' + fraction if fraction else ''}p{int(exponent) - 4}L"


degree, grad = pi / 180, pi / 200


def ln_gamma(x):
    if x < 0 and gamma(x) < 0:
        raise ValueError(f"gamma({x}) is negative: the routine refuses it")
    return loggamma(x).real

# (group, C++ call with {} for the arguments, reference function, argument texts)
TABLES = {
    "gamma": ("XGamma({})", gamma, ["0.5", "1.5", "2.5", "3.7", "10.1", "20.5", "33.3", "100.25",
                                    "170.5", "1000.5", "1754.5", "1e-10", "1e-100", "1e-400", "-0.5", "-1.5",
                                    "-2.5", "-20.2", "-100.5", "-170.7"]),
    "gamma next to a pole": ("XGamma({})", gamma, ["-9.999999999999999", "-10.000000000000001",
                                                   "-1.0000000000000000002", "-2.9999999999999999996",
                                                   "-0.0000000000000000001", "-25.000000000001"]),
    "ln gamma": ("XLnGamma({})", ln_gamma,
                 ["0.5", "0.9999999999", "1.0000000001", "1.5", "1.9999999999", "2.0000000001", "3.7",
                  "10.1", "1000.5", "1e6", "1e300", "1e4000", "1e-300", "1e-400", "-1.5", "-3.5", "-101.5"]),
    "power": ("XtoY({})", power, [("1.0000001", "1000000000"), ("10", "100.5"), ("2", "0.5"),
                                  ("3.7", "-12.25"), ("0.5", "1000.75"), ("1e-400", "0.5"),
                                  ("123456.789", "200.125"), ("1.5", "-27"), ("-1.5", "27"),
                                  ("0.999999999", "-1e12"), ("7", "3000.3"), ("1e300", "-15.5")]),
    "ten to the power": ("XtoY(10, {})", lambda x: power(10, x),
                         ["100.5", "-0.5", "0.30102999566398119521", "-2", "-3", "-20", "4900.1",
                          "-4900.1", "1e-10", "3.5"]),
    "root": ("XRoot({})", lambda x, y: power(x, 1 / y),
             [("2", "2"), ("10", "3"), ("1e4000", "3"), ("1e-4000", "7"), ("123456.789", "2.5"),
              ("5", "0.3"), ("1e100", "-4"), ("2", "1000.5"), ("1e4900", "1.5")]),
    "log10": ("XLog10({})", log10, ["1.05", "0.95", "1.0000000001", "2", "1e-400", "1e-4940", "1e4900",
                                    "0.001", "12345.6789", "0.1"]),
    "log2": ("XLog2({})", lambda x: log(x, 2), ["1.05", "0.95", "1.0000000001", "10", "1e-400",
                                               "1e-4940", "1e4900", "0.001", "12345.6789"]),
    "arcsin": ("XArcSin({})", asin, ["0.99999999999999999", "-0.99999999999999999", "0.9999999999",
                                     "0.5", "-0.3", "1e-20", "1e-330", "0.7071067811865475244"]),
    "arccos": ("XArcCos({})", acos, ["0.99999999999999999", "-0.99999999999999999", "0.9999999999",
                                     "0.5", "-0.3", "1e-20", "0.7071067811865475244"]),
    "hyperbolic": (None, None, []),
    "degrees": (None, None, []),
}

HYPERBOLIC = [("XSinh({})", sinh, ["1e-10", "1e-25", "-3e-7", "0.5", "20", "-11000"]),
              ("XCosh({})", cosh, ["1e-10", "0.5", "-20", "11000"]),
              ("XTanh({})", tanh, ["1e-10", "1e-25", "-3e-7", "0.5", "20"]),
              ("XArSinh({})", asinh, ["1e-10", "1e-25", "-3e-7", "0.5", "1e2500", "-1e10"]),
              ("XArCosh({})", acosh, ["1.0000000001", "1.5", "1e10", "1e4900"]),
              ("XArTanh({})", atanh, ["1e-10", "1e-25", "-3e-7", "0.5", "0.9999999999"])]

DEGREES = [("XSinIn({}, Degrees)", lambda x: sin(x * degree), ["1", "29.9", "44.5", "89.999", "3600030.5",
                                                              "-1e15", "123456789012345678"]),
           ("XCosIn({}, Degrees)", lambda x: cos(x * degree), ["1", "59.9", "89.999", "-3600030.5",
                                                              "1e18", "0.001"]),
           ("XTanIn({}, Degrees)", lambda x: tan(x * degree), ["1", "44.999", "89.999", "-90.001",
                                                              "3600045.25", "1e17"]),
           ("XSinIn({}, Grads)", lambda x: sin(x * grad), ["1", "33.3", "99.999", "4000033.5"]),
           ("XCosIn({}, Grads)", lambda x: cos(x * grad), ["1", "66.6", "99.999", "-4000033.5"]),
           ("XTanIn({}, Grads)", lambda x: tan(x * grad), ["1", "49.999", "99.999", "4000050.5"])]


def literal(text):
    return text + "L" if any(c in text for c in ".e") else text


def rows(call, function, arguments):
    for a in arguments:
        texts = a if isinstance(a, tuple) else (a,)
        value = function(*[arg(t) for t in texts])
        if hasattr(value, "imag") and value.imag != 0:
            raise ValueError(call.format(", ".join(texts)))
        code = call.format(", ".join(literal(t) for t in texts))
        name = call.format(", ".join(texts))
        print(f'        {{"{name}", [] {{ return {code}; }}, {hexl(value)}}},')


# The test compares each result with its row exactly; degree and grad trigonometry and
# gamma beside a pole make the second table.
BESIDE = {"gamma next to a pole", "degrees"}
for second in (False, True):
    print("// CorrectlyRounded" if not second else "// DegreesGradsAndGammaBesideAPoleCorrectlyRounded")
    for group, (call, function, arguments) in TABLES.items():
        if (group in BESIDE) != second:
            continue
        print(f"        // {group}")
        parts = {"hyperbolic": HYPERBOLIC, "degrees": DEGREES}.get(group, [(call, function, arguments)])
        for part in parts:
            rows(*part)
