#pragma once
// Where the table's displays stand around the cloth, in world units, for a portrait or a
// landscape window. Everything keeps inside the bands the camera always shows beside the table
// (250 units left and right in landscape, 200 above and below in portrait) and clear of the
// floating display in the window's top-left corner, which the camera's glide to the shop slides
// the table under.
//
// Landscape: the panels stack right of the table below its top pocket's label, the shots-left
// row runs down under them, and the pocketed-ball row runs down left of the table below the
// floating display, with the planets in a column beside it; the end-round button stands between
// the panels and the shots-left row.
// Portrait: the panels share the band above the table right of the floating display, and the
// pocketed-ball row and the shots-left row the band below, with the shot widget's place between
// them, the end-round button right of that place and the planets in a block left of the
// pocketed-ball row. The pocket labels sit just outside the frame
// in landscape; a portrait window has no room there, so they sit smaller on the frame's wood
// beside their pocket, clear of the cushions, their extra-score badges further along the rail.

#include "engine/core/math.h"

namespace game {

class DisplayLayout {
public:
    /// A pocket's label: its centre and size, and the way its extra-score badge stands from
    /// it (outward beside it in landscape, along the rail in portrait).
    struct PocketLabel {
        engine::Vec2 at;
        float radius = POCKET_LABEL_RADIUS;
        engine::Vec2 badge_dir{1.0f, 0.0f};
        int font_size = 17;
        int badge_font_size = 14;
        /// The room left and right of the badge's text.
        float badge_pad = 6.0f;
        /// The extra-score badge's box for a label text of that size.
        engine::Rect2 badge_rect(engine::Vec2 text_size) const;
    };

    static constexpr float POCKET_LABEL_RADIUS = 19.0f;

    explicit DisplayLayout(bool portrait = false);

    PocketLabel pocket_label(engine::Vec2 pocket) const;

    bool portrait = false;
    engine::Rect2 round_panel;
    engine::Rect2 score_panel;
    engine::Rect2 money_panel;
    engine::Rect2 hearts_panel;
    /// The shots-left row: its centre, the direction from its first pip to its last, and the
    /// length it may fill.
    engine::Vec2 shots_center;
    engine::Vec2 shots_axis;
    float shots_length = 0.0f;
    /// The pocketed-ball row: the newest ball's slot and the step from it to each older one.
    engine::Vec2 pocketed_newest;
    engine::Vec2 pocketed_step;
    /// The end-round button's centre.
    engine::Vec2 end_round_center;
    /// The planets row: the first planet, the step to the next on a line, and the step to the
    /// next line.
    engine::Vec2 planets_first;
    engine::Vec2 planets_step;
    int planets_per_line = 1;
    engine::Vec2 planets_line_step;
};

}  // namespace game
