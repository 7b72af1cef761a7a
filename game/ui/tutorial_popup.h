#pragma once
// One hint, placed in a scene where its speech box stands (the game scene, the shop, the title
// screen). It is known to the tutorial manager while it is in the tree, so only the hints of the
// scenes that stand can show. What it says and how comes from its record (`TutorialHint`).

#include "engine/render/node_2d.h"

#include <string>

namespace game {

/// What a hint is, as its scene's record gives it.
struct TutorialHint {
    std::string id;
    std::string group;
    /// An automatic hint's hint that must have closed first; a manual hint's one it follows.
    std::string condition;
    bool completes_group = false;
    /// A translation key; its text may hold variants split by "|".
    std::string text;
    bool do_highlight = false;
    double delay_before = 0.0;
    bool wait_for_highlight = false;
    /// The least time before a click closes it, which its timer ring takes to fill.
    double duration = 0.0;
    bool is_box = false;
    engine::Vec2 box_bounds;
    /// "girl" or "boy" for a shop character, or the speaker whose portrait the box shows.
    std::string speaker;
    /// A named target of the manager's to point at in place of the hint's own point.
    std::string extra_position;
    bool manual = false;
    /// Where the speech box stands, and the own highlight point relative to it.
    engine::Vec2 position;
    /// `position` is a fraction of the screen (the title screen's hints) rather than a place in
    /// the scene.
    bool on_screen = false;
    engine::Vec2 highlight_point;
};

class TutorialPopup : public engine::Node2D {
public:
    explicit TutorialPopup(TutorialHint hint);

    /// Moves the own highlight point to a world position.
    void set_highlight_position(engine::Vec2 pos);
    /// The named target when one is registered under `extra_position`, else the own point.
    engine::Node2D& get_highlight_point();

    const TutorialHint hint;

private:
    void enter_tree() override;
    void exit_tree() override;

    engine::Node2D* highlight_point_;
};

}  // namespace game
