// Parsing and laying out runaway markup: thousands of unclosed tags, a translation of a couple
// of hundred thousand characters. Time per character should stay flat as the text grows.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"

namespace {

std::string repeated(const std::string& piece, int64_t times) {
    std::string text;
    for (int64_t i = 0; i < times; ++i) text += piece;
    return text;
}

// The markup is built before the timed loop, so only parsing counts. The tag count is given as N,
// from which the library fits the growth curve.
void BM_UnclosedImageTags(benchmark::State& state) {
    std::string markup = repeated("[img]", state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(engine::parse_rich_text(markup));
    state.SetComplexityN(state.range(0));
}
// The range gives both ends and the powers of two between: 5000, 8192, 16384, 32768 and 40000.
BENCHMARK(BM_UnclosedImageTags)->RangeMultiplier(2)->Range(5000, 40000)->Complexity();

void BM_UnclosedBrackets(benchmark::State& state) {
    // No bracket is ever closed: each tag name runs straight into the next "[".
    std::string markup = repeated("[b", state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(engine::parse_rich_text(markup));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_UnclosedBrackets)->RangeMultiplier(2)->Range(5000, 40000)->Complexity();

void BM_StrayClosingTags(benchmark::State& state) {
    // All the bold tags are open when the first closing tag arrives, and none of the closing tags
    // matches them.
    std::string markup = repeated("[b]", state.range(0)) + repeated("[/i]", state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(engine::parse_rich_text(markup));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StrayClosingTags)->RangeMultiplier(2)->Range(5000, 40000)->Complexity();

void BM_LongTranslationLayout(benchmark::State& state) {
    // The argument counts characters: 200,000 makes 40,000 five-character pieces. Parsing happens
    // once, outside the timed loop.
    auto items = engine::parse_rich_text(repeated("word ", state.range(0) / 5));
    engine::LayoutOptions options;
    options.max_width = 400.0f;
    for (auto _ : state) benchmark::DoNotOptimize(engine::layout_rich_text(items, options));
}
BENCHMARK(BM_LongTranslationLayout)->Arg(200000);

}  // namespace
