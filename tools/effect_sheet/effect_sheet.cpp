// Writes one picture of every named effect caught mid-play, each on a patch of cloth with its
// name beneath, to check at a glance that every effect reads well. The table-wide effects are
// shown shrunk to their cell.
//
//   build/effect_sheet out.png [content folder]

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/app/main_loop.h"
#include "engine/core/math.h"
#include "engine/i18n/translation_server.h"
#include "engine/io/content_folder.h"
#include "game/app/services.h"
#include "game/data/game_info.h"
#include "game/effects/constellation.h"
#include "game/effects/conveyor.h"
#include "game/effects/dice_pop.h"
#include "game/effects/effect.h"
#include "game/effects/effect_manager.h"
#include "game/effects/zap_line.h"
#include "game/table/table_text.h"

namespace {

using engine::Color;
using engine::Vec2;

constexpr int COLUMNS = 8;
constexpr float CELL_W = 230.0f;
constexpr float CELL_H = 210.0f;
constexpr float LABEL_H = 26.0f;
constexpr double FRAME = engine::MainLoop::HEADLESS_FRAME_TIME;
/// The frames before the first effect starts: the manager's own start-up plays first.
constexpr long long LEAD_FRAMES = 90;

// Effects that fill the table, shown at this scale in a cell.
const std::array<const char*, 4> TABLE_WIDE = {"tiger", "tornado", "conveyor", "final_round"};

/// The patches of cloth and the names under them, drawn beneath the effects; after the last
/// effect, a patch with the pictures the manager shares (level sparks, medals, rarity stars).
class SheetBackground : public engine::Node2D {
public:
    SheetBackground(std::vector<std::string> names, game::EffectManager& effects)
        : engine::Node2D("Sheet"), names_(std::move(names)), effects_(effects) {
        set_z_index(-100);
    }
    static Vec2 cell_center(size_t i) {
        return {(static_cast<float>(i % COLUMNS) + 0.5f) * CELL_W,
                static_cast<float>(i / COLUMNS) * CELL_H + (CELL_H - LABEL_H) * 0.5f};
    }
    void draw(engine::Renderer& r) override {
        for (size_t i = 0; i <= names_.size(); ++i) {
            Vec2 c = cell_center(i);
            engine::Rect2 cloth{c.x - CELL_W * 0.5f + 5.0f, c.y - (CELL_H - LABEL_H) * 0.5f + 5.0f,
                                CELL_W - 10.0f, CELL_H - LABEL_H - 10.0f};
            r.draw_rounded_rect(cloth, 10.0f, Color::from_rgba8(0x1f, 0x6b, 0x4a));
            r.draw_rounded_rect_outline(cloth, 10.0f, Color::from_rgba8(0x2c, 0x85, 0x5e), 2.0f);
            if (i == names_.size()) {
                draw_pictures(r, c);
                continue;
            }
            game::TableText::draw_centered(r, names_[i],
                                           {c.x, c.y + (CELL_H - LABEL_H) * 0.5f + 9.0f}, 15,
                                           Color::from_rgba8(0xe8, 0xe4, 0xda), false);
        }
    }

private:
    void draw_pictures(engine::Renderer& r, Vec2 c) {
        auto row = [&r, c](const std::vector<engine::TexturePtr>& pictures, float y, float size) {
            for (size_t k = 0; k < pictures.size(); ++k) {
                float x = c.x + (static_cast<float>(k) - 2.0f) * 38.0f;
                r.draw_texture_rect(pictures[k], {x - size / 2, c.y + y - size / 2, size, size});
            }
        };
        std::vector<engine::TexturePtr> stars;
        for (const auto& [rarity, star] : effects_.rarity_slot_stars()) stars.push_back(star);
        row(effects_.sparks(), -55.0f, 28.0f);
        row(effects_.medals_small(), -10.0f, 30.0f);
        row(stars, 35.0f, 32.0f);
        game::TableText::draw_centered(r, "shared pictures",
                                       {c.x, c.y + (CELL_H - LABEL_H) * 0.5f + 9.0f}, 15,
                                       Color::from_rgba8(0xe8, 0xe4, 0xda), false);
    }

    std::vector<std::string> names_;
    game::EffectManager& effects_;
};

/// Gives an effect with a set-up call what its callers give it.
void set_up(game::Effect& effect, Vec2 c) {
    if (auto* zap = dynamic_cast<game::ZapLine*>(&effect))
        zap->setup(c + Vec2{-80, 30}, c + Vec2{80, -30});
    if (auto* dice = dynamic_cast<game::DicePop*>(&effect)) dice->set_value(5);
    if (auto* conveyor = dynamic_cast<game::Conveyor*>(&effect))
        conveyor->set_effect_rotation(-0.5f);
    if (auto* stars = dynamic_cast<game::Constellation*>(&effect)) {
        std::vector<Vec2> points = {c + Vec2{-70, 40}, c + Vec2{-20, -45}, c + Vec2{35, 10},
                                    c + Vec2{80, -50}, c + Vec2{60, 55}};
        stars->set_points(points);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: effect_sheet OUT.png [CONTENT_FOLDER]\n");
        return 2;
    }
    if (!engine::ContentFolder::find(game::GAME_ID, argc > 2 ? argv[2] : "")) return 1;
    engine::TranslationServer::get().load_folder(engine::ContentFolder::file("translations"));

    game::EffectCatalogue catalogue;
    std::vector<std::string> names = catalogue.names();
    int rows = (static_cast<int>(names.size()) + COLUMNS) / COLUMNS;  // and the shared pictures
    engine::MainLoop::Settings settings;
    settings.window = {"effects", static_cast<int>(COLUMNS * CELL_W),
                       static_cast<int>(rows * CELL_H), /*headless=*/true};
    settings.screenshot = argv[1];
    auto loop = engine::MainLoop::create(settings);
    if (!loop) return 1;
    loop->canvas().set_clear_color(Color::from_rgba8(0x14, 0x18, 0x20));

    game::Services services;
    services.start();
    services.effect_manager->toggle_screen_effects(false);
    loop->tree().root().add_child<SheetBackground>(names, *services.effect_manager);

    // Each effect starts so that the last frame catches it at its showcase moment.
    std::vector<long long> start_frame(names.size());
    long long last = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        std::unique_ptr<game::Effect> probe = catalogue.make(names[i]);
        start_frame[i] = static_cast<long long>(std::lround(probe->showcase_time() / FRAME));
        last = std::max(last, start_frame[i]);
    }
    for (long long& frame : start_frame) frame = LEAD_FRAMES + last - frame;
    loop->on_frame = [&](double) {
        for (size_t i = 0; i < names.size(); ++i) {
            if (loop->frame_count() != start_frame[i]) continue;
            Vec2 c = SheetBackground::cell_center(i);
            game::Effect* effect = services.effect_manager->spawn(names[i], c);
            if (!effect) continue;
            if (std::find(TABLE_WIDE.begin(), TABLE_WIDE.end(), names[i]) != TABLE_WIDE.end())
                effect->set_scale({0.28f, 0.28f});
            set_up(*effect, c);
        }
        if (loop->frame_count() >= LEAD_FRAMES + last) loop->quit();
    };
    int status = loop->run();
    std::printf("effect_sheet: %zu effects -> %s\n", names.size(), argv[1]);
    while (loop->tree().root().child_count() > 0)
        loop->tree().root().remove_child(*loop->tree().root().child(0));
    return status;
}
