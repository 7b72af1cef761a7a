#pragma once
// The caption of the game's buttons and toggles: a translated key in a wave, with an optional
// icon before it. It keeps the key it was given, so when the locale changes it shows the same
// caption in the new language, icon and wave included.

#include <string>

#include "engine/ui/rich_text_label.h"

namespace game {

class WiggleLabel : public engine::RichTextLabel {
public:
    static constexpr float NORMAL_AMP = 12.0f;
    static constexpr float WAVE_FREQ = 7.0f;

    explicit WiggleLabel(std::string name = "WiggleLabel");

    /// Shows `key` translated, waving by `amp` (0: still), after the picture "ui/<icon>.png".
    void set_text_w(std::string key, float amp = NORMAL_AMP, std::string icon = "");
    /// The markup of a caption, as `set_text_w` builds it.
    static std::string caption_markup(const std::string& key, float amp, const std::string& icon);

    void enter_tree() override;

    std::string raw_text;
    float last_amp = NORMAL_AMP;
    std::string icon;

private:
    void _rebuild();
};

}  // namespace game
