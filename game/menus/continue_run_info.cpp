/*
 * Lays out and draws a run's summary from its own copy of the run state. `set_info` derives the
 * texts and visibility flags, then builds child displays for the balls and snacks; `draw_control`
 * paints the rest from the same copy and flags. Slot positions come from two helpers shared by the
 * drawn markers and the child displays, so the two stay aligned. For a daily, `set_daily` has to
 * follow `set_info`, which turns the daily line off.
 */
#include "game/menus/continue_run_info.h"

#include <algorithm>

#include "engine/i18n/translation_server.h"
#include "engine/render/renderer.h"
#include "game/rules/number_format.h"
#include "game/services/ball_database.h"
#include "game/services/global.h"
#include "game/table/passive_item.h"
#include "game/table/passive_visuals.h"
#include "game/table/table_text.h"
#include "game/ui/display_item_ball_complex.h"
#include "game/ui/hp_info.h"
#include "game/ui/item_disc.h"
#include "game/ui/rounds_map.h"

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

using engine::tr;

constexpr float HEADER_Y = 18.0f;
constexpr float MAP_Y = 40.0f;
constexpr float STATS_Y = 178.0f;
constexpr float BUILD_Y = 252.0f;
/// Where the last line stands, below the snacks when they show.
constexpr float FOOTER_Y = 372.0f;
// Added to both the minimum height and the footer's position, so the footer keeps its distance
// from the bottom: 392 - 372 = 20 without snacks, 454 - 434 = 20 with them.
constexpr float SNACKS_HEIGHT = 62.0f;
const Color TEXT = Color::from_rgba8(0xfb, 0xf4, 0xe2);
const Color DIM = Color::from_rgba8(0x9a, 0xa0, 0xb8);
const Color GOLD = Color::from_rgba8(255, 204, 77);
// Indexed by `medal`; entry 0 stands for no medal and is not drawn.
const char* const MEDALS[] = {"", "🥉", "🥈", "🥇", "💎"};

}  // namespace

ContinueRunInfo::ContinueRunInfo() : engine::Control("ContinueRunInfo") {
    set_mouse_filter(engine::MouseFilter::IGNORE);
    set_custom_minimum_size(SIZE);
    rounds_map = &add_child<RoundsMap>();
    rounds_map->set_position({0.0f, MAP_Y});
    rounds_map->set_size({SIZE.x, RoundsMap::MIN_SIZE.y});
    hearts = &add_child<HpInfo>();
}

void ContinueRunInfo::set_info(const RunState& run) {
    // Copied because drawing and resizing read it long after this call, when the caller's run may
    // have changed or gone.
    state = run;
    const BallDatabase& database = BallDatabase::get();
    const Global& global = Global::get();
    // Either lookup may come back null for an id the database does not know, so the uses below
    // check first or pass the null on.
    CueResourcePtr cue = database.get_cue_by_id(state.cue_id);
    DifficultyResourcePtr difficulty = database.get_difficulty_by_id(state.chosen_difficulty_id);
    int64_t required = global.get_required_score_from_diff_id(
        state.level_number, state.chosen_difficulty_id, cue.get());
    // Only an ordinary run shows the round's target; daily and creative runs hide it.
    bool plain = !state.is_daily() && !state.is_run_creative;
    target_visible = plain;
    daily_visible = false;
    wallet_visible = true;
    required_text = rules::format_number(required, 4, 3);
    // Out of the run's own hearts: the easier difficulties give more than three.
    int max_hp = std::max(difficulty ? difficulty->maxHp : 3, state.hp);
    hearts->show(state.hp, max_hp, /*instant=*/true);
    // Steps back from the right edge by 24 plus half the distance between the first and last
    // heart. At width 520, three hearts give 496 minus one `SPACING`, five give 496 minus two.
    // `SIZE.x` is the lower bound, for when the control has not been laid out yet.
    hearts->set_position({std::max(get_size().x, SIZE.x) -
                              HpInfo::SPACING * (static_cast<float>(max_hp) - 1.0f) * 0.5f - 24.0f,
                          STATS_Y});
    // Daily is tested before creative, and both before the difficulty. An ordinary run with an
    // unknown difficulty leaves the map as it was.
    if (state.is_daily())
        rounds_map->set_daily();
    else if (state.is_run_creative)
        rounds_map->set_creative();
    else if (difficulty)
        rounds_map->set_round(state.level_number, *difficulty, /*instant=*/true);
    cocktail_visible = difficulty && difficulty->hasCocktailBar;
    snack_visible = difficulty && difficulty->has_tapas_bar;
    passives_visible = snack_visible;
    set_custom_minimum_size({SIZE.x, SIZE.y + (passives_visible ? SNACKS_HEIGHT : 0.0f)});
    seed_visible = state.is_run_seeded;
    cue_visible = cue != nullptr;
    // Comes last because it reads both the copied state and `passives_visible`.
    make_displays();
}

