// Balls with contact abilities knocking about a real game's table, beside the same table of
// balls that have none. Thirty balls (the ball cap) stand at free spots with the pockets shut, and
// every step one ball, in turn, is kicked in a new random direction when it has slowed below
// 300 units per second, as in table_bench, at the phones' 140 steps per second; each reports
// "cpu_us_per_step", where table_bench's BM_GameTable/40/10 gives the bare table.
//
// Then 1,000 rounds of a run, each racking a build of contact balls, filling the table to the cap
// with more, letting them collide for two seconds (bombs going off, clouds breaking, fish and
// logs placed, zombies spreading), then ending, settling and passing through the shop. The
// resident memory, the heap in use and the live objects are read after the first 100 rounds,
// half-way and after all of them: "heap_growth_kb" and "objects_growth" say whether a round
// leaves anything behind (the resident size also keeps what the heap's cutting up holds). The
// same rounds with the plain balls tell what the rounds cost without the abilities.

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/bench_run.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/scene_tree.h"
#include "game/app/services.h"
#include "game/events/event_manager.h"
#include "game/run/game_manager.h"
#include "game/run/player_info.h"
#include "game/shop/shop_manager.h"
#include "game/table/ball.h"
#include "game/table/pocket.h"

namespace {

using namespace game;
using engine::Vec2;

constexpr int STEPS = 14'000;
constexpr int RATE = 140;
constexpr float SLOW_SPEED = 300.0f;
constexpr float KICK_SPEED = 1500.0f;
constexpr int ROUNDS = 1000;
constexpr int MEASURED_FROM = 100;
constexpr double PLAY_SECONDS = 2.0;

/// Contact abilities that keep every ball on the table, so the count stays at the cap.
const std::vector<std::string> STAYING = {"GOAT", "SHEEP", "PINBALL",   "MARBLE",    "BRICKS",
                                          "SEAL", "COOTS", "ASTRONAUT", "BLUEPRINT", "ZOMBIE"};
/// Every contact ability, those that pocket, break and place balls too.
const std::vector<std::string> EVERY = {"BOMB",     "CLOUD",     "SEAL",    "WEREWOLF", "ZOMBIE",
                                        "PINBALL",  "FISHBOWL",  "PUMPKIN", "BAUBLE",   "GOAT",
                                        "CAGA_TIO", "COOTS",     "SHEEP",   "RACOON",   "ASTRONAUT",
                                        "ASTEROID", "BLUEPRINT", "MARBLE",  "BRICKS",   "EGG"};
/// The same table with no contact ability.
const std::vector<std::string> PLAIN = {"1-BALL", "2-BALL", "3-BALL", "4-BALL", "5-BALL"};

/// CPU time of this thread: on a shared machine it does not count the time others take.
double thread_cpu_us() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) * 1e-3;
}

double resident_kb() {
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0;
}

/// Bytes the allocator has handed out and not had back: unlike the resident size, blind to
/// how the heap is cut up.
double heap_in_use_kb() {
    return static_cast<double>(mallinfo2().uordblks) / 1024.0;
}

Vec2 random_direction(engine::Random& random) {
    return Vec2::from_angle(random.randf_range(0.0f, engine::TAU));
}

/// A run whose build and table are balls of `ids`, taken in turn.
class ContactRun {
public:
    explicit ContactRun(std::vector<std::string> ids) : ids_(std::move(ids)), random_(140) {
        bench::start_classic_run(services_, "contacts");
        auto deck = std::make_shared<DeckResource>(*services_.global->chosen_deck);
        deck->id = "BENCH_DECK";
        deck->balls.clear();
        for (int i = 0; i < PlayerInfo::BUILD_SIZE; ++i)
            deck->balls.push_back(ids_[static_cast<size_t>(i) % ids_.size()]);
        services_.global->chosen_deck = deck;
        tree_.set_physics_rate(RATE);
        game_ = &tree_.root().add_child(ShopManager::make_game());
        game_->events.ability_ran.connect(game_, [this](const std::string&) { ++abilities_run_; });
    }
    ~ContactRun() { tree_.root().remove_child(*game_); }

