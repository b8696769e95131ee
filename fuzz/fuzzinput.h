// Reads a fuzzer's bytes as the values a target needs; past the end every value is zero.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

class TFuzzInput {
public:
    TFuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool Empty() const { return pos_ >= size_; }

    std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }

    std::uint32_t U32() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value = value << 8 | Byte();
        return value;
    }

    // A value from lo to hi inclusive.
    std::int32_t Range(std::int32_t lo, std::int32_t hi) {
        const auto span = std::uint32_t(std::int64_t(hi) - lo + 1);
        return std::int32_t(std::int64_t(lo) + (span == 0 ? U32() : U32() % span));
    }

    double Double() {
        std::uint64_t bits = std::uint64_t(U32()) << 32 | U32();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    // A text: a length byte, then up to that many bytes.
    std::string Text() {
        std::string text;
        for (std::uint8_t n = Byte(); n > 0 && !Empty(); --n)
            text += char(Byte());
        return text;
    }

    // Everything not read yet.
    std::string Rest() {
        std::string text(reinterpret_cast<const char*>(data_) + pos_,
                         size_ - std::min(pos_, size_));
        pos_ = size_;
        return text;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// A property that does not hold: abort, so that the fuzzer keeps the input as a finding and the
// corpus replay fails.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition);  \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
