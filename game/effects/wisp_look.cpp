/*
 * Turns a look's name into the values that Wisp::set_effect copies into a wisp. Fixed looks come
 * from a table, two names pick a random colour on each call, and an unknown name gives no look,
 * which leaves the wisp as it was.
 */
#include "game/effects/wisp_look.h"

#include "engine/core/random.h"

#include <array>
#include <map>

namespace game {

using engine::Color;

namespace {

const Color PURPLE{0.627f, 0.125f, 0.941f};
const Color FRUIT{0.969f, 0.282f, 0.165f};
const Color BEACH{1.0f, 0.855f, 0.467f};
const Color ROULETTE{0.863f, 0.078f, 0.235f};

/// A head of its own colour: tinted like its tail.
WispLook tinted(Color color) {
    return {.tint = color, .tail = color};
}
WispLook pictured(const char* head, Color tail, float rotate_mod, bool reset_angle = false) {
    // A rotate_mod of 0 stops the spin but keeps the random angle from enter_tree; reset_angle
    // clears that as well, so upright pictures need both, and the look must be set after the wisp
    // enters the tree.
    return {.head = head, .tail = tail, .rotate_mod = rotate_mod, .reset_angle = reset_angle};
}

template <size_t N>
WispLook random_colour(const std::array<Color, N>& colours) {
    // The pick is dereferenced at once, so the list must not be empty.
    Color picked = *engine::Random::shared().pick(std::span<const Color>(colours));
    // Lightened by 30 percent toward white: pure red becomes (1, 0.3, 0.3).
    return tinted(picked.lerp(Color::white(), 0.3f));
}

}  // namespace

std::optional<WispLook> WispLook::named(const std::string& name) {
    // Built on the first call and kept. The drill's delay of 0 lets it home as soon as its first
    // step has passed.
    static const std::map<std::string, WispLook> fixed = {
        {"negative_slow", {.tint = PURPLE, .tail = PURPLE, .speed_mod = 0.9f}},
        {"negative_fast", {.tint = PURPLE, .tail = PURPLE, .speed_mod = 2.0f}},
        {"vampire", tinted({1, 0, 0})},
        {"apple", pictured("🍎", FRUIT, 0.5f)},
        {"gift", pictured("🎁", FRUIT, 0.5f)},
        {"cloud", pictured("☁️", {0.325f, 0.773f, 0.873f}, 0.5f)},
        {"compass", pictured("🧭", {0.988f, 0.925f, 0.733f}, 0.0f, true)},
        {"egg", pictured("🥚", {1.0f, 0.914f, 0.698f}, 0.5f)},
        {"window", pictured("🪟", Color::white(), 0.5f)},
        {"mirror", pictured("⚪", Color::white(), 0.0f)},
        {"tech", pictured("⚙️", {0.278f, 0.251f, 0.224f}, 1.0f)},
        {"wheel", pictured("🛞", {0, 0, 0}, 0.5f)},
        {"upgrade", pictured("⬆️", {0.635f, 0.812f, 0.359f}, 0.0f, true)},
        {"time", pictured("🕐", {0.873f, 0.165f, 0.0f}, 0.5f)},
        {"mushroom", pictured("🍄", {1.0f, 0.859f, 0.828f}, 0.0f, true)},
        {"drill", {.speed_mod = 0.35f, .start_homing_after = 0.0f, .hidden = true}},
        {"beach", tinted(BEACH)},
        {"roulette", tinted(ROULETTE)},
    };
    // Kept out of the table, where a single pick would be stored and given to every later wisp.
    if (name == "rainbow")
        return random_colour(std::array<Color, 7>{Color{1, 0, 0},
                                                  {1, 0.647f, 0},
                                                  {1, 1, 0},
                                                  {0, 1, 0},
                                                  {0, 0, 1},
                                                  {0.294f, 0, 0.510f},
                                                  {0.933f, 0.510f, 0.933f}});
    if (name == "puzzle")
        return random_colour(std::array<Color, 6>{
            Color{1, 0, 0}, {1, 0.647f, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, Color::white()});
    auto found = fixed.find(name);
    if (found == fixed.end()) return std::nullopt;
    // Returned as a copy, so a caller cannot alter the shared table.
    return found->second;
}

}  // namespace game
