#pragma once
// The face the set-up's and the cue chooser's cards share: a rounded card in a tint with a
// title, a description and, between them, a picture area the card kind draws into. A card is
// one carousel step wide; it takes no pointer, so drags reach the strip beneath. A description
// too long for the card is set smaller until it fits inside the card's border. On a small
// screen, where the popup is shrunk with the camera's zoom, the texts start larger so they
// still read.

#include "engine/ui/box_container.h"
#include "engine/ui/control.h"
#include "engine/ui/rich_text_label.h"

namespace game {

class MenuCard : public engine::Control {
public:
    static constexpr float MARGIN = 14.0f;

    struct Fonts {
        int title = 30;
        int description = 26;
        /// On a small screen the camera's zoom is scaled by these before the texts grow for it.
        double title_zoom = 1.3;
        double description_zoom = 1.6;
        /// Chinese, Japanese and Korean keep the base sizes.
        bool cjk_keeps_base = false;
    };

    MenuCard(std::string name, Fonts fonts, float picture_height);

    void set_title(const std::string& text);
    /// Game markup, formatted; hidden when empty.
    void set_description(const std::string& text);

    void draw_control(engine::Renderer& renderer) override;
    void enter_tree() override;
    void exit_tree() override;

    engine::Color tint = engine::Color::from_rgba8(0x3a, 0x40, 0x5c);
    /// Half opacity and greyed: a card the player cannot pick yet.
    bool locked = false;
    engine::RichTextLabel* title_label = nullptr;
    engine::RichTextLabel* description_label = nullptr;

protected:
    /// Every frame: a kind with a frame step of its own calls this from there.
    void process(double delta) override;
    /// The picture area, in the card's own coordinates.
    engine::Rect2 picture_rect() const;
    virtual void draw_picture(engine::Renderer& renderer, const engine::Rect2& area) = 0;
    engine::BoxContainer* column = nullptr;

private:
    static constexpr int MIN_DESCRIPTION_SIZE = 14;
    /// The sizes for the screen and the language, again at each change of either.
    void apply_fonts();
    void fit_description();

    engine::Control* picture_ = nullptr;
    Fonts fonts_;
    /// Where the fit starts: the description's size for the screen.
    int description_size_;
    std::string fitted_text_;
    engine::Vec2 fitted_size_;
};

}  // namespace game