    /// Racks the round, shuts the pockets and fills the table to the cap at free spots.
    void start_round() {
        bench::step_until_racked(tree_, *game_);
        for (Pocket* pocket : game_->spawner.base_pockets) pocket->close_pocket();
        size_t next = 0;
        while (game_->table_balls.get_active_balls().size() < TableBalls::MAX_ACTIVE_BALLS) {
            const std::string& id = ids_[next++ % ids_.size()];
            BallResourcePtr data = services_.ball_database->get_ball_by_id(id);
            auto item = std::make_shared<BallItem>();
            item->base_score = data->base_score;
            item->set_data(data);
            if (!game_->spawner.spawn({.item = item})) break;
        }
        for (Ball* ball : game_->table_balls.get_active_balls())
            ball->set_linear_velocity(random_direction(random_) * KICK_SPEED);
    }
    /// One physics step, kicking one ball in turn when it has slowed.
    void step(int index) {
        std::vector<Ball*> balls = game_->table_balls.get_active_balls();
        if (!balls.empty()) {
            Ball& ball = *balls[static_cast<size_t>(index) % balls.size()];
            if (ball.linear_velocity().length() < SLOW_SPEED)
                ball.set_linear_velocity(random_direction(random_) * KICK_SPEED);
        }
        tree_.step(1.0 / RATE);
    }
    /// Ends the round from the console and goes through the shop into the next.
    void end_round() {
        game_->debug_round_end(true);
        UIManager& ui = *services_.ui_manager;
        for (int i = 0; i < 60 * 60; ++i) {
            if (ui.press(PopupKind::ROUND_OVER, "continue") ||
                ui.press(PopupKind::GAME_OVER, "endless"))
                break;
            tree_.step(FRAME);
        }
        ShopManager::of(*game_).press_play();
    }
    int64_t checksum() const { return game_->scoring.score; }
    int64_t abilities_run() const { return abilities_run_; }

private:
    static constexpr double FRAME = 1.0 / 60.0;

    std::vector<std::string> ids_;
    engine::Random random_;
    Services services_;
    engine::SceneTree tree_;
    GameManager* game_ = nullptr;
    int64_t abilities_run_ = 0;
};

void run_steps(benchmark::State& state, const std::vector<std::string>& ids) {
    double total_us = 0.0;
    double abilities = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<ContactRun>(ids);
        run->start_round();
        const int64_t before = run->abilities_run();
        state.ResumeTiming();
        const double start = thread_cpu_us();
        for (int step = 0; step < STEPS; ++step) run->step(step);
        total_us += thread_cpu_us() - start;
        abilities += static_cast<double>(run->abilities_run() - before);
        benchmark::DoNotOptimize(run->checksum());
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
    const double steps = static_cast<double>(state.iterations()) * STEPS;
    state.counters["cpu_us_per_step"] = total_us / steps;
    state.counters["abilities_per_step"] = abilities / steps;
}

void BM_ContactAbilityTable(benchmark::State& state) {
    run_steps(state, STAYING);
}
void BM_PlainBallTable(benchmark::State& state) {
    run_steps(state, PLAIN);
}
BENCHMARK(BM_ContactAbilityTable)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainBallTable)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The rounds with every contact ability (0) or with the plain balls (1), for comparison.
void BM_RoundsOfContacts(benchmark::State& state) {
    for (auto _ : state) {
        ContactRun run(state.range(0) == 0 ? EVERY : PLAIN);
        double rss_from = 0.0, rss_half = 0.0, heap_from = 0.0, heap_half = 0.0;
        size_t objects_from = 0, objects_half = 0;
        for (int round = 1; round <= ROUNDS; ++round) {
            run.start_round();
            for (int step = 0; step < static_cast<int>(PLAY_SECONDS * RATE); ++step) run.step(step);
            run.end_round();
            if (round == MEASURED_FROM) {
                rss_from = resident_kb();
                heap_from = heap_in_use_kb();
                objects_from = engine::live_object_count();
            } else if (round == (MEASURED_FROM + ROUNDS) / 2) {
                rss_half = resident_kb();
                heap_half = heap_in_use_kb();
                objects_half = engine::live_object_count();
            }
        }
        const double rss_to = resident_kb();
        state.counters["rss_kb_at_100"] = rss_from;
        state.counters["rss_kb_at_550"] = rss_half;
        state.counters["rss_kb_at_1000"] = rss_to;
        state.counters["rss_growth_kb"] = rss_to - rss_from;
        state.counters["heap_kb_at_100"] = heap_from;
        state.counters["heap_kb_at_550"] = heap_half;
        state.counters["heap_growth_kb"] = heap_in_use_kb() - heap_from;
        state.counters["objects_at_100"] = static_cast<double>(objects_from);
        state.counters["objects_at_550"] = static_cast<double>(objects_half);
        state.counters["objects_growth"] =
            static_cast<double>(engine::live_object_count()) - static_cast<double>(objects_from);
    }
}
BENCHMARK(BM_RoundsOfContacts)
    ->ArgName("plain")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
