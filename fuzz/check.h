#pragma once

#include "text/errors.h"
#include "text/numberreader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A broken property ends the run like a crash, so libFuzzer keeps the input.
#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition);                      \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)

// The input as text, one item a line; a missing last line break ends the last item.
inline std::vector<std::string> lines(std::string_view text)
{
    std::vector<std::string> result;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        result.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return result;
}

// A whole number from the front of the text, clamped to 32 bits; `none` for no digit.
inline std::int32_t wholeNumber(std::string_view text, std::int32_t none)
{
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return none;
    std::int64_t value = 0;
    for (std::size_t i = 0; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<std::int64_t>(value * 10 + (text[i] - '0'), std::int64_t(1) << 32);
    value = negative ? -value : value;
    return std::int32_t(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

inline std::optional<double> reading(const std::string &text, const NumberFormat &format)
{
    try {
        return TextToFloat(text, format);
    } catch (const ConvertError &) {
        return std::nullopt;
    }
}

inline bool containsNoNumberWord(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](char c) { return char(c | 0x20); });
    return text.find("inf") != std::string::npos || text.find("nan") != std::string::npos;
}

inline bool close(long double a, long double b)
{
    return std::fabs(a - b) <= 1e-12L * std::max(std::fabs(a), std::fabs(b));
}