void ContinueRunInfo::make_displays() {
    // The old displays are queued for freeing and the lists emptied straight away, so
    // `place_displays` cannot reach them again when `set_info` is called a second time.
    for (DisplayItemBallComplex* shown : ball_displays)
        if (shown) shown->queue_free();
    for (PassiveItem* shown : passive_displays)
        if (shown) shown->queue_free();
    ball_displays.clear();
    passive_displays.clear();
    // Scales a display's native radius to the slot's 21 units, whatever size it was designed at.
    const float ball_scale = DISC_RADIUS / DisplayItem::RADIUS;
    for (int i = 0; i < BUILD_SLOTS && i < static_cast<int>(state.current_build.size()); ++i) {
        const BallItemPtr& item = state.current_build[static_cast<size_t>(i)];
        if (!item || !item->data) {
            // Empty slots are kept as null so that an index in the list stays equal to the slot
            // number; skipping them would shift later balls to the left.
            ball_displays.push_back(nullptr);
            continue;
        }
        auto& shown = add_child<DisplayItemBallComplex>();
        shown.show_ball(*item);
        shown.set_scale({ball_scale, ball_scale});
        ball_displays.push_back(&shown);
    }
    // Without the snack row the list stays empty, and the loop in `place_displays` does nothing
    // for it.
    if (passives_visible) {
        // Gives a plate radius of 21 * 0.8 = 16.8, about the half-width of the 32-unit square
        // drawn behind it.
        const float passive_scale = DISC_RADIUS * 0.8f / PassiveVisuals::PLATE_RADIUS;
        for (int i = 0; i < PASSIVE_SLOTS && i < static_cast<int>(state.current_passives.size());
             ++i) {
            const BallItemPtr& item = state.current_passives[static_cast<size_t>(i)];
            if (!item || !item->data) {
                passive_displays.push_back(nullptr);
                continue;
            }
            auto& shown = add_child<PassiveItem>(item, nullptr, nullptr, /*hide_number=*/true);
            shown.has_hover = false;
            shown.set_scale({passive_scale, passive_scale});
            passive_displays.push_back(&shown);
        }
    }
    place_displays();
}

void ContinueRunInfo::size_changed() {
    // Slots are centred on the current width, so a resize moves each display; the drawn markers
    // follow on their own at the next draw.
    place_displays();
}

void ContinueRunInfo::place_displays() {
    for (size_t i = 0; i < ball_displays.size(); ++i)
        if (ball_displays[i]) ball_displays[i]->set_position(build_slot(static_cast<int>(i)));
    for (size_t i = 0; i < passive_displays.size(); ++i)
        if (passive_displays[i])
            passive_displays[i]->set_position(passive_slot(static_cast<int>(i)));
}

Vec2 ContinueRunInfo::build_slot(int i) const {
    // Centres a full row of eight. At width 520 the row spans 58 * 7 = 406, so slot 0 is at x = 57
    // and slot 7 at 463. Slot 8 wraps to x = 57, one row lower: 252 + 58 * 1.15 = 318.7.
    const float left = (get_size().x - SLOT_STEP * (BUILD_COLUMNS - 1)) * 0.5f;
    return {left + SLOT_STEP * static_cast<float>(i % BUILD_COLUMNS),
            BUILD_Y + SLOT_STEP * 1.15f * static_cast<float>(i / BUILD_COLUMNS)};
}

Vec2 ContinueRunInfo::passive_slot(int i) const {
    const float left = (get_size().x - SLOT_STEP * (PASSIVE_SLOTS - 1)) * 0.5f;
    // The row sits at y = 380, in the space opened by moving the footer down to 434.
    return {left + SLOT_STEP * static_cast<float>(i), FOOTER_Y + 8.0f};
}

void ContinueRunInfo::reset_daily() {
    // Also serves as the "no score" marker: `draw_control` compares against this exact text to
    // draw it dimmed, so both places must change together.
    daily_score_text = "---";
    medal = 0;
    // The daily form drops the money, which `set_info` would show again.
    wallet_visible = false;
    daily_visible = true;
}

