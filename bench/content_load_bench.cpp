// The game's content as a start reads it: every record of data/ (the ball database and the
// achievements, which read and parse their files on a few threads) and the English texts.

#include <benchmark/benchmark.h>

#include "engine/i18n/translation_server.h"
#include "engine/io/content_folder.h"
#include "game/services/achievement_manager.h"
#include "game/services/ball_database.h"
#include "game/services/global.h"

namespace {

using namespace game;

void BM_ContentRecords(benchmark::State& state) {
    Global global;
    double balls = 0.0;
    for (auto _ : state) {
        AchievementManager achievements(BallDatabase::default_data_folder());
        BallDatabase database(BallDatabase::default_data_folder());
        balls = static_cast<double>(database.balls.size());
        benchmark::DoNotOptimize(achievements.database.size());
    }
    state.counters["balls"] = balls;
}
BENCHMARK(BM_ContentRecords)->Unit(benchmark::kMillisecond);

void BM_Translations(benchmark::State& state) {
    for (auto _ : state) {
        engine::TranslationServer translations;
        translations.load_folder(engine::ContentFolder::file("translations"));
        benchmark::DoNotOptimize(translations.translate("UI_PLAY"));
    }
}
BENCHMARK(BM_Translations)->Unit(benchmark::kMillisecond);

}  // namespace
