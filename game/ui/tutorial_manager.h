#pragma once
// The hints that teach a new player. Hints placed in the standing scenes register here by id;
// the game asks for one when it becomes relevant (`check_specific`), and hints that follow
// another show by their condition once it closed (`check_popups`) or, for manual hints, as its
// chain. One shows at a time, the game paused under it, and a click once its ring is full closes
// it. Closed hints are remembered until the program ends (`state`); a hint that completes its
// group marks the group done in the profile, and no hint of a done group shows again.
//
// Its layers stand above every popup and below the scenes' cover: the dim and the masked spot
// in which a shop character speaks a hint, the highlight around what a hint points at, the
// speech boxes, and a blocker that keeps the clicks from the game while a hint stands.

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/render/node_2d.h"
#include "game/services/service.h"
#include "game/ui/tutorial_popup.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class CanvasLayer;
class ColorRect;
class Control;
class PolygonClip;
}  // namespace engine

namespace game {

class ServiceTicker;
class TutorialBox;
class TutorialCircle;

class TutorialManager : public Service<TutorialManager>,
                        public engine::Object,
                        public engine::TaskScope {
public:
    /// The first of its screen layers: above the popups', below the scenes' cover.
    static constexpr int LAYER = 900;
    static constexpr const char* PORTRAITS_FOLDER = "ui/portraits";

    TutorialManager();
    ~TutorialManager() override;

    void register_popup(TutorialPopup& popup);
    void deregister_popup(TutorialPopup& popup);
    /// A shop character ("girl", "boy") that speaks the hints of its speaker id while the shop
    /// shows; it must be a `TutorialSpeaker`.
    void register_speaker(const std::string& id, engine::Node2D& npc);
    /// Drops `npc` from its id; a character registered under the id since stays.
    void deregister_speaker(const std::string& id, const engine::Node2D& npc);

    /// No hint is active (shown or waiting out its delay).
    bool is_free() const { return !active_popup; }
    /// No hint is active, no popup is open and no scene change runs.
    bool can_show_popup() const;
    /// Asks for one hint, its highlight moved to `pos` (or to `object`'s place) when given; true
    /// when it started to show.
    bool check_specific(const std::string& id, engine::Vec2 pos = {},
                        engine::Node2D* object = nullptr, bool skip_checks = false);
    /// Shows the first automatic hint whose condition holds.
    void check_popups();
    /// Shows a hint without any check.
    void show_popup(TutorialPopup& popup);
    /// Ends the shown hint, recording it.
    void close_popup();
    /// Drops the shown or waiting hint without recording it.
    void cancel();

    /// The profile's completed groups: its own map, written straight into it.
    std::map<std::string, bool>& persistent_state() const;
    /// The hint of an id among those registered, or null.
    TutorialPopup* find(const std::string& id) const;
    /// The registered hints, in order of registration.
    std::vector<TutorialPopup*> registered() const;

    /// Whether hints show at all. The game turns them on for its player; the bot, the tools and
    /// the tests of other things play with none.
    bool enabled = false;
    engine::Handle<TutorialPopup> active_popup;
    engine::Handle<TutorialBox> active_text_box;
    /// The active hint has waited out its delay and stands on screen.
    bool popup_shown = false;
    double popup_timer = 0.0;
    /// The ids of the automatic hints closed since start-up.
    std::map<std::string, bool> state;
    /// Targets hints point at by name ("player_ball", "center_slot", ...).
    std::map<std::string, engine::Handle<engine::Node>> extra_objects;
    std::map<std::string, engine::Handle<engine::Node2D>> speakers;
    /// The portrait picture of each speaker id, by its path in the content.
    std::map<std::string, std::string> portraits;

    /// A hint came on screen; its id.
    engine::Signal<std::string> popup_opened;

private:
    struct Spotlight {
        engine::Handle<engine::Node2D> npc;
        engine::Handle<engine::Node> parent;
        size_t index = 0;
        int z_index = 0;
        engine::ProcessMode process_mode = engine::ProcessMode::INHERIT;
        engine::Vec2 position, scale;
        float rotation = 0.0f;
    };

    engine::Task<> show_after_delay(engine::Handle<TutorialPopup> popup, int epoch,
                                    bool highlight_later);
    /// The game's camera is still on its way to where it was sent.
    static bool view_gliding();
    /// `highlight_now`: the highlight was held back until the hint comes on screen.
    void present(TutorialPopup& popup, engine::Node2D* speaker, bool highlight_now);
    void dismiss();
    void run_manual_chain(const std::string& id);
    engine::Node2D* speaking_character(const TutorialPopup& popup) const;
    void enter_spotlight(engine::Node2D& npc);
    void leave_spotlight();
    void hide_presentation();
    void resume_game();
    void process(double delta);
    void load_portraits();
    void ensure_scene();
    void build_scene(engine::Node& scene);
    /// The point on the text layer where the hint's box stands.
    engine::Vec2 box_anchor(TutorialPopup& popup) const;

    int show_epoch_ = 0;
    std::vector<std::pair<std::string, engine::Handle<TutorialPopup>>> popups_;
    Spotlight spotlight_;
    engine::Handle<ServiceTicker> scene_;
    engine::Handle<engine::Node2D> text_layer_;
    engine::Handle<TutorialCircle> circle_;
    /// Keeps the pointer's and the pad's presses from what lies below while a hint is active,
    /// and hears the clicks that close it.
    class Blocker;
    engine::Handle<Blocker> blocker_;
    engine::Handle<engine::ColorRect> dim_;
    engine::Handle<engine::PolygonClip> speaker_clip_;
};

}  // namespace game
