#pragma once
// A sticker's small picture with its shadow, rocking gently: white once its achievement is
// unlocked, a black silhouette before.

#include "engine/render/texture.h"
#include "engine/ui/control.h"

#include <string>

namespace game {

class StickerPreview : public engine::Control {
public:
    static constexpr float ROCK = 0.07f;

    StickerPreview();

    /// `texture` is the sticker's picture reference ("emoji:...").
    void setup(const std::string& texture, bool unlocked);

    void draw_control(engine::Renderer& renderer) override;

    std::string texture;
    bool unlocked = false;
    float rock = 0.0f;

private:
    void process(double delta) override;

    engine::TexturePtr picture_;
    std::string picture_of_;
};

}  // namespace game
