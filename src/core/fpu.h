// Extended-precision arithmetic with the program's rules: storing to single, checked division,
// truncation to integers, and the mathematics functions with their domain-error reports.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

// Arithmetic between stores: 64-bit significand on x86-64.
using Extended = long double;

// A stored real: a single-precision value whose only conversion is to Extended, so that any
// arithmetic on stored values (a - b, a * b, -a, a < b) is done in Extended, never rounded to
// single or double on the way. It is made from a float (exact) or by StoreSingle; making one
// from a double, an Extended or an integer does not compile, so the only rounding to single is
// StoreSingle's, with its overflow check.
class Single {
public:
    constexpr Single() = default;
    constexpr Single(float value) : value_(value) {}
    template <typename T> Single(T) = delete; // from anything but a float

    constexpr operator Extended() const { return value_; }

private:
    float value_ = 0;
};

// Prints the value with nine significant digits, which identify a single.
void PrintTo(Single value, std::ostream* out);

// Rounds straight to the nearest single (ties to even). A finite value whose rounding goes
// beyond the largest single raises EOverflow. NaN and infinities are stored as they are.
Single StoreSingle(Extended value);

// a / b. A non-zero finite a over zero raises EZeroDivide; 0/0 gives NaN with its sign bit set,
// as the processor's invalid operation does; anything else is the plain quotient.
Extended CheckedDivide(Extended a, Extended b);

// Truncates toward zero to 64 bits and keeps the low 32 bits as signed.
// NaN and values outside the signed 64-bit range give 0.
std::int32_t TruncToInt32(Extended value);

// The same truncation, the low 32 bits read as unsigned.
std::uint32_t TruncToUInt32(Extended value);

// The products of the program's 32-bit integers wrap around.
std::int32_t WrapMul(std::int32_t a, std::int32_t b);

// Where the mathematics library's domain-error reports go: whoever asked for the computation (the
// window shows a modal box and goes on when it is closed; a headless run records the texts).
class IDomainErrorSink {
public:
    virtual void ReportDomainError(const std::string& text) = 0;

protected:
    ~IDomainErrorSink() = default;
};

// The mathematics library. Each argument is rounded to double first; results stay extended.
// sin, cos, tan: NaN for NaN, infinities and magnitudes of 2^53 or more, without a report.
// asin: outside [-1, 1] or NaN reports "asin: DOMAIN error" and gives NaN.
// sqrt: a negative argument, or a NaN with its sign bit set, reports "sqrt: DOMAIN error"
// and gives NaN.
Extended MathSin(Extended x);
Extended MathCos(Extended x);
Extended MathTan(Extended x);
// MathSin and MathCos of one angle at once, the same two numbers to the last bit for less.
struct TSinCos {
    Extended Sin;
    Extended Cos;
};
TSinCos MathSinCos(Extended x);
Extended MathAsin(Extended x, IDomainErrorSink& sink);
Extended MathSqrt(Extended x, IDomainErrorSink& sink);

// pi as the double value 3.141592653589793.
constexpr Extended Pi = 3.141592653589793;
