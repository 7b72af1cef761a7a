/*
 * Holds a run's money, hearts, tickets and items, and announces changes through signals that the
 * displays follow. A run begins either in `initial_setup`, from the deck and difficulty chosen in
 * `Global`, or in `restore_from`, from a state that `write_into` filled; both set the fields
 * directly, without a signal. Later changes to money, hearts and tickets made through the methods
 * here do emit one. `process` runs down the two timers by which `gain_money` paces its coin sounds
 * and their rising pitch.
 */
#include "game/run/player_info.h"

#include "engine/core/log.h"
#include "game/services/audio_manager.h"
#include "game/services/ball_database.h"
#include "game/services/global.h"
#include "game/ui/hp_info.h"
#include "game/utils/math_utils.h"

#include <algorithm>

namespace game {

namespace {

void play_sound(const std::string& id, float pitch = 1.0f) {
    AudioManager::get().play(id, pitch);
}

// A saved list of any length fills a fixed row of slots; what does not fit is dropped.
template <size_t N>
void fill_slots(std::array<BallItemPtr, N>& slots, const std::vector<BallItemPtr>& from,
                const char* what) {
    slots.fill(nullptr);
    for (size_t i = 0; i < from.size(); ++i) {
        if (i < N)
            slots[i] = from[i];
        else if (from[i])
            engine::Log::warn("Saved %s slot %d is beyond the %d slots; dropped", what,
                              static_cast<int>(i), static_cast<int>(N));
    }
}

}  // namespace

PlayerInfo::PlayerInfo() : engine::Node("PlayerInfo") {}

void PlayerInfo::process(double delta) {
    if (money_combo_time > 0.0) money_combo_time -= delta;
    if (money_sound_cd > 0.0) money_sound_cd -= delta;
}

void PlayerInfo::initial_setup() {
    Global& global = Global::get();
    start_build.fill(nullptr);
    if (global.chosen_deck) {
        const std::vector<std::string>& ids = global.chosen_deck->balls;
        for (size_t i = 0; i < ids.size() && i < start_build.size(); ++i) {
            // An empty id leaves its own slot empty, so the ids after it keep their places.
            if (ids[i].empty()) continue;
            BallResourcePtr definition = BallDatabase::get().get_ball_by_id(ids[i]);
            if (!definition) {
                engine::Log::warn("Deck [%s] starts with an unknown ball [%s]; slot left empty",
                                  global.chosen_deck->id, ids[i]);
                continue;
            }
            auto item = std::make_shared<BallItem>();
            item->base_score = definition->base_score;
            item->set_data(definition);
            start_build[i] = std::move(item);
        }
    }
    if (global.chosen_difficulty) hp = global.chosen_difficulty->maxHp;
    // The build gets copies, so levels and scores gained in play leave `start_build` as the deck
    // gave it.
    for (size_t i = 0; i < build.size(); ++i)
        build[i] = start_build[i] ? std::make_shared<BallItem>(*start_build[i]) : nullptr;
    unracked_build.clear();
    passives.fill(nullptr);
}

void PlayerInfo::restore_from(const RunState& state) {
    // The cut falls after 15 entries, or at the list's end if that comes first: 17 saved entries
    // put 15 in the build and 2 in `unracked_build`, while 9 all go to the build and leave the
    // other empty.
    auto past_slots = state.current_build.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(
                                                        state.current_build.size(), BUILD_SIZE));
    fill_slots(build, {state.current_build.begin(), past_slots}, "build");
    unracked_build.assign(past_slots, state.current_build.end());
    fill_slots(passives, state.current_passives, "snack");
    cubes.clear();
    // Null cubes are dropped here because `setup_cursed_balls` reads each cube without a test.
    for (const BallItemPtr& cube : state.current_cubes)
        if (cube) cubes.push_back(cube);
    money = state.money;
    hp = state.hp;
    cocktail_tickets = state.cocktail_tickets;
    snack_tickets = state.snack_tickets;
    Global& global = Global::get();
    global.set_seeded(state.is_run_seeded);
    global.set_creative(state.is_run_creative);
    global.set_seed_text(state.seed_text);
}

void PlayerInfo::write_into(RunState& state) const {
    auto copy = [](const BallItemPtr& item) {
        return item ? std::make_shared<BallItem>(*item) : nullptr;
    };
    // The entries are appended, so the state's lists must come in empty. Empty slots are written
    // as null to hold their positions, and the unracked entries follow the full 15, where
    // `restore_from` cuts them off again.
    for (const BallItemPtr& item : build) state.current_build.push_back(copy(item));
    for (const BallItemPtr& item : unracked_build) state.current_build.push_back(copy(item));
    for (const BallItemPtr& item : passives) state.current_passives.push_back(copy(item));
    for (const BallItemPtr& item : cubes) state.current_cubes.push_back(copy(item));
    state.money = money;
    state.hp = hp;
    state.cocktail_tickets = cocktail_tickets;
    state.snack_tickets = snack_tickets;
    const Global& global = Global::get();
    state.is_run_seeded = global.seeded_run();
    state.is_run_creative = global.creative_run();
    state.seed_text = global.seed_text();
}

