/*
 * Turns ball, cube and passive records into picture files. render_all first gathers the wanted
 * records into one work list, then takes them in turn: it checks the id, makes the folder, calls
 * render and saves the result. render builds a small node tree for one record and hands it to
 * draw_offscreen, so no nodes are shared between pictures. A record that fails is logged and
 * passed over, and the rest of the list still runs.
 */
#include "game/dev/asset_renderer.h"

#include "engine/core/log.h"
#include "engine/render/node_2d.h"
#include "game/data/ball_item.h"
#include "game/dev/offscreen_picture.h"
#include "game/services/ball_database.h"
#include "game/table/ball_face.h"
#include "game/table/ball_looks.h"
#include "game/table/ball_sphere.h"
#include "game/table/passive_visuals.h"
#include "game/ui/cube_picture.h"
#include "game/ui/display_item.h"
#include "game/ui/display_item_ball.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace game {

namespace {

using engine::Color;

/// The outline's width as the display balls draw it, a share of their radius.
constexpr float OUTLINE_SHARE = 3.0f / DisplayItem::RADIUS;
/// How far from its middle to a side a cube is drawn, as a share of the picture's smaller side:
/// at the rest tilt its corners then stay inside.
constexpr float CUBE_HALF_SHARE = 0.28f;

/// A ball with its outline, the sphere filling the picture.
class BallPicture : public engine::Node2D {
public:
    // The full disc of edge_ is this node's own drawing and the sphere child is smaller by
    // OUTLINE_SHARE, so what stays visible of the disc is a ring radius * OUTLINE_SHARE wide.
    BallPicture(const BallResourcePtr& record, float radius)
        : engine::Node2D("ball_tex"),
          radius_(radius),
          edge_(record->main_color.lerp(Color::black(), DisplayItemBall::OUTLINE_DARKEN)) {
        BallSphere& sphere = add_child<BallSphere>(radius * (1.0f - OUTLINE_SHARE));
        sphere.show(record);
        sphere.turn(BallLooks::start_orientation());
    }
    void draw(engine::Renderer& r) override { r.draw_circle({}, radius_, edge_); }

private:
    float radius_;
    Color edge_;
};

// Draws a cube's face at the rest tilt, centred on the node's origin.
class CubeDrawing : public engine::Node2D {
public:
    CubeDrawing(const BallResourcePtr& record, float half_size)
        : engine::Node2D("cube"), record_(record), half_size_(half_size) {}
    void draw(engine::Renderer& r) override {
        // Fetched at the first draw and then kept: draw passes on only the raw pointer, so face_
        // has to hold the texture while it is in use.
        if (!face_) face_ = BallFace::texture(*record_);
        CubePicture::draw(r, face_.get(), CubePicture::rest_tilt(), {}, half_size_);
    }

private:
    BallResourcePtr record_;
    engine::TexturePtr face_;
    float half_size_;
};

}  // namespace

// Canvas and renderer are held by reference and must outlive this object.
AssetRenderer::AssetRenderer(Settings settings, engine::CanvasRenderer& canvas,
                             engine::Renderer& renderer)
    : settings_(std::move(settings)), canvas_(canvas), renderer_(renderer) {}

// A 2048 x 1024 picture gives 4 * 1024 / 256 = 16.
float AssetRenderer::passive_scale(int width, int height) {
    return 4.0f * static_cast<float>(std::min(width, height)) / 256.0f;
}

// Separate folders keep a ball and a cube with the same id from overwriting each other's file.
const char* AssetRenderer::folder_of(Kind kind) {
    switch (kind) {
        case Kind::CUBE:
            return "cubes";
        case Kind::PASSIVE:
            return "passives";
        default:
            return "balls";
    }
}

std::optional<engine::Image> AssetRenderer::render(const BallResourcePtr& record, Kind kind) {
    // Sizes follow the smaller side, so a picture that is not square cuts nothing off: at 2048 x
    // 1024 the middle is (1024, 512), a ball's radius 512 and a cube's half size about 287.
    const int w = settings_.width, h = settings_.height;
    const float side = static_cast<float>(std::min(w, h));
    // The subtree below `vp` is drawn; its one child holds the picture at the middle.
    engine::Node vp("vp");
    engine::Node2D& root = vp.add_child<engine::Node2D>("root_ctrl");
    root.set_position({w * 0.5f, h * 0.5f});
    if (kind == Kind::BALL) {
        root.add_child<BallPicture>(record, side * 0.5f);
    } else if (kind == Kind::CUBE) {
        root.add_child<CubeDrawing>(record, side * CUBE_HALF_SHARE);
    } else {
        PassiveVisuals& plate = root.add_child<PassiveVisuals>();
        float scale = passive_scale(w, h);
        plate.set_scale({scale, scale});
        // The plate shows an item, not a bare record, so the record is wrapped in a temporary one.
        auto item = std::make_shared<BallItem>();
        item->set_data(record);
        plate.update(item);
    }
    return draw_offscreen(canvas_, renderer_, vp, w, h, Color(0, 0, 0, 0));
}

int AssetRenderer::render_all(const std::function<void(const std::string&)>& say) {
    BallDatabase& db = BallDatabase::get();
    std::vector<std::pair<BallResourcePtr, Kind>> work;
    if (settings_.render_balls)
        for (const BallResourcePtr& ball : db.balls)
            if (ball->can_drop) work.emplace_back(ball, Kind::BALL);
    if (settings_.render_cubes)
        for (const BallResourcePtr& cube : db.get_all_cubes()) work.emplace_back(cube, Kind::CUBE);
    if (settings_.render_passives)
        for (const BallResourcePtr& snack : db.passives) work.emplace_back(snack, Kind::PASSIVE);

    int written = 0;
    for (const auto& [record, kind] : work) {
        // Ids name files: one that could reach outside its folder is left out.
        if (record->id.empty() || !std::all_of(record->id.begin(), record->id.end(), [](char c) {
                // isalnum is undefined for negative values, which a plain char can hold for bytes
                // above 127, hence the cast.
                return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
            })) {
            engine::Log::warn("Not rendered: id [%s] is not a plain file name", record->id);
            continue;
        }
        std::filesystem::path folder = settings_.out_dir / folder_of(kind);
        std::error_code error;
        // With the error code passed in, a folder that cannot be made does not throw; the failure
        // shows up below, when the file cannot be saved.
        std::filesystem::create_directories(folder, error);
        std::optional<engine::Image> picture = render(record, kind);
        std::filesystem::path path = folder / (record->id + ".png");
        // The empty result is tested first, so save_png is only reached with a picture.
        if (!picture || !picture->save_png(path)) {
            engine::Log::warn("Could not write %s", path.string());
            continue;
        }
        ++written;
        say("Saved " + path.string());
    }
    return written;
}

}  // namespace game
