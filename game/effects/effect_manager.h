#pragma once
// Plays the game's one-shot visual effects by name. Every effect scene is listed in the effect
// catalogue by its name; the manager keeps them, makes an instance at a position on request,
// under a given parent (it then moves and dies with it) or under its own layer at the world
// origin. Instances under the layer go back to a pool when they end, so effects played again
// reuse them. It also plays the pocket shockwave with its full-screen bulge, picks the upgrade
// ring for a level, pauses the game for a freeze frame, switches the retro-screen overlay, and
// holds the colours shared by rarities and daily medals.
//
// The layer joins the current tree when the manager starts (or on the first request) and stays
// for the program's life; without a tree nothing is spawned.
//
// It stands with the scenes it plays; the table and the interface below reach it as their
// `EffectPlayer`.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/render/node_2d.h"
#include "engine/render/texture.h"
#include "game/data/rarity.h"
#include "game/effects/effect_catalogue.h"
#include "game/services/effect_player.h"
#include "game/services/service.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {
class CanvasLayer;
class FullscreenRect;
}  // namespace engine

namespace game {

class Effect;
class ServiceTicker;

class EffectManager : public Service<EffectManager>, public EffectPlayer, public engine::Object {
public:
    using Service<EffectManager>::get;

    static constexpr float SHOCKWAVE_SCALE_PER_SCORE = 0.08f;
    static constexpr float MAX_SHOCKWAVE_SCALE = 3.25f;
    static constexpr int FREEZE_FRAMES = 5;
    /// Ended instances kept per effect for reuse; a burst beyond it frees the rest.
    static constexpr size_t MAX_IDLE_PER_EFFECT = 24;
    static constexpr float BULGE_AMOUNT = 0.007f;
    static constexpr double BULGE_AMOUNT_TIME = 1.0;
    static constexpr float BULGE_PROGRESS = 0.25f;
    static constexpr double BULGE_PROGRESS_TIME = 1.1;
    /// Where the start-up plays every effect once, out of sight.
    static constexpr engine::Vec2 WARM_UP_POSITION{4000.0f, 10.0f};
    static constexpr engine::Vec2 WARM_UP_SHOCKWAVE_POSITION{-3000.0f, 10.0f};
    /// Above the table, its balls and its displays.
    static constexpr int Z_EFFECTS = 20;

    /// The screen bulge's shader parameters as they stand.
    struct Bulge {
        float screen_ratio = 1.0f;
        /// Where the bulge is centred, 0..1 across the screen.
        engine::Vec2 bulge_pos;
        float bulge_progress = 0.0f;
        float bulge_amount = 0.0f;
        float zoom = 1.0f;
        /// Seconds since the last shockwave; the bulge runs while it is below its longest time.
        double time = BULGE_PROGRESS_TIME;
        bool is_running() const { return time < BULGE_PROGRESS_TIME; }
    };

    EffectManager();
    ~EffectManager() override;

    /// Puts the layer in the current tree; one frame later plays every effect but four once
    /// off screen, so that the first real one is as quick as the rest.
    void start();

    /// An instance of the effect `id` turned by `rot` and placed at the world position `pos`,
    /// under `parent` when given; null (nothing made) for an unknown name, while the developer
    /// switch `debug_disable_particles` is on, or with no tree.
    Effect* spawn(const std::string& id, engine::Vec2 pos, float rot = 0.0f,
                  engine::Node* parent = nullptr) override;
    /// The same for an effect with a set-up call: null also when `id` is another behaviour.
    template <class T>
    T* spawn_as(const std::string& id, engine::Vec2 pos, float rot = 0.0f,
                engine::Node* parent = nullptr) {
        return dynamic_cast<T*>(spawn(id, pos, rot, parent));
    }
    /// The pocketing effect: the pocket ring, the shockwave grown by `score`, the screen bulge.
    void shockwave(engine::Vec2 pos, int64_t score) override;
    /// The upgrade ring for `level` (from 1; 3 and above share the largest).
    void upgrade_effect(engine::Vec2 pos, int level);
    static std::string upgrade_effect_name(int level);
    /// Pauses the game for a few rendered frames, unless it is paused already.
    void freeze_frame();
    /// Shows or hides the retro-screen overlay.
    void toggle_screen_effects(bool enabled);
    bool are_screen_effects_shown() const { return crt_shown_; }
    /// Frees every effect under the layer at the end of the frame; the overlays stay.
    void clear_effects();

    /// Called by an effect that has ended: true when it went back to the pool (it came from the
    /// layer), false when its owner should free it.
    bool take_back(Effect& effect);

    const EffectCatalogue& catalogue() const { return catalogue_; }
    const Bulge& bulge() const { return bulge_; }
    /// The layer effects play on; null with no tree.
    engine::Node2D* layer();

    /// Tints of prices and slots by rarity.
    std::map<RARITY, engine::Color> rarity_colors;
    /// Daily medal colours by medal index: none, bronze, silver, gold, diamond.
    std::array<engine::Color, 5> medals_colors;

    // The shared pictures, drawn the first time they are asked for while a renderer exists
    // (empty before that).
    /// Level sparks, index = effect level - 1 (levels 1 to 5).
    const std::vector<engine::TexturePtr>& sparks();
    /// Daily medals by medal index, large and small.
    const std::vector<engine::TexturePtr>& medals_big();
    const std::vector<engine::TexturePtr>& medals_small();
    /// The star of a shop slot by rarity.
    const std::map<RARITY, engine::TexturePtr>& rarity_slot_stars();

    /// Every named effect played at a request (not the start-up's), with where it plays.
    engine::Signal<std::string, engine::Vec2> effect_played;

private:
    void _step(double delta);
    void warm_up();
    void apply_bulge();
    void apply_screen_effects();
    void draw_pictures();

    EffectCatalogue catalogue_;
    engine::Handle<engine::Node2D> layer_;
    engine::Handle<ServiceTicker> ticker_;
    engine::Handle<engine::FullscreenRect> bulge_overlay_;
    engine::Handle<engine::FullscreenRect> crt_overlay_;
    std::map<std::string, std::vector<engine::Handle<Effect>>, std::less<>> idle_;
    std::vector<engine::TexturePtr> sparks_;
    std::vector<engine::TexturePtr> medals_big_;
    std::vector<engine::TexturePtr> medals_small_;
    std::map<RARITY, engine::TexturePtr> rarity_slot_stars_;
    Bulge bulge_;
    bool crt_shown_ = true;
    bool warm_up_due_ = false;
    int freeze_frames_left_ = 0;
};

}  // namespace game
