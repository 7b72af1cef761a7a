#pragma once
// The shape the progression tabs share: a centred line of progress over a clipped list of rows
// that scrolls. Each tab fills the line and the rows; this places them as the tab resizes.

#include "engine/core/math.h"
#include "engine/ui/box_container.h"
#include "engine/ui/control.h"
#include "engine/ui/rich_text_label.h"

#include <string>

namespace game {

class CustomScrollView;

class ProgressList : public engine::Control {
public:
    engine::RichTextLabel* progress_label = nullptr;
    CustomScrollView* scroll = nullptr;
    engine::BoxContainer* list = nullptr;

protected:
    ProgressList(const std::string& name, int label_font_size, engine::Color label_color);
    /// The line across the top `label_height` (from `label_top`), the list below `list_top`,
    /// at most `list_width` wide and centred.
    void place(float label_top, float label_height, float list_top, float list_width);
};

}  // namespace game
