/*
 * Builds one leaderboard row from fixed-width label cells and fills it through setup, which can be
 * called again to reuse the row. The medal and the highlight of the player's own row are not
 * nodes: setup stores their values and draw_control paints them.
 */
#include "game/progression/leaderboard_entry.h"

#include "engine/render/renderer.h"
#include "engine/text/rich_text.h"
#include "game/progression/medal_look.h"
#include "game/rules/number_format.h"

namespace game {

namespace {

engine::RichTextLabel& cell(engine::BoxContainer& row, const char* name, float width,
                            engine::HAlign align) {
    auto& label = row.add_child<engine::RichTextLabel>("", name);
    label.set_fit_content(true);
    // With wrapping off and clipping on, a long text is cut at the cell's edge and the row stays
    // one line high.
    label.set_autowrap(false);
    label.set_font_size(20);
    label.set_horizontal_alignment(align);
    label.set_custom_minimum_size({width, 0.0f});
    label.set_v_size_flags(engine::SizeFlags::SHRINK_CENTER);
    label.set_mouse_filter(engine::MouseFilter::IGNORE);
    label.set_clip_contents(true);
    return label;
}

}  // namespace

LeaderboardEntry::LeaderboardEntry() : engine::BoxContainer(false, "LeaderboardEntry") {
    set_custom_minimum_size(SIZE);
    set_separation(10.0f);
    set_mouse_filter(engine::MouseFilter::IGNORE);
    place_label = &cell(*this, "Place", 56.0f, engine::HAlign::RIGHT);
    name_label = &cell(*this, "Name", 240.0f, engine::HAlign::LEFT);
    // The name takes up the spare width, which keeps the score and the medal at the right end.
    name_label->set_h_size_flags(engine::SizeFlags::EXPAND_FILL);
    score_label = &cell(*this, "Score", 90.0f, engine::HAlign::RIGHT);
    // Room for the medal, drawn at the row's end.
    auto& medal_room = add_child<engine::Control>("Medal");
    medal_room.set_custom_minimum_size({36.0f, 0.0f});
    medal_room.set_mouse_filter(engine::MouseFilter::IGNORE);
}

void LeaderboardEntry::setup(const std::string& title, int64_t score, int medal_index, int position,
                             bool is_own) {
    // The position is printed as given, so the caller counts from 1 if the first row is to read
    // "1.".
    place_label->set_text(std::to_string(position) + ".");
    // The label parses markup, so a name containing "[b]" has to be escaped to appear as typed.
    name_label->set_text(engine::escape_rich_text(title));
    score_label->set_text(rules::format_number(score, 4, 3));
    medal = medal_index;
    own = is_own;
}

void LeaderboardEntry::draw_control(engine::Renderer& renderer) {
    const engine::Vec2 size = get_size();
    if (own)
        renderer.draw_rounded_rect({{0.0f, 0.0f}, size}, 8.0f, engine::Color(0.7f, 0.7f, 0.9f));
    // A medal of 0 or below draws nothing. The centre, 20 from the right edge, falls within the 36
    // reserved by the empty control.
    if (medal > 0) MedalLook::draw_small(renderer, medal, {size.x - 20.0f, size.y * 0.5f}, 26.0f);
}

}  // namespace game
