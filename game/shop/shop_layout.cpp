#include "game/shop/shop_layout.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Rect2;
using engine::Vec2;

namespace {

constexpr float SLOT_STEP = 76.0f;
constexpr float ROW_STEP = 66.0f;
/// How far the rack's felt reaches past a slot's centre: its plate and a rim.
constexpr float RACK_MARGIN = 40.0f;
/// The counter's top and front, from just under the offers down.
constexpr float COUNTER_HEIGHT = 150.0f;
/// A portrait counter's left end, from the view's edge.
constexpr float COUNTER_EDGE = 16.0f;
/// How far the shopkeeper's middle stands from the view's edge at the least: her arms and
/// hair stay in the window.
constexpr float SHOPKEEPER_ROOM = 115.0f;
/// The offers' spacing, and how far right of the shopkeeper the first one stands at the least.
constexpr float OFFER_STEP = 150.0f;
constexpr float OFFER_CLEARANCE = 150.0f;
/// The rounds map's own size, which it is shrunk from to fit.
constexpr Vec2 MAP_SIZE{420.0f, 112.0f};

Rect2 centered(Vec2 center, Vec2 size) {
    return {center - size * 0.5f, size};
}

/// The triangle whose sides stand `RACK_MARGIN` outside the corner slots' centres, so every
/// slot's plate lies on the felt: each corner moves out along both sides' normals.
std::array<Vec2, 3> rack_around(Vec2 apex, Vec2 left, Vec2 right) {
    const std::array<Vec2, 3> corners{apex, left, right};
    const Vec2 centre = (apex + left + right) * (1.0f / 3.0f);
    auto outward = [&](Vec2 a, Vec2 b) {
        Vec2 along = (b - a).normalized();
        Vec2 normal{-along.y, along.x};
        return normal.dot(a - centre) < 0.0f ? normal * -1.0f : normal;
    };
    std::array<Vec2, 3> out{};
    for (size_t i = 0; i < 3; ++i) {
        const Vec2 here = corners[i];
        const Vec2 n1 = outward(corners[(i + 2) % 3], here);
        const Vec2 n2 = outward(here, corners[(i + 1) % 3]);
        out[i] = here + (n1 + n2) * (RACK_MARGIN / (1.0f + n1.dot(n2)));
    }
    return out;
}

}  // namespace

