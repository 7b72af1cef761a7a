#pragma once
// Which characters a font file has, read straight from its character map table ("cmap"), with
// no face opened: a fallback face (a large CJK file costs milliseconds to open) need not open for
// a character it has no glyph for. It answers "may have" for whatever it cannot read for sure, so
// it never hides a glyph that the opened face would find.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class CharacterMap {
public:
    /// The map of face `face_index` of the font file (or collection) in `bytes`, which must
    /// outlive it.
    CharacterMap(std::span<const uint8_t> bytes, int face_index);

    /// False only when the font surely has no glyph for `cp`.
    bool may_have(char32_t cp) const;
    /// The file's Unicode tables were read: `may_have` tells characters apart.
    bool is_known() const { return known_; }

private:
    struct Subtable {
        std::size_t offset;  // into the file
        uint16_t format;     // 4 (the basic plane by segments) or 12 (groups of any plane)
    };
    bool _format4_has(std::size_t at, char32_t cp) const;
    bool _format12_has(std::size_t at, char32_t cp) const;

    std::span<const uint8_t> bytes_;
    std::vector<Subtable> subtables_;
    bool known_ = false;
};

}  // namespace engine
