/*
 * Stacks a drawn cube picture over two rich text labels and paints a light card behind the lower
 * one. setup() swaps the cube and drops the cached texture, which the picture bakes again at its
 * next draw. process() advances the clock and hands it to the picture, so the motion runs on
 * across a change of cube.
 */
#include "game/shop/cube_info.h"

#include "engine/i18n/translation_server.h"
#include "engine/render/renderer.h"
#include "game/services/text_formatter.h"
#include "game/table/ball_face.h"
#include "game/ui/cube_picture.h"

namespace game {

namespace {

const engine::Color NAME_COLOR = engine::Color::from_rgba8(0xff, 0x8a, 0x80);
// The game's markup colours its keywords for a light card, so the text sits on one.
const engine::Color TEXT_COLOR = engine::Color::from_rgba8(0x3a, 0x33, 0x50);
const engine::Color CARD_COLOR = engine::Color::from_rgba8(0xf4, 0xee, 0xe2);
constexpr float CARD_PAD = 12.0f;

}  // namespace

class CubeInfo::Picture : public engine::Control {
public:
    Picture() : engine::Control("Picture") {
        set_custom_minimum_size({PICTURE_SIZE, PICTURE_SIZE});
        set_mouse_filter(engine::MouseFilter::IGNORE);
    }
    void draw_control(engine::Renderer& renderer) override {
        // Baked at the first draw: only a window has the context a texture needs.
        if (definition && !face) face = BallFace::texture(*definition);
        const engine::Vec2 size = get_size();
        const engine::Vec2 middle = size * 0.5f;
        // A soft shadow on the floor under the cube.
        const engine::Transform2D saved = renderer.transform();
        // The origin moves 63 below the middle and heights shrink to 0.3, so the circles that
        // follow come out as flat ellipses.
        renderer.set_transform(
            saved * engine::Transform2D::make(middle + engine::Vec2{0, PICTURE_SIZE * 0.42f}, 0.0f,
                                              {1.0f, 0.3f}));
        // Radii are 21, 30 and 39. The discs overlap, so the shadow is darkest in the middle and
        // fades outwards.
        for (int ring = 0; ring < 3; ++ring)
            renderer.draw_circle({}, PICTURE_SIZE * (0.14f + 0.06f * ring),
                                 engine::Color(0, 0, 0, 0.1f));
        // Restored before the cube is drawn, which would otherwise be squashed and shifted like
        // the shadow.
        renderer.set_transform(saved);
        CubePicture::draw(renderer, face.get(), CubePicture::wobble(t), middle,
                          PICTURE_SIZE * 0.26f);
    }
    BallResourcePtr definition;
    // A cache of the definition's texture: null with a definition set means it still has to be
    // baked.
    engine::TexturePtr face;
    double t = 0.0;
};

CubeInfo::CubeInfo() : engine::BoxContainer(true, "CubeInfo") {
    set_separation(16.0f);
    set_mouse_filter(engine::MouseFilter::IGNORE);
    auto& centre = add_child<engine::BoxContainer>(false, "PictureRow");
    centre.set_alignment(Alignment::CENTER);
    centre.set_mouse_filter(engine::MouseFilter::IGNORE);
    picture_ = &centre.add_child<Picture>();
    auto label = [this](const char* name, int size, engine::Color color) {
        auto& made = add_child<engine::RichTextLabel>("", name);
        made.set_fit_content(true);
        made.set_font_size(size);
        made.set_default_color(color);
        made.set_horizontal_alignment(engine::HAlign::CENTER);
        made.set_mouse_filter(engine::MouseFilter::IGNORE);
        return &made;
    };
    l_name = label("Name", 30, NAME_COLOR);
    l_desc = label("Description", 22, TEXT_COLOR);
}

void CubeInfo::setup(const BallResourcePtr& cube_data) {
    picture_->definition = cube_data;
    // The bake runs only while face is null, so without this the previous cube's picture would
    // stay.
    picture_->face = nullptr;
    if (!cube_data) {
        l_name->set_text("");
        l_desc->set_text("");
        return;
    }
    // The name is escaped before the bold tags go round it, so a bracket in the name is not read
    // as markup.
    l_name->set_text("[b]" + engine::escape_rich_text(cube_data->get_formatted_name()) + "[/b]");
    l_desc->set_text(TextFormatter::format(cube_data->get_formatted_description(1)));
}

void CubeInfo::draw_control(engine::Renderer& renderer) {
    // With no cube set the description is empty, and no bare card is painted.
    if (l_desc->get_text().empty()) return;
    const engine::Rect2 text = l_desc->get_rect();
    // The text's rectangle grows by 12 at each side and 7.2 above and below: 200 by 50 becomes 224
    // by 64.4.
    const engine::Rect2 card{text.position - engine::Vec2{CARD_PAD, CARD_PAD * 0.6f},
                             text.size + engine::Vec2{CARD_PAD * 2.0f, CARD_PAD * 1.2f}};
    renderer.draw_rounded_rect(card, 14.0f, CARD_COLOR);
}

void CubeInfo::process(double delta) {
    t += delta;
    picture_->t = t;
}

}  // namespace game
