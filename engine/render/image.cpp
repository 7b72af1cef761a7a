/*
 * Holds pictures as tightly packed RGBA bytes and moves them between memory and files. Loading
 * converts whatever the codec returns to that one layout; saving lends the same bytes to SDL
 * without a copy. The codec functions are looked up in a shared library on first use, and both
 * directions report failure instead of throwing when the library is absent.
 */
#include "engine/render/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"
#include "engine/io/shared_library.h"

namespace engine {

namespace {
// Clamps first, then adds a half so the cast rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and
// 1.7 gives 255.
uint8_t to_byte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
/// The picture codecs, loaded with the first picture read or written: a run that never draws
/// reads none.
struct Codecs {
    decltype(&IMG_Load) load = nullptr;
    decltype(&IMG_SavePNG_RW) save_png = nullptr;
};

const Codecs* codecs() {
    // The static initialiser runs once, so a failed lookup is remembered as null and not tried
    // again. The library object is static too, because the function pointers are valid just while
    // it stays loaded.
    static const Codecs* loaded = []() -> const Codecs* {
        static SharedLibrary library("libSDL2_image-2.0.so.0");
        static Codecs functions;
        bool found = library.open() && library.bind(functions.load, "IMG_Load") &&
                     library.bind(functions.save_png, "IMG_SavePNG_RW");
        return found ? &functions : nullptr;
    }();
    return loaded;
}

}  // namespace

Image::Image(int width, int height, Color fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
    // Widened to size_t before multiplying, so a large picture does not overflow int. Negative
    // sizes were already raised to 0 and give no pixels.
    pixels_.resize(static_cast<size_t>(width_) * height_ * 4);
    uint8_t px[4] = {to_byte(fill.r), to_byte(fill.g), to_byte(fill.b), to_byte(fill.a)};
    for (size_t i = 0; i < pixels_.size(); i += 4) std::memcpy(&pixels_[i], px, 4);
}

std::optional<Image> Image::load(const std::filesystem::path& path) {
    if (!codecs()) {
        Log::warn("Cannot read the picture [%s]: no picture codecs", path.string());
        return std::nullopt;
    }
    SDL_Surface* loaded = codecs()->load(path.string().c_str());
    if (!loaded) {
        Log::warn("Cannot read the picture [%s]: %s", path.string(), IMG_GetError());
        return std::nullopt;
    }
    // RGBA32 means the bytes lie in the order R, G, B, A on either endianness, which is what
    // pixels_ holds.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::warn("Cannot convert the picture [%s]: %s", path.string(), SDL_GetError());
        return std::nullopt;
    }
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may be longer than width * 4, while pixels_ has
    // no padding.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(
            image.pixels_.data() + static_cast<size_t>(y) * rgba->w * 4,
            static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
            static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

bool Image::save_png(const std::filesystem::path& path) const {
    if (is_empty()) {
        Log::warn("Not writing an empty picture to [%s]", path.string());
        return false;
    }
    // The surface borrows pixels_ rather than copying it, so it must be freed before the image
    // changes. SDL asks for a non-const pointer, hence the cast.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels_.data()), width_, height_,
                                           32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::warn("Cannot wrap the picture for [%s]: %s", path.string(), SDL_GetError());
        return false;
    }
    // The file is closed by hand: closing flushes the last bytes, and on a full disk that is
    // where the write fails.
    SDL_RWops* file = SDL_RWFromFile(path.string().c_str(), "wb");
    // With freedst 0 the codec leaves the file open, so the close below can still report an error.
    bool written = file && codecs() && codecs()->save_png(surface, file, /*freedst=*/0) == 0;
    if (file && SDL_RWclose(file) != 0) written = false;
    SDL_FreeSurface(surface);
    if (!written) {
        Log::warn("Cannot write the picture [%s]: %s", path.string(), SDL_GetError());
        return false;
    }
    return true;
}

Color Image::get_pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color(0, 0, 0, 0);
    // Rows follow one another without gaps: in a picture 10 wide, (3, 2) starts at byte (2 * 10 +
    // 3) * 4 = 92.
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return Color::from_rgba8(p[0], p[1], p[2], p[3]);
}

void Image::set_pixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = to_byte(color.r);
    p[1] = to_byte(color.g);
    p[2] = to_byte(color.b);
    p[3] = to_byte(color.a);
}

void Image::flip_vertically() {
    size_t row = static_cast<size_t>(width_) * 4;
    std::vector<uint8_t> tmp(row);
    // Swaps rows from the outside in and stops halfway: with 5 rows, 0 and 4 then 1 and 3 trade
    // places, and row 2 stays.
    for (int y = 0; y < height_ / 2; ++y) {
        uint8_t* a = &pixels_[y * row];
        uint8_t* b = &pixels_[(height_ - 1 - y) * row];
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
}

}  // namespace engine
