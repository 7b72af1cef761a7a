#pragma once
// The hover card's face: its panel in the item's light colour, the ring round the picture, and
// the chips of rarity, level, score, extra score and tags. The hover card lays out the name,
// description, picture and keyword boxes over it and tells it where the rows stand.

#include "engine/ui/control.h"

namespace game {

class InfoDisplay;

class InfoCard : public engine::Control {
public:
    static constexpr float WIDTH = 420.0f;
    static constexpr float PICTURE_RADIUS = 42.0f;
    static constexpr float PAD = 16.0f;
    static constexpr float CHIP_HEIGHT = 28.0f;

    explicit InfoCard(InfoDisplay& display);

    void draw_control(engine::Renderer& renderer) override;

    float chips_top = 0.0f;
    float tags_top = 0.0f;
    float panel_height = 0.0f;

private:
    /// Draws a chip with its text from `x`, after the icon (a content path) when one is given;
    /// the x after it.
    float _chip(engine::Renderer& r, float x, float y, const std::string& text, engine::Color fill,
                engine::Color ink, const std::string& icon = {}) const;

    InfoDisplay& display_;
};

}  // namespace game
