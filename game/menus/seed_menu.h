#pragma once
// The set-up's seed row: a check box that switches a seed on, and, while on, the field it is
// typed into with a warning that a seeded run counts for no statistics. Switching on clears the
// field and puts the typing there.

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/box_container.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/rich_text_label.h"

namespace game {

class CustomCheckbox;

class SeedMenu : public engine::BoxContainer {
public:
    static constexpr int MAX_SEED_LENGTH = 24;

    SeedMenu();

    /// Enabled and off, without a toggle event of its own; the toggle handler runs with off.
    void reset();
    /// Disabled: the box cannot be ticked and the text is cleared.
    void set_disabled(bool disabled);
    bool is_on() const;
    const std::string& text() const { return seed_field->get_text(); }

    CustomCheckbox* toggle = nullptr;
    engine::LineEdit* seed_field = nullptr;
    engine::RichTextLabel* warning = nullptr;

    /// The toggle or the text changed.
    engine::Signal<> seed_updated;

private:
    void on_toggled(bool on);
};

}  // namespace game
