#include "game/shop/card_cube.h"

#include "engine/render/renderer.h"
#include "game/table/ball_face.h"
#include "game/ui/cube_picture.h"

#include <utility>

namespace game {

CardCube::CardCube(float size) : engine::Node2D("CardCube"), half_size(size) {}

void CardCube::show(BallResourcePtr definition) {
    if (definition == definition_) return;
    definition_ = std::move(definition);
    face_ = nullptr;
}

void CardCube::draw(engine::Renderer& renderer) {
    if (!definition_) return;
    // Baked at the first draw: only a window has the context a texture needs.
    if (!face_) face_ = BallFace::texture(*definition_);
    CubePicture::draw(renderer, face_.get(), CubePicture::wobble(t_), {}, half_size);
}

}  // namespace game
