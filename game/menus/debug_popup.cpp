/*
 * Puts four switches on a popup, each acting as soon as it is toggled: three write a flag in
 * Global, the fourth sets the scene tree's physics rate. Apart from the toggles themselves the
 * popup keeps no on/off state, so open_menu reads the flags and the rate back into them at every
 * opening. ready records the starting rate, which the physics switch is compared with and returns
 * to.
 */
#include "game/menus/debug_popup.h"

#include "engine/core/scene_tree.h"
#include "game/services/global.h"
#include "game/ui/custom_toggle.h"

namespace game {

namespace {

// Developer switches: plain English, as every developer-facing text.
CustomToggle& switch_named(engine::Node& body, const char* name, const char* text) {
    CustomToggle& toggle = body.add_child<CustomToggle>(text);
    toggle.set_name(name);
    return toggle;
}

}  // namespace

DebugPopup::DebugPopup() : CustomPopupMenu("DebugPopup") {
    set_title("UI_DEBUG");
    disable_shaders = &switch_named(*body, "DisableShaders", "Disable shaders");
    lower_physics_rate = &switch_named(*body, "LowerPhysicsRate", "Physics at 60 steps/s");
    disable_predictions = &switch_named(*body, "DisablePredictions", "Disable predictions");
    disable_particles = &switch_named(*body, "DisableParticles", "Disable particles");
    disable_shaders->toggled.connect(this, [this](bool on) { _on_disable_shaders_toggled(on); });
    lower_physics_rate->toggled.connect(this,
                                        [this](bool on) { _on_lower_physics_rate_toggled(on); });
    disable_predictions->toggled.connect(this,
                                         [this](bool on) { _on_disable_predictions_toggled(on); });
    disable_particles->toggled.connect(this,
                                       [this](bool on) { _on_disable_particles_toggled(on); });
}

void DebugPopup::ready() {
    CustomPopupMenu::ready();
    // The rate must be taken before the switch changes it, or switching off would return to 60.
    // Without a tree the default of 300 stays.
    if (tree()) original_fps = tree()->physics_rate();
}

bool DebugPopup::open_menu(double extra_delay) {
    const Global& global = Global::get();
    disable_shaders->update_state(global.debug_disable_shaders);
    // This switch has no flag in Global: it shows as on when the running rate differs from the
    // recorded one, as with 300 recorded and 60 running.
    lower_physics_rate->update_state(tree() && tree()->physics_rate() != original_fps);
    disable_predictions->update_state(global.debug_disable_predictions);
    disable_particles->update_state(global.debug_disable_particles);
    return CustomPopupMenu::open_menu(extra_delay);
}

engine::Control* DebugPopup::default_focus() const {
    return disable_shaders;
}

void DebugPopup::_on_disable_shaders_toggled(bool on) {
    Global::get().debug_disable_shaders = on;
}

void DebugPopup::_on_lower_physics_rate_toggled(bool on) {
    if (engine::SceneTree* t = tree()) t->set_physics_rate(on ? LOWER_PHYSICS_RATE : original_fps);
}

void DebugPopup::_on_disable_predictions_toggled(bool on) {
    Global::get().debug_disable_predictions = on;
}

void DebugPopup::_on_disable_particles_toggled(bool on) {
    Global::get().debug_disable_particles = on;
}

}  // namespace game
