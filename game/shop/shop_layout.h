#pragma once
// Where the shop's parts stand, in world units around the shop's centre, for the view the camera
// shows (its half extent) in a landscape or a portrait window. In landscape the counter fills the
// left of the view and the build board stands at the right; in portrait the counter fills the top
// and the board the bottom. The counter's parts are given in the sliding stations' space (the
// counter at x = 0 of the counter station is where its centre stands at rest); the stations are
// `station_step` apart, the cocktail bar left of the counter and the tapas bar right of it.

#include "engine/core/math.h"

#include <array>

namespace game {

struct ShopLayout {
    static constexpr float STATION_GRID = 180.0f;
    static constexpr int BUILD_SLOTS = 15;
    static constexpr int PASSIVE_SLOTS = 4;

    ShopLayout() = default;
    ShopLayout(engine::Vec2 half_extent, bool portrait);

    engine::Vec2 half;
    bool portrait = false;
    float station_step = STATION_GRID;

    // The counter station.
    float counter_x = 0.0f;
    engine::Rect2 counter_top;
    std::array<engine::Vec2, 3> offers{};
    engine::Vec2 shopkeeper;
    std::array<engine::Rect2, 3> posters{};
    engine::Rect2 seasonal_poster;
    engine::Rect2 reroll_button;
    engine::Rect2 sell_zone;
    engine::Rect2 cocktail_door;
    engine::Rect2 tapas_door;
    /// The snack and cocktail voucher counts beside the counter.
    engine::Vec2 vouchers;

    // The build board, which does not slide.
    engine::Rect2 board;
    std::array<engine::Vec2, BUILD_SLOTS> build_slots{};
    std::array<engine::Vec2, PASSIVE_SLOTS> passive_slots{};
    /// The rack's felt triangle round the ten front slots: its top corner, then the bottom left
    /// and bottom right ones.
    std::array<engine::Vec2, 3> rack{};
    engine::Rect2 reserve_band;
    engine::Rect2 passive_band;
    engine::Vec2 wallet;
    engine::Vec2 hearts;
    engine::Vec2 round_info;
    engine::Rect2 play_button;
    /// The rounds map, the round's requirement under it and the two ticket counts under that.
    engine::Rect2 rounds_map;
    engine::Vec2 snack_counter;
    engine::Vec2 cocktail_counter;
    /// The deck, difficulty and cue icons, in a row from its left; raised for the cubes button.
    engine::Vec2 info_icons;
    engine::Vec2 info_icons_up;
    engine::Rect2 cubes_button;

    /// The three stations' centres in the stations' space: cocktail bar, counter, tapas bar.
    float cocktail_x() const { return counter_x - station_step; }
    float tapas_x() const { return counter_x + station_step; }
};

}  // namespace game
