/*
 * Joins a character's body and speech box, so that a spoken line opens the box and sets the mouth
 * moving together. Keys are translated and formatted on their way to the same path as plain text.
 * A click near the body makes it hop, and the outline of figure and bubble is merged into one
 * convex shape on request.
 */
#include "game/shop/npc.h"

#include "engine/i18n/translation_server.h"
#include "engine/input/input.h"
#include "game/effects/effect_manager.h"
#include "game/services/input_actions.h"
#include "game/services/input_manager.h"
#include "game/services/text_formatter.h"
#include "game/shop/dialog_box.h"
#include "game/shop/npc_body.h"

#include <algorithm>

namespace game {

using engine::Vec2;

namespace {

/// The head, hopped as high as a line's start makes it, and the shoulders: the counter hides
/// the rest.
constexpr Vec2 HEAD{0.0f, -214.0f};
constexpr float HEAD_REACH = 74.0f;
constexpr float SHOULDERS = 84.0f;
constexpr float COUNTER_TOP = -30.0f;

/// The smallest convex polygon around the points, clockwise on screen.
std::vector<Vec2> convex_hull(std::vector<Vec2> points) {
    std::sort(points.begin(), points.end(),
              [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (points.size() < 3) return points;
    // Positive when the path o, a, b turns clockwise on screen, where y grows downward; zero for
    // points in line or repeated, which the loops below therefore drop.
    auto turn = [](Vec2 o, Vec2 a, Vec2 b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<Vec2> hull(2 * points.size());
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
        hull[k++] = points[i];
    }
    // The first pass built the top edge from left to right; this one returns along the bottom. The
    // bound `lower` keeps it from popping points of the finished top edge.
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && turn(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
        hull[k++] = points[i];
    }
    // The return pass ends on the starting point again, so that last copy is cut off.
    hull.resize(k - 1);
    return hull;
}

}  // namespace

Npc::Npc(std::string name, std::unique_ptr<NpcBody> made_body)
    : engine::Node2D(std::move(name)), random_(2) {
    body = &add_child(std::move(made_body));
    dialog = &add_child<DialogBox>();
    // Nine points from angle PI to 2 PI trace the upper half circle over the head, since negative
    // y is up: i = 4 gives (0, -288).
    for (int i = 0; i <= 8; ++i)
        cinematic_mask.push_back(HEAD +
                                 Vec2::from_angle(engine::PI * (1.0f + i / 8.0f)) * HEAD_REACH);
    cinematic_mask.insert(cinematic_mask.end(), {{SHOULDERS, -140.0f},
                                                 {SHOULDERS + 12.0f, COUNTER_TOP},
                                                 {-SHOULDERS - 12.0f, COUNTER_TOP},
                                                 {-SHOULDERS, -140.0f}});
}

// The bubble's corners are carried through the dialog's transform into this node's coordinates,
// those of the mask, before the hull joins them.
std::vector<Vec2> Npc::get_cinematic_clip() const {
    std::vector<Vec2> points = cinematic_mask;
    if (dialog->is_visible()) {
        const engine::Rect2 bubble = dialog->bubble_rect();
        const engine::Transform2D at = dialog->get_transform();
        for (Vec2 corner : {bubble.position, Vec2{bubble.end().x, bubble.position.y}, bubble.end(),
                            Vec2{bubble.position.x, bubble.end().y}})
            points.push_back(at.xform(corner));
    }
    return convex_hull(std::move(points));
}

void Npc::say(const std::string& text) {
    dialog->show_text(text, /*force_redo=*/true);
    // An empty text has length 0, which closes the mouth instead of starting a hop.
    body->set_talk(static_cast<int>(text.size()));
}

void Npc::say_key(const std::string& key) {
    say(TextFormatter::format(engine::TranslationServer::get().translate(key)));
}

void Npc::say_random_key(const std::vector<std::string>& keys) {
    if (keys.empty()) return;
    std::string key = keys.front();
    if (keys.size() > 1) {
        std::vector<std::string> others;
        // With keys a, b, c and b spoken last, the draw is between a and c. A last key from a
        // different list removes nothing.
        for (const std::string& k : keys)
            if (k != last_key) others.push_back(k);
        key = others[random_.randi_below(static_cast<uint32_t>(others.size()))];
    }
    last_key = key;
    say_key(key);
}

void Npc::hide_text() {
    dialog->hide_text();
    body->set_talk(0);
}

void Npc::process(double) {
    const engine::Input* in = InputManager::get().input();
    if (!in || !in->is_action_just_pressed(actions::CLICK) || !is_visible_in_tree()) return;
    engine::Vec2 pointer = InputManager::get().pointer_world_position();
    // The hop shifts only the drawn part, not the body's node, so the clickable circle stays put
    // while the figure is in the air.
    if ((pointer - body->get_global_position()).length() > CLICK_RADIUS) return;
    EffectManager::get().spawn("nudge", pointer);
    body->jump();
}

}  // namespace game
