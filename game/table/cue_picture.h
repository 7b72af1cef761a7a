#pragma once
// The picture of a cue, baked once per cue definition: a stick drawn along +x, its butt in the
// cue's colour with the cue's emoji inlaid, a red wrap, a light shaft tapering to a pale
// ferrule and a blue tip. The table's cue and the cue chooser's cards draw it.

#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "game/data/cue_resource.h"

namespace game {

class CuePicture {
public:
    static constexpr int WIDTH = 512;
    static constexpr int HEIGHT = 32;

    static engine::Image bake_image(const CueResource& cue);
    /// The baked picture as a texture, made once per cue and kept.
    static engine::TexturePtr texture(const CueResource& cue);
};

}  // namespace game
