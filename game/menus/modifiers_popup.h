#pragma once
// The cue chooser: one card per cue on a strip, turned by its arrows or dragged. The cue shown is
// equipped at once, in the profile, for the runs to come: there is nothing to confirm.

#include <vector>

#include "game/data/cue_resource.h"
#include "game/ui/custom_popup_menu.h"

namespace game {

class CuePanel;
class SwipeCarousel;

class ModifiersPopup : public CustomPopupMenu {
public:
    ModifiersPopup();

    bool open_menu(double extra_delay = 0.0) override;
    /// The focus starts on an arrow that turns the strip.
    engine::Control* default_focus() const override;
    /// Shows and equips the cue at `index_cue`.
    void update_selected();
    void move_cue(int step);

    std::vector<CueResourcePtr> cues;
    int index_cue = 0;
    SwipeCarousel* strip = nullptr;
    CustomButton* left_arrow = nullptr;
    CustomButton* right_arrow = nullptr;
    std::vector<CuePanel*> cards;

private:
    /// One card per choosable cue of the content, made at the first opening.
    void make_cards();
    /// The card of the profile's cue carries the mark, whichever card is shown.
    void mark_equipped();

    bool cards_made_ = false;
};

}  // namespace game
