#pragma once
// The few text pieces the run-flow screens share: a centred label, gold amounts and the title
// of a result, green for a win and red for a loss.

#include <string>

#include "engine/ui/control.h"
#include "engine/ui/rich_text_label.h"

namespace game {

class MenuTexts {
public:
    static engine::RichTextLabel& label(engine::Control& parent, const char* name, int size);
    static std::string gold(const std::string& text);
    /// The translated key in bold, in the colour of the result.
    static std::string result_title(const std::string& key, bool good);
};

}  // namespace game
