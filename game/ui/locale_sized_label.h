#pragma once
// A caption for languages with long words: it shows its key translated and, whenever the
// locale changes, takes the new text and a smaller font for the locales in `langs`, so a long
// German or Russian word still fits where the English one does.
//     auto& music = row.add_child<LocaleSizedLabel>("UI_MUSIC", std::vector<std::string>{"de"});

#include <string>
#include <vector>

#include "engine/ui/label.h"

namespace game {

class LocaleSizedLabel : public engine::Label {
public:
    static constexpr int MINIFIED_SIZE = 34;
    static constexpr int NORMAL_SIZE = 48;

    LocaleSizedLabel(std::string key, std::vector<std::string> langs,
                     std::string name = "LocaleSizedLabel");

    void enter_tree() override;
    /// The text and the size for the current locale.
    void update_for_locale();

    std::string key;
    std::vector<std::string> langs;
    int minified_size = MINIFIED_SIZE;
    int normal_size = NORMAL_SIZE;
};

}  // namespace game