void PlayerInfo::set_build(int index, BallItemPtr item) {
    if (index < 0 || index >= BUILD_SIZE) {
        engine::Log::error("Build slot %d is outside the build", index);
        return;
    }
    build[index] = std::move(item);
}

int PlayerInfo::add_to_build(BallItemPtr item) {
    for (int i = 0; i < BUILD_SIZE; ++i) {
        if (!build[i]) {
            build[i] = std::move(item);
            return i;
        }
    }
    return -1;
}

std::vector<BallItemPtr> PlayerInfo::get_reserve() const {
    return {build.begin() + RESERVE_START, build.end()};
}

void PlayerInfo::add_cube(BallItemPtr item) {
    cubes.push_back(std::move(item));
    cubes_changed.emit();
}

bool PlayerInfo::has_passive(const std::string& id) const {
    for (const BallItemPtr& passive : passives)
        if (passive && passive->has_id(id)) return true;
    return false;
}

bool PlayerInfo::try_buy(int64_t price) {
    // Subtracting a negative price would add money.
    if (price < 0) {
        engine::Log::warn("A purchase at a negative price (%d) is refused", price);
        return false;
    }
    if (money < price) return false;
    money -= price;
    money_changed.emit(money);
    return true;
}

void PlayerInfo::set_money(int64_t amount) {
    money = amount;
    money_changed.emit(money);
}

bool PlayerInfo::try_sell(int64_t price, engine::Vec2 at) {
    gain_money(price, false, "sell");
    sold.emit(price, at);
    return true;
}

std::string PlayerInfo::coin_sound_for_source(const std::string& source) {
    if (source == "none") return "";
    if (source == "win") return "coin_win";
    if (source == "sell") return "coin_sell";
    if (source == "lose") return "coin_lose";
    if (source == "extra_shots") return "coin_extra_shots";
    // Any other source, the empty default included, gets the plain coin.
    return "coin";
}

// A negative amount is a loss: 10 with -25 comes to -15 and is held at 0. `money_gained` carries
// the amount as passed, before that limit.
void PlayerInfo::gain_money(int64_t amount, bool uppitch, const std::string& source) {
    money_gained.emit(amount);
    // Money never leaves 0..the score cap, whatever an ability pays or takes.
    money = std::clamp(MathUtils::saturating_add(money, amount), int64_t{0}, BallItem::SCORE_CAP);
    if (uppitch) {
        if (money_sound_cd <= 0.0) {
            // After a pause, rising gains at 0, 0.2 and 0.4 seconds play at 1.0, 1.05 and 1.1;
            // once 0.6 seconds pass without a gain the pitch starts again at 1.0. A gain within
            // 0.1 seconds of the last rising sound is silent and does not step the pitch.
            money_pitch = money_combo_time > 0.0 ? money_pitch + MONEY_PITCH_STEP : 1.0;
            play_sound("coin_uppitchable", static_cast<float>(money_pitch));
            play_sound("coin_base");
            money_sound_cd = MONEY_SOUND_COOLDOWN;
        }
    } else if (std::string sound = coin_sound_for_source(source); !sound.empty()) {
        play_sound(sound);
    }
    // Renewed by every gain, so plain and silent ones also keep a combo alive.
    money_combo_time = MONEY_COMBO_TIME;
    money_changed.emit(money);
}

bool PlayerInfo::lose_hp() {
    --hp;
    hp_changed.emit(hp);
    return hp <= 0;
}

void PlayerInfo::gain_hp() {
    // A run started with 5 hearts keeps them, but heals nothing until it is down to 2.
    if (hp >= MAX_HEALED_HP) return;
    ++hp;
    hp_changed.emit(hp);
}

void PlayerInfo::set_snack_tickets(int count) {
    snack_tickets = count;
    tickets_changed.emit();
}

void PlayerInfo::set_cocktail_tickets(int count) {
    cocktail_tickets = count;
    tickets_changed.emit();
}

engine::Vec2 PlayerInfo::get_lose_hp_position() const {
    const HpInfo* hearts = hp_display.get();
    return hearts ? hearts->get_lose_hp_position() : engine::Vec2{};
}

}  // namespace game
