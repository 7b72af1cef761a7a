#pragma once
// The build label of the game screen: what kind of build this is, and the version under it.

#include "engine/ui/rich_text_label.h"

#include <string>

namespace game {

class Global;

class TopLabel : public engine::RichTextLabel {
public:
    static constexpr const char* RAINBOW =
        "[rainbow freq=0.15 sat=0.7 val=0.5 speed=1.0]%s[/rainbow]";

    TopLabel();

    void enter_tree() override;
    /// Writes the label again (at start and whenever the locale changes).
    void update_text();
    /// The build kind, a line break and the version.
    static std::string text_for(const Global& global);
};

}  // namespace game
