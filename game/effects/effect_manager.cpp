/*
 * Plays effects by name and runs the screen-wide ones: the bulge, the CRT overlay and the freeze.
 * `layer` creates the home node, its overlays and the ticker on first need, and the ticker then
 * drives `_step`. `spawn` reuses an idle effect or has the catalogue make one, and an effect that
 * ends comes back through `take_back`. The pool, the bulge state and the CRT choice live in the
 * manager, so they do not depend on the nodes that show them.
 */
#include "game/effects/effect_manager.h"

#include "engine/core/easing.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/fullscreen_rect.h"
#include "engine/render/renderer.h"
#include "game/effects/effect.h"
#include "game/effects/effect_textures.h"
#include "game/effects/pocket_ring.h"
#include "game/services/global.h"
#include "game/services/service_ticker.h"
#include "game/services/settings_manager.h"
#include "game/table/camera.h"

#include <algorithm>

namespace game {

namespace {

using engine::Color;
using engine::Vec2;

// The names the start-up leaves out: they act on the game or need their set-up to show.
constexpr std::array<const char*, 4> NOT_WARMED_UP = {"score_reached", "tiger", "constellation",
                                                      "final_round"};

/// The overlay layer sits above everything the game draws.
constexpr int OVERLAY_LAYER = 90;

}  // namespace

EffectManager::EffectManager()
    : rarity_colors{{RARITY::COMMON, Color::from_rgba8(0xd9, 0xd9, 0xd9)},
                    {RARITY::UNCOMMON, Color::from_rgba8(0x5f, 0xc8, 0x5a)},
                    {RARITY::RARE, Color::from_rgba8(0x4a, 0x9b, 0xf0)},
                    {RARITY::LEGENDARY, Color::from_rgba8(0xf2, 0xb1, 0x2e)},
                    {RARITY::MIXED, Color::from_rgba8(0xd8, 0x6b, 0xf0)}},
      medals_colors{Color::from_rgba8(0x6e, 0x6e, 0x78), Color::from_rgba8(0xc7, 0x84, 0x4a),
                    Color::from_rgba8(0xc9, 0xd1, 0xd9), Color::from_rgba8(0xf5, 0xc8, 0x42),
                    Color::from_rgba8(0x8e, 0xe8, 0xf5)} {
    SettingsManager& settings = SettingsManager::get();
    // Only the choice is stored here, because no overlay exists yet; `layer` applies it when it
    // creates one.
    crt_shown_ = settings.use_crt;
    settings.crt_changed.connect(this, [this](bool enabled) { toggle_screen_effects(enabled); });
}

// The handles give null for nodes that are already gone. The ticker has to go too, since its
// callback uses this manager; the overlays go with the layer, as its children.
EffectManager::~EffectManager() {
    if (engine::Node2D* node = layer_.get()) node->queue_free();
    if (ServiceTicker* ticker = ticker_.get()) ticker->queue_free();
}

void EffectManager::start() {
    if (!layer()) return;
    // The warm-up itself waits for the first `_step`. Without a scene tree nothing is scheduled.
    warm_up_due_ = true;
}

engine::Node2D* EffectManager::layer() {
    // A layer that was freed reads as null here, so the next call builds a new one in the current
    // tree.
    if (engine::Node2D* node = layer_.get()) return node;
    engine::SceneTree* tree = engine::SceneTree::current();
    if (!tree) return nullptr;
    auto& node = tree->root().add_child<engine::Node2D>("Effects");
    node.set_z_index(Z_EFFECTS);
    layer_ = &node;

    // The overlays draw with their shaders when there is a renderer; headless they stay plain
    // records of their parameters.
    auto& overlays = node.add_child<engine::CanvasLayer>("Overlays");
    overlays.set_layer(OVERLAY_LAYER);
    auto& bulge = overlays.add_child<engine::FullscreenRect>("Bulge");
    bulge.set_material(EffectTextures::own_material("bulge"));
    if (bulge.get_material()) bulge.get_material()->set_blend_mode(engine::BlendMode::ADD);
    bulge_overlay_ = &bulge;
    auto& crt = overlays.add_child<engine::FullscreenRect>("Crt");
    crt.set_material(EffectTextures::own_material("crt"));
    crt_overlay_ = &crt;
    // Fresh overlays know nothing of the current state, such as a CRT choice made before they
    // existed, so it is pushed to them now.
    apply_bulge();
    apply_screen_effects();

    // A rebuilt layer may find the earlier ticker still alive; two of them would step the bulge
    // and the freeze twice a frame.
    if (ServiceTicker* old = ticker_.get()) old->queue_free();
    ticker_ = ServiceTicker::start("EffectManager", *this, [this](double delta) { _step(delta); });
    return &node;
}

Effect* EffectManager::spawn(const std::string& id, Vec2 pos, float rot, engine::Node* parent) {
    if (Global::get().debug_disable_particles) return nullptr;
    engine::Node2D* home = layer();
    if (!home) return nullptr;
    Effect* effect = nullptr;
    // Only effects for the shared layer come from the pool. One with its own parent is made new,
    // and `take_back` refuses it at its end, so it is freed.
    if (!parent) {
        auto idle = idle_.find(id);
        // Pooled handles can outlive their effects. A dead one gives null and is dropped, and the
        // loop goes on until it finds a live effect or the list is empty.
        while (idle != idle_.end() && !idle->second.empty() && !effect) {
            effect = idle->second.back().get();
            idle->second.pop_back();
        }
    }
    if (!effect) {
        std::unique_ptr<Effect> made = catalogue_.make(id);
        if (!made) {
            engine::Log::error("No effect named [%s]!", id);
            return nullptr;
        }
        effect = &(parent ? *parent : *home).add_child(std::move(made));
    }
    // Undoes what pooling and the last use left behind: hidden, disabled, or scaled by
    // `shockwave`.
    effect->show();
    effect->set_process_mode(engine::ProcessMode::INHERIT);
    effect->set_scale({1.0f, 1.0f});
    effect->set_modulate(Color::white());
    effect->set_rotation(rot);
    effect->set_global_position(pos);
    // Comes after the resets, because `play` draws the first frame and the resets would wipe any
    // scale or tint it sets.
    effect->play();
    // `warm_up` keeps its flag set until it is done, so listeners do not hear of warm-up effects.
    if (!warm_up_due_) effect_played.emit(id, pos);
    return effect;
}

bool EffectManager::take_back(Effect& effect) {
    engine::Node2D* home = layer_.get();
    // Refuses effects under another parent and those about to be freed; on false, the effect frees
    // itself.
    if (!home || effect.parent() != home || effect.is_queued_for_deletion()) return false;
    std::vector<engine::Handle<Effect>>& idle = idle_[effect.name()];
    // Caps the idle list of each name, so a burst of one effect does not leave all its copies in
    // memory.
    if (idle.size() >= MAX_IDLE_PER_EFFECT) return false;
    effect.hide();
    effect.set_process_mode(engine::ProcessMode::DISABLED);
    idle.push_back(effect.handle<Effect>());
    return true;
}

void EffectManager::shockwave(Vec2 pos, int64_t score) {
    if (Global::get().debug_disable_particles) return;
    if (auto* ring = spawn_as<PocketRing>("pocket_effect", pos)) ring->score = score;
    if (Effect* wave = spawn("pocket_shockwave", pos)) {
        // Grows with the score from 1.0 at a score of 0, up to the cap.
        float scale = std::min(MAX_SHOCKWAVE_SCALE,
                               1.0f + static_cast<float>(score) * SHOCKWAVE_SCALE_PER_SCORE);
        wave->set_scale({scale, scale});
    }

    // The bulge stands where the point is on the screen, wherever the camera looks.
    Vec2 size{1280.0f, 720.0f};
    Vec2 on_screen = pos;
    float zoom = 1.0f;
    if (Camera* camera = Global::get().camera().get()) {
        size = camera->get_viewport_size();
        on_screen = camera->world_to_screen(pos);
        zoom = camera->zoom.x;
    }
    bulge_ = {};
    bulge_.screen_ratio = size.y > 0.0f ? size.x / size.y : 1.0f;
    // The shader takes the position as a fraction of the screen. Without a camera, a point at
    // (320, 180) on 1280 by 720 gives (0.25, 0.25); a size of zero falls back to the middle.
    bulge_.bulge_pos = {size.x > 0.0f ? on_screen.x / size.x : 0.5f,
                        size.y > 0.0f ? on_screen.y / size.y : 0.5f};
    bulge_.zoom = zoom;
    bulge_.time = 0.0;
    apply_bulge();
}

std::string EffectManager::upgrade_effect_name(int level) {
    // Levels out of range use the nearest effect: 0 gives "upgrade_lvl1" and 7 gives
    // "upgrade_lvl3".
    return "upgrade_lvl" + std::to_string(std::clamp(level, 1, 3));
}

void EffectManager::upgrade_effect(Vec2 pos, int level) {
    spawn(upgrade_effect_name(level), pos);
}

void EffectManager::freeze_frame() {
    // A freeze that is already running is not prolonged, and a tree paused for another reason is
    // left alone.
    if (Global::get().debug_disable_particles || freeze_frames_left_ > 0 || !layer()) return;
    engine::SceneTree* tree = engine::SceneTree::current();
    if (!tree || tree->is_paused()) return;
    tree->set_paused(true);
    freeze_frames_left_ = FREEZE_FRAMES;
}

void EffectManager::toggle_screen_effects(bool enabled) {
    crt_shown_ = enabled;
    apply_screen_effects();
}

void EffectManager::clear_effects() {
    engine::Node2D* home = layer_.get();
    // Cleared before the effects are freed, so that `spawn` cannot hand out one that is about to
    // go.
    idle_.clear();
    if (!home) return;
    // The overlays' canvas layer is a child too and must survive, as `layer` builds it only
    // together with a new home node.
    for (const auto& child : home->children())
        if (!dynamic_cast<engine::CanvasLayer*>(child.get())) child->queue_free();
}

void EffectManager::draw_pictures() {
    // A filled spark list marks the pictures as drawn. Without a renderer the lists stay empty and
    // a later call tries again.
    if (!sparks_.empty() || !engine::Renderer::current()) return;
    // Each level's spark has one more point and a warmer colour than the last.
    const std::array<Color, 5> level_colors = {
        Color::from_rgba8(0xff, 0xff, 0xff), Color::from_rgba8(0x7d, 0xe8, 0x8a),
        Color::from_rgba8(0x6c, 0xb8, 0xff), Color::from_rgba8(0xc9, 0x8a, 0xff),
        Color::from_rgba8(0xff, 0xc9, 0x3c)};
    // Level 1 has 4 points and level 5 has 8; the picture for a level is stored at index level -
    // 1.
    for (int level = 1; level <= 5; ++level)
        sparks_.push_back(EffectTextures::draw_star(32, 3 + level, level_colors[level - 1]));
    for (size_t medal = 0; medal < medals_colors.size(); ++medal) {
        // The first medal is drawn at 60 percent opacity to set it apart from the others.
        Color c = medal == 0 ? medals_colors[medal].with_alpha(0.6f) : medals_colors[medal];
        medals_big_.push_back(EffectTextures::draw_medal(96, c));
        medals_small_.push_back(EffectTextures::draw_medal(32, c));
    }
    for (const auto& [rarity, color] : rarity_colors)
        rarity_slot_stars_[rarity] = EffectTextures::draw_star(40, 5, color);
}

const std::vector<engine::TexturePtr>& EffectManager::sparks() {
    draw_pictures();
    return sparks_;
}

const std::vector<engine::TexturePtr>& EffectManager::medals_big() {
    draw_pictures();
    return medals_big_;
}

const std::vector<engine::TexturePtr>& EffectManager::medals_small() {
    draw_pictures();
    return medals_small_;
}

const std::map<RARITY, engine::TexturePtr>& EffectManager::rarity_slot_stars() {
    draw_pictures();
    return rarity_slot_stars_;
}

void EffectManager::_step(double delta) {
    if (warm_up_due_) warm_up();
    // The signal goes out once, on the step that brings the count to zero.
    if (freeze_frames_left_ > 0 && --freeze_frames_left_ == 0) {
        freeze_ended.emit();
    }
    if (bulge_.is_running()) {
        bulge_.time += delta;
        // The two curves have their own lengths, and the clamp holds the shorter one at its end
        // value. Halfway through its time the amount is at half of `BULGE_AMOUNT`, on its way down
        // to 0, while the progress climbs from 0 to `BULGE_PROGRESS`.
        double amount_t = std::min(1.0, bulge_.time / BULGE_AMOUNT_TIME);
        double progress_t = std::min(1.0, bulge_.time / BULGE_PROGRESS_TIME);
        bulge_.bulge_amount =
            BULGE_AMOUNT * static_cast<float>(1.0 - engine::ease(engine::Transition::QUAD,
                                                                 engine::Ease::IN_OUT, amount_t));
        bulge_.bulge_progress =
            BULGE_PROGRESS * static_cast<float>(engine::ease(engine::Transition::QUAD,
                                                             engine::Ease::OUT_IN, progress_t));
        apply_bulge();
    }
}

void EffectManager::warm_up() {
    // Effects played here return to the pool when they end, ready for the first real request.
    for (const std::string& name : catalogue_.names())
        if (std::find(NOT_WARMED_UP.begin(), NOT_WARMED_UP.end(), name) == NOT_WARMED_UP.end())
            spawn(name, WARM_UP_POSITION);
    shockwave(WARM_UP_SHOCKWAVE_POSITION, 2);
    bulge_ = {};  // the warm-up's bulge would show on screen
    apply_bulge();
    // Has to stay last, since clearing it earlier would announce the effects spawned above.
    warm_up_due_ = false;
}

void EffectManager::apply_bulge() {
    engine::FullscreenRect* overlay = bulge_overlay_.get();
    if (!overlay) return;
    // Visibility is set even without a material, so headless runs still follow the bulge's state.
    overlay->set_visible(bulge_.is_running());
    const engine::MaterialPtr& material = overlay->get_material();
    if (!material) return;
    material->set_shader_parameter("screen_ratio", bulge_.screen_ratio);
    material->set_shader_parameter("bulge_pos", bulge_.bulge_pos);
    material->set_shader_parameter("bulge_progress", bulge_.bulge_progress);
    material->set_shader_parameter("bulge_amount", bulge_.bulge_amount);
    material->set_shader_parameter("zoom", bulge_.zoom);
}

void EffectManager::apply_screen_effects() {
    // Without its shader the CRT overlay stays hidden, whatever the setting says.
    if (engine::FullscreenRect* overlay = crt_overlay_.get())
        overlay->set_visible(crt_shown_ && overlay->get_material());
}

}  // namespace game
