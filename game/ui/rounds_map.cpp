/*
 * Lays out the rounds of a run as pips on a line and moves a cursor along it. `set_round` stores
 * the index, rebuilds the pips and lets `place_pips` set their positions, one shared mark size and
 * the cursor's target; `process` then glides the cursor there. A resize runs the placing again
 * without a rebuild. The daily and creative faces hide the pips and stop the glide, and a later
 * `set_round` brings the track back with fresh pips.
 */
#include "game/ui/rounds_map.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/i18n/translation_server.h"
#include "engine/render/renderer.h"
#include "game/rules/round_rules.h"
#include "game/services/ball_database.h"
#include "game/services/global.h"
#include "game/table/table_text.h"
#include "game/ui/display_item_ball_for_map.h"
#include "game/ui/map_pip.h"

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

// Room for the end pips' marks: a pair of tickets at the largest size, 24, reaches 25 to each
// side.
constexpr float SIDE_PAD = 26.0f;
/// The least room between two neighbouring pips' marks, with the gap inside a pair of tickets.
constexpr float MARK_GAP = 4.0f;
/// The caption's centre, over the tickets.
constexpr float CAPTION_Y = 13.0f;
const Color LINE = Color::from_rgba8(0xe9, 0xe4, 0xd6, 0x90);
const Color CURSOR = Color::from_rgba8(255, 204, 77);
const Color PANEL = Color(0.06f, 0.07f, 0.1f, 0.85f);

}  // namespace

RoundsMap::RoundsMap(std::string name) : engine::Control(std::move(name)) {
    set_mouse_filter(engine::MouseFilter::IGNORE);
    set_custom_minimum_size(MIN_SIZE);
    cursor_ball = &add_child<DisplayItemBallForMap>(BallDatabase::get().get_ball_by_id(CURSOR_BALL),
                                                    CURSOR_BALL_RADIUS);
}

float RoundsMap::line_left() const {
    return SIDE_PAD;
}

float RoundsMap::line_right() const {
    return get_size().x - SIDE_PAD;
}

float RoundsMap::line_y() const {
    // At the least height, 112, the line stands at 67 and full-size tickets reach up to 23, under
    // the caption centred on 13.
    return std::round(get_size().y * 0.6f);
}

void RoundsMap::free_pips() {
    for (MapPip* pip : pips) remove_child(*pip);
    // Cleared together with the children, so no pointer to a removed pip is left for the layout to
    // use.
    pips.clear();
}

void RoundsMap::initial_setup(const DifficultyResource& difficulty) {
    free_pips();
    map_rounds = rules::get_target_round_from_diff(difficulty);
    const Global& global = Global::get();
    // Rounds count from 0 here, while the caption counts from 1.
    for (int i = 0; i < map_rounds; ++i) {
        MapPip& pip = add_child<MapPip>();
        if (difficulty.hasCocktailBar && rules::does_level_unlock_cocktail(i)) pip.set_cocktail();
        if (difficulty.has_tapas_bar && rules::does_level_give_snack_ticket(i)) pip.set_snack();
        pip.set_cursed_balls(global.get_cursed_ball_gain_for_level(i, &difficulty));
        pips.push_back(&pip);
    }
    // The cursor's ball over the pips.
    move_child(*cursor_ball, child_count() - 1);
    // Comes last, because the mark size depends on the marks set on the pips above.
    place_pips();
}

