/*
 * Lays out one ball set as a fixed grid of slots and fills them by rarity. The constructor makes
 * the slots from SLOTS and ROW_LENGTH, ready puts balls or pending placeholders into them, and
 * draw_control walks the same two tables to paint the bands behind. The rows of all rarities
 * together fill the page exactly: six rows of 66 below 104 end at 500, so a change to any of these
 * constants has to keep that sum.
 */
#include "game/progression/gallery_set_display.h"

#include "engine/core/log.h"
#include "engine/i18n/translation_server.h"
#include "engine/render/renderer.h"
#include "game/services/ball_database.h"
#include "game/table/table_text.h"
#include "game/ui/display_item_ball.h"
#include "game/ui/item_wobble.h"

#include <utility>

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

constexpr const char* PENDING = "PENDING";
constexpr Vec2 POSTER_SIZE{84.0f, 84.0f};
const Color BAND{1.0f, 1.0f, 1.0f, 0.06f};

}  // namespace

GallerySetDisplay::GallerySetDisplay(BallSetPtr set, bool only_drop)
    : engine::Control("GallerySetDisplay"), ball_set(std::move(set)), only_can_drop(only_drop) {
    set_mouse_filter(engine::MouseFilter::IGNORE);
    set_custom_minimum_size(SIZE);
    set_size(SIZE);
    // The parameter has been moved from by now, so the body reads the member. A null set still
    // gets its poster node and its slots.
    poster = &add_child<ItemWobble>(ball_set ? ball_set->poster : "");
    poster->set_size(POSTER_SIZE);
    poster->set_rest_position({16.0f, 8.0f});
    make_slots();
}

void GallerySetDisplay::make_slots() {
    float y = SLOTS_TOP;
    for (size_t r = 0; r < SLOTS.size(); ++r) {
        for (int i = 0; i < SLOTS[r]; ++i) {
            const int in_row = i % ROW_LENGTH[r];
            const int first_of_row = i - in_row;
            // The last row may be short: 11 slots in rows of 6 make rows of 6 and 5.
            const int row_count = std::min(ROW_LENGTH[r], SLOTS[r] - first_of_row);
            // Steps down at the start of every row but a rarity's first; the step after the loop
            // closes its last row.
            if (in_row == 0 && i > 0) y += PITCH;
            auto& slot = add_child<DisplayItemBall>();
            // The centre of the row's first slot, chosen so that the row is centred on the page.
            // Six slots start at 270 - 33 * 5 = 105, five at 138.
            const float left = SIZE.x * 0.5f - PITCH * 0.5f * static_cast<float>(row_count - 1);
            slot.set_position({left + PITCH * static_cast<float>(in_row), y + PITCH * 0.5f});
            slots[r].push_back(&slot);
        }
        y += PITCH;
    }
}

void GallerySetDisplay::ready() {
    if (!ball_set) return;
    BallDatabase& database = BallDatabase::get();
    poster->tint = ball_set->main_color.lerp(Color::white(), POSTER_WHITEN);
    const std::vector<BallResourcePtr> balls = database.get_balls_from_set(ball_set->id);
    // Each pending slot shows a copy of the pending record moved into this set and rarity.
    const BallResourcePtr pending = database.get_ball_by_id(PENDING);
    if (!pending) engine::Log::error("Ball [%s] is missing from the content", PENDING);
    for (size_t r = 0; r < slots.size(); ++r) {
        // The slot index doubles as the rarity's value, so the tables have to follow the enum's
        // order.
        const auto rarity = static_cast<RARITY>(r);
        std::vector<BallResourcePtr> candidates;
        for (const BallResourcePtr& ball : balls)
            if (ball->rarity == rarity && (!only_can_drop || ball->can_drop))
                candidates.push_back(ball);
        for (size_t i = 0; i < slots[r].size(); ++i) {
            DisplayItemBall& slot = *slots[r][i];
            // Balls keep the database's order. Those beyond the number of slots are not shown.
            if (i < candidates.size()) {
                slot.set_data(candidates[i], false);
                continue;
            }
            // A placeholder of this set and rarity, so its card (never shown) would say so.
            auto placeholder = std::make_shared<BallResource>(pending ? *pending : BallResource{});
            // Each slot changes its own copy, so the database's pending record stays as it was.
            placeholder->id = PENDING;
            placeholder->from_set = ball_set->id;
            placeholder->rarity = rarity;
            slot.set_data(std::move(placeholder), false);
            slot.set_pending();
        }
    }
}

void GallerySetDisplay::draw_control(engine::Renderer& renderer) {
    renderer.draw_rounded_rect({{}, SIZE}, 22.0f, Color(0.0f, 0.0f, 0.0f, 0.22f));
    if (!ball_set) return;
    TableText::draw_centered(renderer, engine::TranslationServer::get().translate(ball_set->name),
                             {SIZE.x * 0.5f + 30.0f, 50.0f}, 30,
                             ball_set->main_color.lerp(Color::white(), 0.6f));
    float y = SLOTS_TOP;
    for (size_t r = 0; r < SLOTS.size(); ++r) {
        // Rounds up, as make_slots does in effect: (11 + 5) / 6 gives 2 rows. If the two
        // disagreed, the bands would slip from under their slots.
        const int rows = (SLOTS[r] + ROW_LENGTH[r] - 1) / ROW_LENGTH[r];
        if (r % 2 == 0)
            renderer.draw_rounded_rect({{12.0f, y}, {SIZE.x - 24.0f, PITCH * rows}}, 14.0f, BAND);
        y += PITCH * static_cast<float>(rows);
    }
}

}  // namespace game
