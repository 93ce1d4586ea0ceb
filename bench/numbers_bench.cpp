#include "text/numberreader.h"
#include "text/roundedtext.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace {

// Plain, small, tied, tiny (shown in exponent form), huge and negative values.
constexpr std::array<double, 8> Values = {
    2.0,
    1.5,
    309.73199999999997,
    0.125,
    13.873473917869034,
    0.0004,
    2e15,
    -45.678912,
};

void RoundedTextOf(benchmark::State &state)
{
    const double value = Values[std::size_t(state.range(0))];
    const auto decimals = static_cast<std::int32_t>(state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(RoundedText(value, decimals));
    state.SetLabel(RoundedText(value, decimals));
}
BENCHMARK(RoundedTextOf)->ArgsProduct({ benchmark::CreateDenseRange(0, int(Values.size()) - 1, 1), { 0, 2, 3, 5 } });

struct TypedNumber {
    const char *text;
    NumberFormat format;
};

const std::array<TypedNumber, 6> Texts = { {
    { "5.3", {} },
    { "0.25", {} },
    { "506.25", {} },
    { "-1.5e3", {} },
    { "  0,789 ", { ",", "." } },
    { "", {} },
} };

void TextToFloatOf(benchmark::State &state)
{
    const TypedNumber &typed = Texts[std::size_t(state.range(0))];
    for (auto _ : state)
        benchmark::DoNotOptimize(TextToFloat(typed.text, typed.format));
    state.SetLabel('"' + std::string(typed.text) + '"');
}
BENCHMARK(TextToFloatOf)->DenseRange(0, int(Texts.size()) - 1);

} // namespace
