/*
 * Shows one cube with its spin, level and counter. Setting an item decides whether it is locked,
 * which then governs both the hover card and the tint. Each frame `process` advances the clocks
 * that `draw` turns into angles.
 */
#include "game/table/passive_cube.h"

#include "engine/render/renderer.h"
#include "game/services/achievement_manager.h"
#include "game/services/global.h"
#include "game/table/ball_face.h"
#include "game/table/table_text.h"
#include "game/ui/cube_picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

// Fast at first, then slowing: 0 gives 0, 0.5 gives 0.875 and 1 gives 1.
float ease_out_cubic(float x) {
    const float inv = 1.0f - x;
    return 1.0f - inv * inv * inv;
}

const Color SPARK_COLOR = Color::from_rgba8(0xff, 0x8a, 0x65);

}  // namespace

PassiveCube::PassiveCube(BallItemPtr item, const TableDriver* driver, bool gallery)
    : PassiveDisplay("PassiveCube", nullptr, driver) {
    set_cube_item(std::move(item), gallery);
}

void PassiveCube::set_cube_item(BallItemPtr item, bool gallery) {
    set_item(std::move(item));
    is_gallery = gallery;
    // The gallery keeps the cubes not met yet dark, and their card says nothing of them.
    const BallItem* cube = this->item().get();
    is_locked =
        gallery && cube && cube->data && !AchievementManager::get().has_seen_ball(*cube->data);
}

BallItemPtr PassiveCube::hover_item() const {
    return is_locked ? Global::get().locked_cube_item() : item();
}

void PassiveCube::increase_value(int amount) {
    count += amount;
    // Any call brings the label up, even one with an amount of 0.
    label_shown = true;
}

void PassiveCube::process(double delta) {
    update_hover();
    t += delta;
    // From 1 at a rate of 1.5 a second, a spin lasts two thirds of a second.
    twirl = std::max(0.0f, twirl - TWIRL_FALL * static_cast<float>(delta));
}

void PassiveCube::draw(engine::Renderer& renderer) {
    const BallItem* cube = item().get();
    if (!cube || !cube->data) return;
    // Baked at the first draw: only a window has the context a texture needs.
    if (face_of_ != cube->data.get()) {
        face_of_ = cube->data.get();
        face_ = BallFace::texture(*cube->data);
    }
    // A twirl of 1 gives no turn, 0.5 gives 0.875 of a turn, and 0 gives a full turn, which looks
    // the same as rest, so the spin ends without a jump.
    const float spin = 2.0f * std::numbers::pi_v<float> * ease_out_cubic(1.0f - twirl);
    renderer.draw_circle({0.0f, HALF_SIZE * 1.5f}, HALF_SIZE * 0.8f, Color(0, 0, 0, 0.18f));
    const Color tint = is_locked ? Color(0.05f, 0.05f, 0.05f) : Color::white();
    CubePicture::draw(renderer, face_.get(), CubePicture::wobble(t, spin), {}, HALF_SIZE, tint);
    // Its level as sparks under it.
    const int level = std::clamp(cube->level, 1, BallItem::MAX_EFFECT_LEVEL);
    // The offset centres the row whatever the level: three sparks stand at -7, 0 and 7.
    for (int i = 0; i < level; ++i)
        renderer.draw_circle({(i - (level - 1) * 0.5f) * 7.0f, HALF_SIZE * 2.0f}, 2.6f,
                             SPARK_COLOR);
    if (!label_shown || is_gallery) return;
    const std::string text = std::to_string(count);
    TableText::draw_centered(renderer, text, {HALF_SIZE * 1.3f, -HALF_SIZE * 1.2f}, 14,
                             Color::white());
}

}  // namespace game
