/*
 * Keeps the chosen cue, the strip, the arrows and the profile in step. Arrow presses and finished
 * drags both set index_cue and then go through update_selected, which writes the cue's id to the
 * profile and moves the mark. The lists cues and cards are filled together and share one index, so
 * neither may be reordered or added to alone.
 */
#include "game/menus/modifiers_popup.h"

#include <algorithm>

#include "engine/ui/box_container.h"
#include "game/menus/cue_panel.h"
#include "game/menus/swipe_carousel.h"
#include "game/services/audio_manager.h"
#include "game/services/ball_database.h"
#include "game/services/save_manager.h"
#include "game/ui/custom_button.h"

namespace game {

namespace {

constexpr float STRIP_HEIGHT = 320.0f;
constexpr engine::Vec2 ARROW_SIZE{56.0f, 56.0f};

}  // namespace

ModifiersPopup::ModifiersPopup() : CustomPopupMenu("ModifiersPopup") {
    set_title("UI_CUES");
    auto& row = body->add_child<engine::BoxContainer>(false, "Cues");
    row.set_separation(8.0f);
    row.set_alignment(engine::BoxContainer::Alignment::CENTER);
    left_arrow = &row.add_child<CustomButton>("<", Colors::PRESETS::SETTINGS, "Left");
    left_arrow->set_custom_minimum_size(ARROW_SIZE);
    left_arrow->set_v_size_flags(engine::SizeFlags::SHRINK_CENTER);
    strip = &row.add_child<SwipeCarousel>();
    strip->set_custom_minimum_size({SwipeCarousel::ITEM_WIDTH, STRIP_HEIGHT});
    right_arrow = &row.add_child<CustomButton>(">", Colors::PRESETS::SETTINGS, "Right");
    right_arrow->set_custom_minimum_size(ARROW_SIZE);
    right_arrow->set_v_size_flags(engine::SizeFlags::SHRINK_CENTER);
    left_arrow->pressed.connect(this, [this] { move_cue(-1); });
    right_arrow->pressed.connect(this, [this] { move_cue(1); });
    strip->drag_ended.connect(this, [this](bool changed) {
        index_cue = strip->index();
        if (changed) AudioManager::get().play("slide");
        // Equipped even when the drag ends on the card it started from.
        update_selected();
    });
}

// Null entries and cues that cannot be chosen are left out of both lists, so an index here is not
// an index into the database. With a single cue both arrows end up disabled, since 0 <= 0 and 0 +
// 1 >= 1.
void ModifiersPopup::make_cards() {
    // In the order the cue folder lists them.
    for (const CueResourcePtr& cue : BallDatabase::get().cues) {
        if (!cue || !cue->can_be_chosen) continue;
        cues.push_back(cue);
        CuePanel& card = strip->add_card<CuePanel>();
        card.setup(cue);
        cards.push_back(&card);
    }
    left_arrow->set_disabled(index_cue <= 0);
    right_arrow->set_disabled(index_cue + 1 >= static_cast<int>(cues.size()));
    cards_made_ = true;
}

bool ModifiersPopup::open_menu(double extra_delay) {
    extra_anim_offset = 0.0f;
    // The cards must exist before the equipped cue is searched for. They stay even if the base
    // class refuses to open, and cards_made_ keeps a later try from adding them twice.
    if (!cards_made_) make_cards();
    if (!CustomPopupMenu::open_menu(extra_delay)) return false;
    const std::string& equipped = SaveManager::get().save.equipped_cue_id;
    auto at = std::find_if(cues.begin(), cues.end(),
                           [&](const CueResourcePtr& cue) { return cue->id == equipped; });
    // An empty or unlisted id leaves index_cue and the profile as they are; only the mark is
    // refreshed below.
    if (!equipped.empty() && at != cues.end()) {
        index_cue = static_cast<int>(at - cues.begin());
        strip->set_index(index_cue, /*instant=*/true);
        update_selected();
    }
    mark_equipped();
    return true;
}

void ModifiersPopup::mark_equipped() {
    // A profile that never chose plays the basic cue, and its card says so.
    const std::string& id = SaveManager::get().save.equipped_cue_id;
    bool known = std::any_of(cues.begin(), cues.end(),
                             [&](const CueResourcePtr& cue) { return cue->id == id; });
    // The conditional yields a temporary string, not a reference into the profile; binding it to a
    // const reference keeps it alive to the end of the function.
    const std::string& equipped = known ? id : std::string(CueResource::BASIC_CUE);
    for (size_t i = 0; i < cards.size(); ++i) cards[i]->equipped = cues[i]->id == equipped;
}

engine::Control* ModifiersPopup::default_focus() const {
    if (!right_arrow->disabled()) return right_arrow;
    return left_arrow->disabled() ? CustomPopupMenu::default_focus() : left_arrow;
}

void ModifiersPopup::move_cue(int step) {
    // The inner max keeps the upper bound at 0 for an empty list, as std::clamp needs bounds in
    // order. With three cues, index 2 and step 1, 3 is clamped to 2 and the call ends without a
    // sound.
    int next = std::clamp(index_cue + step, 0, std::max(static_cast<int>(cues.size()) - 1, 0));
    if (next == index_cue) return;
    index_cue = next;
    update_selected();
    AudioManager::get().play("slide");
}

void ModifiersPopup::update_selected() {
    if (cues.empty()) return;
    strip->set_index(index_cue);
    left_arrow->set_disabled(index_cue <= 0);
    right_arrow->set_disabled(index_cue + 1 >= static_cast<int>(cues.size()));
    // This changes the profile in memory, and mark_equipped reads it back, so the id has to be set
    // first.
    SaveManager::get().save.equipped_cue_id = cues[static_cast<size_t>(index_cue)]->id;
    mark_equipped();
    cards[static_cast<size_t>(index_cue)]->play_streak();
}

}  // namespace game
