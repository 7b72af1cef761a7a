#pragma once
// An option cycler: "<" and ">" buttons either side of the option shown. Each arrow steps one
// option, wrapping at both ends, slides the new text in from that side and emits
// `option_selected`. An option is a translation key, or a size such as a screen resolution,
// shown as "W x H".
//     auto& res = row.add_child<MultiselectButton>();
//     res.options = {std::pair{1280, 720}, std::pair{1920, 1080}};
//     res.set_index_by_option(std::pair{1920, 1080});
//     res.option_selected.connect(this, [](const MultiselectOption& o) { ... });

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/box_container.h"
#include "engine/ui/rich_text_label.h"

namespace game {

class CustomButton;

using MultiselectOption = std::variant<std::string, std::pair<int, int>>;

class MultiselectButton : public engine::BoxContainer {
public:
    static constexpr double SLIDE_TIME = 0.18;
    static constexpr float SLIDE_SHARE = 0.3f;

    explicit MultiselectButton(std::string name = "MultiselectButton");

    void set_index(int index, bool silent = false);
    /// Shows the last option equal to `option`, silently; the current one when none is.
    void set_index_by_option(const MultiselectOption& option);
    const MultiselectOption& get_selected_option() const;
    /// What an option shows.
    static std::string option_text(const MultiselectOption& option);

    std::vector<MultiselectOption> options;
    int idx = 0;
    int dir = 1;

    CustomButton* button_left = nullptr;
    CustomButton* button_right = nullptr;
    engine::RichTextLabel* option_label = nullptr;
    /// Carries the outgoing text during a slide.
    engine::RichTextLabel* option_label_b = nullptr;

    engine::Signal<MultiselectOption> option_selected;

private:
    void process(double delta) override;

    void _step(int step);
    void place_labels(float t);

    /// The area's size when the labels were last placed.
    engine::Vec2 placed_for_;
    engine::Control* area_ = nullptr;
    double slide_t_ = SLIDE_TIME;
};

}  // namespace game
