// Writes one picture of every ball, cube and snack face with its id beneath, grouped by kind,
// to check at a glance that every face reads well.
//
//   build/contact_sheet out.png [content folder]

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/content_folder.h"
#include "engine/render/image.h"
#include "engine/text/font.h"
#include "game/data/ball_resource.h"
#include "game/data/game_info.h"
#include "game/data/record_file.h"
#include "game/table/ball_face.h"

namespace fs = std::filesystem;

namespace {

// All sizes but COLUMNS are in pixels. A 72 wide face in a 96 wide cell leaves 12 on each side,
// and the height left under it holds the id.
constexpr int COLUMNS = 16;
constexpr int CELL_W = 96;
constexpr int CELL_H = 112;
constexpr int FACE = 72;
constexpr int HEADER_H = 40;
const engine::Color BACKGROUND = engine::Color::from_rgba8(238, 234, 226);
const engine::Color INK = engine::Color::from_rgba8(40, 40, 48);

// One titled block of the sheet; main fills the blocks by index, so their order there matters.
struct Section {
    std::string title;
    std::vector<game::BallResourcePtr> records;
};

// Reads the .json files directly inside the folder, without going into subfolders. A file that
// cannot be read or parsed is left out and the rest still load.
std::vector<game::BallResourcePtr> load_folder(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified; sorting keeps each face in the same place from run to run.
    std::sort(files.begin(), files.end());
    std::vector<game::BallResourcePtr> out;
    for (const auto& path : files) {
        std::vector<std::string> problems;
        auto text = game::read_text_file(path, problems);
        if (!text) continue;
        if (auto record = game::parse_record<game::BallResource>(*text, problems))
            out.push_back(std::move(record));
        // A record that was kept can have problems too, so they are printed either way.
        for (const auto& p : problems) std::fprintf(stderr, "%s: %s\n", path.c_str(), p.c_str());
    }
    return out;
}

/// Draws `text` in `color` with its top-left at (x, y), centred on `width` when it fits.
void draw_text(engine::Image& sheet, const std::string& text, int size, int x, int y, int width,
               engine::Color color) {
    engine::GlyphBitmap glyphs = engine::FontLibrary::get().render_text_image(text, size);
    // Text wider than the box starts at x, and the loop below cuts it off at the box's width.
    int left = x + std::max(0, (width - glyphs.width) / 2);
    for (int gy = 0; gy < glyphs.height; ++gy)
        for (int gx = 0; gx < glyphs.width && gx < width; ++gx) {
            // Only the glyph's alpha, the top byte of each 32-bit pixel, is used; the ink comes
            // from the color argument.
            float a = (glyphs.rgba[static_cast<size_t>(gy) * glyphs.width + gx] >> 24) / 255.0f;
            if (a <= 0.0f) continue;
            engine::Color under = sheet.get_pixel(left + gx, y + gy);
            // The blend is written back opaque, so the sheet never gets see-through pixels.
            sheet.set_pixel(left + gx, y + gy, under.lerp(color, a).with_alpha(1));
        }
}

/// The face, cut to a disc, centred in its cell.
void draw_face(engine::Image& sheet, const game::BallResource& record, int x, int y) {
    engine::Image face = game::BallFace::bake_image(record, FACE);
    float r = FACE / 2.0f;
    for (int fy = 0; fy < FACE; ++fy)
        for (int fx = 0; fx < FACE; ++fx) {
            float dx = fx + 0.5f - r, dy = fy + 0.5f - r;
            // Fades the rim over one pixel, measured from pixel centres: with r = 36, a distance
            // of 35.5 gives half coverage and 36 or more gives none.
            float coverage = std::clamp(r - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            if (coverage <= 0.0f) continue;
            engine::Color under = sheet.get_pixel(x + fx, y + fy);
            sheet.set_pixel(x + fx, y + fy,
                            under.lerp(face.get_pixel(fx, fy), coverage).with_alpha(1));
        }
}

}  // namespace

// Returns 2 for a missing argument and 1 when the content is not found or the picture cannot be
// saved.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: contact_sheet OUT.png [CONTENT_FOLDER]\n");
        return 2;
    }
    if (!engine::ContentFolder::find(game::GAME_ID, argc > 2 ? argv[2] : "")) return 1;
    const fs::path& content = engine::ContentFolder::path();
    // No subsystem is asked for, so neither a window nor a sound device is opened.
    SDL_Init(0);
    std::vector<Section> sections = {{"Balls", {}}, {"Cubes", {}}, {"Snacks", {}}};
    // Balls and cubes share one folder, and each record tells which of the two it is.
    for (auto& record : load_folder(content / "data" / "balls_data"))
        (record->is_cube() ? sections[1] : sections[0]).records.push_back(record);
    sections[2].records = load_folder(content / "data" / "passives_data");

    // The sheet's height is needed before anything is drawn, so this sum must match the steps y
    // takes below. Rows are rounded up: 17 records make (17 + 15) / 16 = 2 rows, and an empty
    // section takes only its header.
    int height = 0;
    for (const auto& s : sections)
        height +=
            HEADER_H + ((static_cast<int>(s.records.size()) + COLUMNS - 1) / COLUMNS) * CELL_H;
    engine::Image sheet(COLUMNS * CELL_W, height, BACKGROUND);
    int y = 0;
    for (const auto& s : sections) {
        draw_text(sheet, s.title + " (" + std::to_string(s.records.size()) + ")", 22, 12, y + 8,
                  COLUMNS * CELL_W, INK);
        y += HEADER_H;
        // Cells fill left to right, then down: record 17 lands in column 1 of row 1, at cx = 96
        // and cy = y + 112.
        for (size_t i = 0; i < s.records.size(); ++i) {
            int cx = static_cast<int>(i % COLUMNS) * CELL_W;
            int cy = y + static_cast<int>(i / COLUMNS) * CELL_H;
            draw_face(sheet, *s.records[i], cx + (CELL_W - FACE) / 2, cy + 6);
            draw_text(sheet, s.records[i]->id, 11, cx + 2, cy + FACE + 14, CELL_W - 4, INK);
        }
        y += ((static_cast<int>(s.records.size()) + COLUMNS - 1) / COLUMNS) * CELL_H;
    }
    // The counts are printed even if saving fails; only the exit code tells the difference.
    bool ok = sheet.save_png(argv[1]);
    std::printf("contact_sheet: %zu balls, %zu cubes, %zu snacks -> %s\n",
                sections[0].records.size(), sections[1].records.size(), sections[2].records.size(),
                argv[1]);
    SDL_Quit();
    return ok ? 0 : 1;
}
