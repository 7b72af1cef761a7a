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
    _crt_shown = settings.use_crt;
    settings.crt_changed.connect(this, [this](bool enabled) { toggle_screen_effects(enabled); });
}

EffectManager::~EffectManager() {
    if (engine::Node2D* node = _layer.get()) node->queue_free();
    if (ServiceTicker* ticker = _ticker.get()) ticker->queue_free();
}

void EffectManager::start() {
    if (!layer()) return;
    _warm_up_due = true;
}

engine::Node2D* EffectManager::layer() {
    if (engine::Node2D* node = _layer.get()) return node;
    engine::SceneTree* tree = engine::SceneTree::current();
    if (!tree) return nullptr;
    auto& node = tree->root().add_child<engine::Node2D>("Effects");
    node.set_z_index(Z_EFFECTS);
    _layer = &node;

    // The overlays draw with their shaders when there is a renderer; headless they stay plain
    // records of their parameters.
    auto& overlays = node.add_child<engine::CanvasLayer>("Overlays");
    overlays.set_layer(OVERLAY_LAYER);
    auto& bulge = overlays.add_child<engine::FullscreenRect>("Bulge");
    bulge.set_material(EffectTextures::own_material("bulge"));
    if (bulge.get_material()) bulge.get_material()->set_blend_mode(engine::BlendMode::ADD);
    _bulge_overlay = &bulge;
    auto& crt = overlays.add_child<engine::FullscreenRect>("Crt");
    crt.set_material(EffectTextures::own_material("crt"));
    _crt_overlay = &crt;
    _apply_bulge();
    _apply_screen_effects();

    if (ServiceTicker* old = _ticker.get()) old->queue_free();
    _ticker = ServiceTicker::start("EffectManager", *this, [this](double delta) { _step(delta); });
    return &node;
}

Effect* EffectManager::spawn(const std::string& id, Vec2 pos, float rot, engine::Node* parent) {
    if (Global::get().debug_disable_particles) return nullptr;
    engine::Node2D* home = layer();
    if (!home) return nullptr;
    Effect* effect = nullptr;
    if (!parent) {
        auto idle = _idle.find(id);
        while (idle != _idle.end() && !idle->second.empty() && !effect) {
            effect = idle->second.back().get();
            idle->second.pop_back();
        }
    }
    if (!effect) {
        std::unique_ptr<Effect> made = _catalogue.make(id);
        if (!made) {
            engine::Log::error("No effect named [%s]!", id);
            return nullptr;
        }
        effect = &(parent ? *parent : *home).add_child(std::move(made));
    }
    effect->show();
    effect->set_process_mode(engine::ProcessMode::INHERIT);
    effect->set_scale({1.0f, 1.0f});
    effect->set_modulate(Color::white());
    effect->set_rotation(rot);
    effect->set_global_position(pos);
    effect->play();
    if (!_warm_up_due) effect_played.emit(id, pos);
    return effect;
}

bool EffectManager::take_back(Effect& effect) {
    engine::Node2D* home = _layer.get();
    if (!home || effect.parent() != home || effect.is_queued_for_deletion()) return false;
    std::vector<engine::Handle<Effect>>& idle = _idle[effect.name()];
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
        float scale = std::min(MAX_SHOCKWAVE_SCALE,
                               1.0f + static_cast<float>(score) * SHOCKWAVE_SCALE_PER_SCORE);
        wave->set_scale({scale, scale});
    }

    // The bulge stands where the point is on the screen, wherever the camera looks.
    Vec2 size{1280.0f, 720.0f};
    Vec2 on_screen = pos;
    float zoom = 1.0f;
    if (Camera* camera = Global::get().camera.get()) {
        size = camera->get_viewport_size();
        on_screen = camera->world_to_screen(pos);
        zoom = camera->zoom.x;
    }
    _bulge = {};
    _bulge.screen_ratio = size.y > 0.0f ? size.x / size.y : 1.0f;
    _bulge.bulge_pos = {size.x > 0.0f ? on_screen.x / size.x : 0.5f,
                        size.y > 0.0f ? on_screen.y / size.y : 0.5f};
    _bulge.zoom = zoom;
    _bulge.time = 0.0;
    _apply_bulge();
}

std::string EffectManager::upgrade_effect_name(int level) {
    return "upgrade_lvl" + std::to_string(std::clamp(level, 1, 3));
}

void EffectManager::upgrade_effect(Vec2 pos, int level) {
    spawn(upgrade_effect_name(level), pos);
}

