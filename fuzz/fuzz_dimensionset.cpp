// Dimension-set files from fuzzed bytes: only the set's own error leaves the reader, and a set it
// reads writes back to bytes that read as the same set.
#include "files/dimensionset.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TFuzzInput input(data, size);
    const char sep = (input.Byte() & 1) ? ',' : '.';
    const std::string rest = input.Rest();
    const QByteArray bytes(rest.data(), qsizetype(rest.size()));
    TDimensionSet set;
    try {
        set = ParseDimensionSet(bytes, "fuzz.richag", sep);
    } catch (const EDimensionSetError&) {
        return 0;
    }
    const TDimensionSet again = ParseDimensionSet(FormatDimensionSet(set, sep), "fuzz.richag", sep);
    FUZZ_CHECK(again.Fields == set.Fields);
    FUZZ_CHECK(again.Interval == set.Interval);
    FUZZ_CHECK(again.Clear == set.Clear);
    FUZZ_CHECK(again.DescriptionRu == set.DescriptionRu);
    FUZZ_CHECK(again.DescriptionEn == set.DescriptionEn);
    return 0;
}
