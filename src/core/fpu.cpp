#include "core/fpu.h"

#include "core/errors.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>

namespace {

// The value a failed domain check yields: a quiet NaN without a sign, so that it spreads
// through later square roots without a further report.
Extended DomainNaN(const char* function, IDomainErrorSink& sink) {
    sink.ReportDomainError(std::string(function) + ": DOMAIN error");
    return std::numeric_limits<Extended>::quiet_NaN();
}

constexpr double TrigLimit = 9007199254740992.0; // 2^53

// sin, cos and tan of NaN give that NaN; of an infinity or a huge argument, a NaN.
bool TrigOutOfRange(double x) {
    return !std::isfinite(x) || std::fabs(x) >= TrigLimit;
}
Extended TrigNaN(double x) {
    return std::isnan(x) ? static_cast<Extended>(x) : std::numeric_limits<Extended>::quiet_NaN();
}

} // namespace

void PrintTo(Single value, std::ostream* out) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9Lg", static_cast<Extended>(value));
    *out << text;
}

Single StoreSingle(Extended value) {
    // Only a finite value that becomes infinite throws: 1e39 does, while an infinity or NaN passes
    // and 1e-50 silently becomes 0.
    const float stored = static_cast<float>(value);
    if (std::isinf(stored) && std::isfinite(value))
        throw EOverflow();
    return stored;
}

Extended CheckedDivide(Extended a, Extended b) {
    if (b == 0) {
        // 0/0 gives a NaN with its sign set, which MathSqrt reports, unlike the unsigned one from
        // DomainNaN. NaN or infinity over zero falls through to the plain division.
        if (a == 0)
            return -std::numeric_limits<Extended>::quiet_NaN();
        if (std::isfinite(a))
            throw EZeroDivide();
    }
    return a / b;
}

std::int32_t TruncToInt32(Extended value) {
    return static_cast<std::int32_t>(TruncToUInt32(value));
}

std::uint32_t TruncToUInt32(Extended value) {
    // The signed 64-bit range is [-2^63, 2^63).
    constexpr Extended Limit = 9223372036854775808.0L;
    // Converting such values to a 64-bit integer would be undefined, so they give 0.
    if (std::isnan(value) || value >= Limit || value < -Limit)
        return 0;
    const auto truncated = static_cast<std::int64_t>(value);
    // Keeps the low 32 bits: 4294967301 gives 5, and -1.5 gives 4294967295, which TruncToInt32
    // turns into -1.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(truncated));
}

std::int32_t WrapMul(std::int32_t a, std::int32_t b) {
    // Multiplies unsigned because signed overflow is undefined; 65536 * 65536 wraps to 0.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

Extended MathSin(Extended x) {
    const double d = static_cast<double>(x);
    if (TrigOutOfRange(d))
        return TrigNaN(d);
    return std::sin(static_cast<Extended>(d));
}

Extended MathCos(Extended x) {
    const double d = static_cast<double>(x);
    if (TrigOutOfRange(d))
        return TrigNaN(d);
    return std::cos(static_cast<Extended>(d));
}

TSinCos MathSinCos(Extended x) {
    const double d = static_cast<double>(x);
    if (TrigOutOfRange(d))
        return {TrigNaN(d), TrigNaN(d)};
    const auto e = static_cast<Extended>(d);
#if defined(__GLIBC__)
    // The C library's one reduction and the same two kernels as its sine and cosine.
    TSinCos result;
    sincosl(e, &result.Sin, &result.Cos);
    return result;
#else
    return {std::sin(e), std::cos(e)};
#endif
}

Extended MathTan(Extended x) {
    const double d = static_cast<double>(x);
    if (TrigOutOfRange(d))
        return TrigNaN(d);
    return std::tan(static_cast<Extended>(d));
}

Extended MathAsin(Extended x, IDomainErrorSink& sink) {
    const double d = static_cast<double>(x);
    // The range is tested after narrowing, so 1 + 2^-60 rounds to 1 and passes unreported.
    if (std::isnan(d) || std::fabs(d) > 1.0)
        return DomainNaN("asin", sink);
    return std::asin(static_cast<Extended>(d));
}

Extended MathSqrt(Extended x, IDomainErrorSink& sink) {
    const double d = static_cast<double>(x);
    // Negative zero is not below 0 and passes, as does an unsigned NaN, so one failure is not
    // reported twice.
    if (d < 0 || (std::isnan(d) && std::signbit(d)))
        return DomainNaN("sqrt", sink);
    return std::sqrt(static_cast<Extended>(d));
}