void ContinueRunInfo::update_daily_score(int64_t value) {
    daily_score_text = rules::format_number(value, 6, 2);
}

void ContinueRunInfo::update_medal(int medal_index) {
    medal = medal_index;
}

void ContinueRunInfo::set_daily(int64_t score, int medal_index) {
    // The reset has to come first, since it would wipe the medal and score set below.
    reset_daily();
    update_medal(medal_index);
    update_daily_score(score);
}

void ContinueRunInfo::draw_control(engine::Renderer& renderer) {
    const BallDatabase& database = BallDatabase::get();
    Vec2 size = get_size();
    DeckResourcePtr deck = database.get_deck_by_id(state.chosen_deck_id);
    DifficultyResourcePtr difficulty = database.get_difficulty_by_id(state.chosen_difficulty_id);
    engine::TranslationServer& translations = engine::TranslationServer::get();
    if (deck) {
        ItemDisc::draw_icon(renderer, deck->small_icon, {18.0f, HEADER_Y}, 24);
        TableText::draw_centered(renderer, translations.translate(deck->name),
                                 {size.x * 0.3f, HEADER_Y}, 22, TEXT);
    }
    if (difficulty)
        TableText::draw_centered(renderer, difficulty->get_formatted_name(),
                                 {size.x * 0.75f, HEADER_Y}, 22, difficulty->main_color);

    if (target_visible)
        TableText::draw_centered(renderer, tr("UI_TARGET") + " " + required_text,
                                 {size.x * 0.2f, STATS_Y}, 22, TEXT);
    if (daily_visible) {
        TableText::draw_centered(renderer, daily_score_text, {size.x * 0.2f, STATS_Y}, 24,
                                 daily_score_text == "---" ? Color(0, 0, 0, 0.5f) : TEXT);
        // Keeps the index within `MEDALS`: 1 to 4 are drawn, 0 and anything outside the table are
        // skipped.
        if (medal > 0 && medal < 5)
            TableText::draw_centered(renderer, MEDALS[medal], {size.x * 0.05f, STATS_Y}, 30,
                                     Color::white());
    }
    if (wallet_visible)
        TableText::draw_centered(renderer, rules::format_number(state.money, 4, 3) + "€",
                                 {size.x * 0.5f, STATS_Y}, 26, GOLD);
    // Stays empty when the difficulty has neither bar, and then no line is drawn.
    std::string tickets;
    if (cocktail_visible) tickets += "🍹 " + std::to_string(state.cocktail_tickets) + "   ";
    if (snack_visible) tickets += "🍢 " + std::to_string(state.snack_tickets);
    if (!tickets.empty())
        TableText::draw_centered(renderer, tickets, {size.x * 0.5f, STATS_Y + 28.0f}, 18, TEXT);

    draw_slots(renderer);

    float footer_y = FOOTER_Y + (passives_visible ? SNACKS_HEIGHT : 0.0f);
    if (seed_visible)
        TableText::draw_centered(renderer, tr("UI_SEED") + ": " + state.seed_text,
                                 {size.x * 0.3f, footer_y}, 18, DIM, false);
    if (cue_visible) {
        // Dereferenced without a check because `cue_visible` was set from a successful lookup of
        // this same id in `set_info`.
        CueResourcePtr cue = database.get_cue_by_id(state.cue_id);
        ItemDisc::draw_icon(renderer, cue->texture, {size.x * 0.66f, footer_y}, 22);
        TableText::draw_centered(renderer, cue->get_formatted_name(), {size.x * 0.8f, footer_y}, 18,
                                 DIM, false);
    }
}

void ContinueRunInfo::draw_slots(engine::Renderer& renderer) {
    // The build's slot markers in their order; the displays stand on the filled ones.
    for (int i = 0; i < BUILD_SLOTS; ++i)
        renderer.draw_ring(build_slot(i), DISC_RADIUS - 2.0f, DISC_RADIUS, Color(1, 1, 1, 0.15f));
    if (!passives_visible) return;
    // The squares are 32 wide and shifted by 16 so that they centre on the slot, as the snack
    // displays do.
    for (int i = 0; i < PASSIVE_SLOTS; ++i)
        renderer.draw_rounded_rect({passive_slot(i) - Vec2{16, 16}, {32, 32}}, 8.0f,
                                   Color(1, 1, 1, 0.1f));
}

}  // namespace game