void RoundsMap::place_pips() {
    for (size_t i = 0; i < pips.size(); ++i) {
        // One round stands alone in the middle of the line.
        float t =
            pips.size() > 1 ? static_cast<float>(i) / static_cast<float>(pips.size() - 1) : 0.5f;
        pips[i]->set_position(
            {std::round(line_left() + (line_right() - line_left()) * t), line_y()});
    }
    // The marks as large as the room between each two marked pips of a row lets them stand
    // apart: the tickets above the line, the cubes below it.
    const float step =
        pips.size() > 1 ? (line_right() - line_left()) / static_cast<float>(pips.size() - 1) : 0.0f;
    float mark = MapPip::MAX_MARK_SIZE;
    // Runs once for the tickets and once for the cubes, and the smaller result holds for both
    // rows.
    for (float (MapPip::*reach)() const : {&MapPip::ticket_reach, &MapPip::cubes_reach}) {
        int last = -1;
        for (int i = 0; i < static_cast<int>(pips.size()); ++i) {
            const float here = (pips[static_cast<size_t>(i)]->*reach)();
            // Unmarked pips are skipped, so marks further apart get more room, and `both` below is
            // never zero.
            if (here <= 0.0f) continue;
            if (last >= 0) {
                const float both = here + (pips[static_cast<size_t>(last)]->*reach)();
                // At width 420 with 10 pips the step is about 40.9. Two neighbours with ticket
                // pairs reach 1 + 1 sides, so the mark becomes (40.9 - 4) / 2, about 18.4. Lone
                // tickets side by side would allow 36.9 and stay at the cap of 24.
                mark = std::min(mark, (static_cast<float>(i - last) * step - MARK_GAP) / both);
            }
            last = i;
        }
    }
    for (MapPip* pip : pips) pip->set_mark_size(mark);
    if (!pips.empty())
        cursor_target_x = pips[static_cast<size_t>(round_index) % pips.size()]->get_position().x;
}

void RoundsMap::size_changed() {
    // Compared before `place_pips` moves the target. A cursor at rest jumps along with its pip,
    // while one still gliding carries on toward the new target.
    bool at_target = cursor_x == cursor_target_x;
    place_pips();
    if (at_target) cursor_x = cursor_target_x;
}

void RoundsMap::set_round(int index, const DifficultyResource& difficulty, bool instant) {
    face = Face::TRACK;
    is_daily = false;
    // Must be set before `initial_setup`, which aims the cursor by it. The remainder taken there
    // wraps long runs: with 10 pips, index 12 stands on pip 2 while the caption says 13.
    this->round_index = std::max(index, 0);
    round_number = index + 1;
    initial_setup(difficulty);
    if (instant) cursor_x = cursor_target_x;
}

void RoundsMap::set_daily() {
    is_daily = true;
    face = Face::DAILY;
    for (MapPip* pip : pips) pip->hide();
}

void RoundsMap::set_creative() {
    // The flag covers both special faces; `face` tells them apart.
    is_daily = true;
    face = Face::CREATIVE;
    for (MapPip* pip : pips) pip->hide();
}

Vec2 RoundsMap::get_pointer_pos() const {
    // Uses the target and not the gliding position, so the answer is already the final place while
    // the cursor is under way.
    return get_global_rect().position + Vec2{cursor_target_x, line_y() - POINTER_RISE};
}

void RoundsMap::process(double) {
    // Set before the early return, so the ball also disappears on the daily and creative faces.
    cursor_ball->set_visible(face == Face::TRACK);
    if (is_daily) return;
    // Each call covers a fifth of the way left: from 100 away it moves 20, then 16, then 12.8.
    cursor_x += (cursor_target_x - cursor_x) * CURSOR_RATE;
    // On its pip, inside the ring: above it the ball would hide the round's tickets.
    cursor_ball->set_position({cursor_x, line_y()});
}

void RoundsMap::draw_control(engine::Renderer& renderer) {
    Vec2 size = get_size();
    renderer.draw_rounded_rect({{}, size}, 18.0f, PANEL);
    if (face != Face::TRACK) {
        const char* key = face == Face::DAILY ? "UI_DAILY" : "UI_CREATIVE";
        TableText::draw_centered(renderer, engine::TranslationServer::get().translate(key),
                                 size * 0.5f, 26, Color::white());
        return;
    }
    float y = line_y();
    if (!pips.empty())
        renderer.draw_line({pips.front()->get_position().x, y}, {pips.back()->get_position().x, y},
                           LINE, 4.0f);
    // The cursor stands under the pips, the round's number above the line's left end.
    renderer.draw_ring({cursor_x, y}, MapPip::RADIUS + 3.0f, MapPip::RADIUS + 8.0f, CURSOR);
    std::string caption =
        engine::TranslationServer::get().translate("UI_ROUND") + " " + std::to_string(round_number);
    // Centred on the control's full width, wherever the cursor is.
    TableText::draw_centered(renderer, caption, {size.x * 0.5f, CAPTION_Y}, 18, CURSOR);
}

}  // namespace game
