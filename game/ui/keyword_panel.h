#pragma once
// One keyword's box under the hover card: its name and what it means.

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"

namespace game {

class KeywordPanel : public engine::PanelContainer {
public:
    explicit KeywordPanel(std::string name = "KeywordPanel");

    void set_info(const std::string& n, const std::string& d);

    engine::Label* name_label = nullptr;
    engine::Label* description_label = nullptr;
};

}  // namespace game
