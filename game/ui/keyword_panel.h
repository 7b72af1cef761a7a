#pragma once
// One keyword's box under the hover card: its name and what it means, whose own keywords show
// as their icons, as on the card.

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/rich_text_label.h"

namespace game {

class KeywordPanel : public engine::PanelContainer {
public:
    explicit KeywordPanel(std::string name = "KeywordPanel");

    void set_info(const std::string& n, const std::string& d);

    engine::Label* name_label = nullptr;
    engine::RichTextLabel* description_label = nullptr;
};

}  // namespace game