ShopLayout::ShopLayout(Vec2 half_extent, bool is_portrait)
    : half(half_extent), portrait(is_portrait) {
    station_step = std::ceil(2.0f * half.x / STATION_GRID) * STATION_GRID;

    // The board: the right of a landscape view, the bottom of a portrait one.
    Vec2 board_size = portrait ? Vec2{2.0f * half.x - 40.0f, half.y - 20.0f}
                               : Vec2{560.0f, 2.0f * half.y - 60.0f};
    Vec2 board_center =
        portrait ? Vec2{0.0f, half.y * 0.5f} : Vec2{half.x - 30.0f - board_size.x * 0.5f, 0.0f};
    board = centered(board_center, board_size);
    float top = board.position.y;
    float bx = board_center.x;
    wallet = {bx - 150.0f, top + 42.0f};
    hearts = {bx + 140.0f, top + 42.0f};
    // Left of the rack's front rows the requirement and the tickets, right of them the run's
    // icons; the rounds map fills what is left between the snacks and the play button.
    round_info = {bx - 170.0f, top + 150.0f};
    snack_counter = {bx - 230.0f, top + 190.0f};
    cocktail_counter = {bx - 140.0f, top + 190.0f};
    info_icons = {bx + 130.0f, top + 200.0f};
    info_icons_up = {bx + 130.0f, top + 145.0f};
    cubes_button = centered({bx + 180.0f, top + 205.0f}, {140.0f, 48.0f});
    float apex = top + 130.0f;
    int index = 0;
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i <= row; ++i)
            build_slots[static_cast<size_t>(index++)] = {bx + (i - row * 0.5f) * SLOT_STEP,
                                                         apex + row * ROW_STEP};
    rack = rack_around(build_slots[0], build_slots[6], build_slots[9]);
    float reserve_y = top + 430.0f;
    for (int i = 0; i < 5; ++i)
        build_slots[static_cast<size_t>(index++)] = {bx + (i - 2.0f) * SLOT_STEP, reserve_y};
    reserve_band = centered({bx, reserve_y}, {5 * SLOT_STEP + 20.0f, 78.0f});
    float passive_y = reserve_y + 86.0f;
    for (int i = 0; i < PASSIVE_SLOTS; ++i)
        passive_slots[static_cast<size_t>(i)] = {bx + (i - 1.5f) * 80.0f, passive_y};
    passive_band = centered({bx, passive_y}, {4 * 80.0f + 20.0f, 70.0f});
    float bottom = board.end().y;
    play_button = centered({bx, bottom - 52.0f}, {300.0f, 80.0f});
    if (portrait) {
        // No room under the snacks: the map stands at the top left, the rest under it.
        rounds_map =
            centered({bx - 200.0f, top + 112.0f}, {260.0f, 260.0f * MAP_SIZE.y / MAP_SIZE.x});
        round_info = {bx - 215.0f, top + 168.0f};
        snack_counter = {bx - 260.0f, top + 210.0f};
        cocktail_counter = {bx - 170.0f, top + 210.0f};
    } else {
        const float map_room = play_button.position.y - passive_band.end().y - 12.0f;
        const float map_height = std::clamp(map_room, 40.0f, MAP_SIZE.y);
        rounds_map = centered({bx, (passive_band.end().y + play_button.position.y) * 0.5f},
                              {map_height * MAP_SIZE.x / MAP_SIZE.y, map_height});
    }

    // The counter: the rest of the view.
    if (portrait) {
        counter_x = 0.0f;
        float y = -half.y * 0.32f;
        for (int i = 0; i < 3; ++i)
            offers[static_cast<size_t>(i)] = {50.0f + (i - 1) * 130.0f, y - 12.0f};
        // The counter reaches past the shopkeeper's far hand, to the view's edge.
        counter_top = {{-half.x + COUNTER_EDGE, y + 2.0f},
                       {2.0f * half.x - 125.0f - COUNTER_EDGE, 110.0f}};
        shopkeeper = {-240.0f, y + 34.0f};
        float poster_y = -half.y + 96.0f;
        for (int i = 0; i < 3; ++i)
            posters[static_cast<size_t>(i)] = centered({40.0f + i * 128.0f, poster_y}, {112, 88});
        seasonal_poster = centered({300.0f, poster_y + 100.0f}, {70, 56});
        reroll_button = centered({-115.0f, y + 152.0f}, {160, 76});
        sell_zone = centered({130.0f, y + 152.0f}, {220, 96});
        // Beside Reroll and Sell at the window's edges: up by the counter they stood over the
        // shopkeeper's face.
        cocktail_door = centered({-half.x + 80.0f, y + 152.0f}, {144, 58});
        tapas_door = centered({half.x - 60.0f, y + 152.0f}, {108, 58});
        vouchers = {0.0f, y + 88.0f};
        return;
    }
    counter_x = (-half.x + board.position.x) * 0.5f;
    float cx = counter_x;
    float width = board.position.x + half.x;
    counter_top = {{cx - (width - 230.0f) * 0.5f, 4.0f}, {width - 230.0f, COUNTER_HEIGHT}};
    // A narrow view brings the shopkeeper in from the window's edge, and her offers close up
    // between her hand and the counter's end.
    shopkeeper = {std::max(cx - 300.0f, -half.x + SHOPKEEPER_ROOM), counter_top.position.y + 34.0f};
    // She stands behind the counter, both hands on it.
    const float counter_left = std::min(counter_top.position.x, shopkeeper.x - SHOPKEEPER_ROOM);
    counter_top.size.x = counter_top.end().x - counter_left;
    counter_top.position.x = counter_left;
    const float last_offer = cx + OFFER_STEP;
    const float first_offer = std::max(cx - OFFER_STEP, shopkeeper.x + OFFER_CLEARANCE);
    for (int i = 0; i < 3; ++i)
        offers[static_cast<size_t>(i)] = {first_offer + (last_offer - first_offer) * 0.5f * i,
                                          -10.0f};
    // The posters keep off the board.
    const float first_poster = std::min(cx + 130.0f, board.position.x - 76.0f - 2.0f * 140.0f);
    for (int i = 0; i < 3; ++i)
        posters[static_cast<size_t>(i)] = centered({first_poster + i * 140.0f, -280.0f}, {124, 96});
    seasonal_poster = centered({cx + 130.0f, -170.0f}, {70, 56});
    reroll_button = centered({cx - 170.0f, 250.0f}, {200, 78});
    sell_zone = centered({cx + 150.0f, 250.0f}, {250, 110});
    cocktail_door = centered({-half.x + 100.0f, half.y - 74.0f}, {160, 64});
    tapas_door = centered({board.position.x - 100.0f, half.y - 74.0f}, {160, 64});
    vouchers = {cx, 100.0f};
}

}  // namespace game
