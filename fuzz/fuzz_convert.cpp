// Text to number and back: nothing but the conversion errors leaves the conversions, an integer
// formatted back reads to itself, and a real stored as a single formats with at most four
// significant digits to a text that reads back within half a unit of its fourth digit.
#include "core/convert.h"
#include "core/errors.h"
#include "core/fpu.h"
#include "fuzzinput.h"

#include <cctype>
#include <cmath>
#include <string>

namespace {

// The significant digits of a formatted finite number: its mantissa's digits without leading
// zeros.
int SignificantDigits(const std::string& text) {
    int digits = 0;
    bool leading = true;
    for (char c : text) {
        if (c == 'E')
            break;
        if (!std::isdigit(static_cast<unsigned char>(c)))
            continue;
        if (leading && c == '0')
            continue;
        leading = false;
        ++digits;
    }
    return digits;
}

void CheckInteger(const std::string& text) {
    std::int32_t value;
    try {
        value = StrToInt(text);
    } catch (const EConvertError&) {
        return;
    }
    FUZZ_CHECK(StrToInt(std::to_string(value)) == value);
}

void CheckReal(const std::string& text, char sep) {
    Extended value;
    try {
        value = StrToFloat(text, sep);
    } catch (const EConvertError&) {
        return;
    }
    // Every value of the extended range formats without failing.
    const std::string wide = FloatToStrF(value, sep);
    FUZZ_CHECK(!wide.empty());

    Extended stored;
    try {
        stored = StoreSingle(value);
    } catch (const EOverflow&) {
        return;
    }
    const std::string formatted = FloatToStrF(stored, sep);
    if (std::isnan(stored)) {
        FUZZ_CHECK(formatted == "NAN");
        return;
    }
    if (std::isinf(stored)) {
        FUZZ_CHECK(formatted == (stored > 0 ? "INF" : "-INF"));
        return;
    }
    if (stored == 0) {
        FUZZ_CHECK(formatted == "0");
        return;
    }
    FUZZ_CHECK(SignificantDigits(formatted) >= 1 && SignificantDigits(formatted) <= 4);
    const Extended back = StrToFloat(formatted, sep);
    FUZZ_CHECK(std::fabs(back - stored) <= 5.0001e-4L * std::fabs(stored));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TFuzzInput input(data, size);
    const char sep = (input.Byte() & 1) ? ',' : '.';
    const std::string text = input.Rest();
    CheckInteger(text);
    CheckReal(text, sep);
    return 0;
}