void EffectManager::freeze_frame() {
    if (Global::get().debug_disable_particles || _freeze_frames_left > 0 || !layer()) return;
    engine::SceneTree* tree = engine::SceneTree::current();
    if (!tree || tree->is_paused()) return;
    tree->set_paused(true);
    _freeze_frames_left = FREEZE_FRAMES;
}

void EffectManager::toggle_screen_effects(bool enabled) {
    _crt_shown = enabled;
    _apply_screen_effects();
}

void EffectManager::clear_effects() {
    engine::Node2D* home = _layer.get();
    _idle.clear();
    if (!home) return;
    for (const auto& child : home->children())
        if (!dynamic_cast<engine::CanvasLayer*>(child.get())) child->queue_free();
}

void EffectManager::_draw_pictures() {
    if (!_sparks.empty() || !engine::Renderer::current()) return;
    // Each level's spark has one more point and a warmer colour than the last.
    const std::array<Color, 5> level_colors = {
        Color::from_rgba8(0xff, 0xff, 0xff), Color::from_rgba8(0x7d, 0xe8, 0x8a),
        Color::from_rgba8(0x6c, 0xb8, 0xff), Color::from_rgba8(0xc9, 0x8a, 0xff),
        Color::from_rgba8(0xff, 0xc9, 0x3c)};
    for (int level = 1; level <= 5; ++level)
        _sparks.push_back(EffectTextures::draw_star(32, 3 + level, level_colors[level - 1]));
    for (size_t medal = 0; medal < medals_colors.size(); ++medal) {
        Color c = medal == 0 ? medals_colors[medal].with_alpha(0.6f) : medals_colors[medal];
        _medals_big.push_back(EffectTextures::draw_medal(96, c));
        _medals_small.push_back(EffectTextures::draw_medal(32, c));
    }
    for (const auto& [rarity, color] : rarity_colors)
        _rarity_slot_stars[rarity] = EffectTextures::draw_star(40, 5, color);
}

const std::vector<engine::TexturePtr>& EffectManager::sparks() {
    _draw_pictures();
    return _sparks;
}

const std::vector<engine::TexturePtr>& EffectManager::medals_big() {
    _draw_pictures();
    return _medals_big;
}

const std::vector<engine::TexturePtr>& EffectManager::medals_small() {
    _draw_pictures();
    return _medals_small;
}

const std::map<RARITY, engine::TexturePtr>& EffectManager::rarity_slot_stars() {
    _draw_pictures();
    return _rarity_slot_stars;
}

void EffectManager::_step(double delta) {
    if (_warm_up_due) _warm_up();
    if (_freeze_frames_left > 0 && --_freeze_frames_left == 0) {
        freeze_ended.emit();
    }
    if (_bulge.is_running()) {
        _bulge.time += delta;
        double amount_t = std::min(1.0, _bulge.time / BULGE_AMOUNT_TIME);
        double progress_t = std::min(1.0, _bulge.time / BULGE_PROGRESS_TIME);
        _bulge.bulge_amount =
            BULGE_AMOUNT * static_cast<float>(1.0 - engine::ease(engine::Transition::QUAD,
                                                                 engine::Ease::IN_OUT, amount_t));
        _bulge.bulge_progress =
            BULGE_PROGRESS * static_cast<float>(engine::ease(engine::Transition::QUAD,
                                                             engine::Ease::OUT_IN, progress_t));
        _apply_bulge();
    }
}

void EffectManager::_warm_up() {
    for (const std::string& name : _catalogue.names())
        if (std::find(NOT_WARMED_UP.begin(), NOT_WARMED_UP.end(), name) == NOT_WARMED_UP.end())
            spawn(name, WARM_UP_POSITION);
    shockwave(WARM_UP_SHOCKWAVE_POSITION, 2);
    _bulge = {};  // the warm-up's bulge would show on screen
    _apply_bulge();
    _warm_up_due = false;
}

void EffectManager::_apply_bulge() {
    engine::FullscreenRect* overlay = _bulge_overlay.get();
    if (!overlay) return;
    overlay->set_visible(_bulge.is_running());
    const engine::MaterialPtr& material = overlay->get_material();
    if (!material) return;
    material->set_shader_parameter("screen_ratio", _bulge.screen_ratio);
    material->set_shader_parameter("bulge_pos", _bulge.bulge_pos);
    material->set_shader_parameter("bulge_progress", _bulge.bulge_progress);
    material->set_shader_parameter("bulge_amount", _bulge.bulge_amount);
    material->set_shader_parameter("zoom", _bulge.zoom);
}

void EffectManager::_apply_screen_effects() {
    if (engine::FullscreenRect* overlay = _crt_overlay.get())
        overlay->set_visible(_crt_shown && overlay->get_material());
}

}  // namespace game
