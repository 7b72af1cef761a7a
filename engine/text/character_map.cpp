/*
 * Parses the cmap table of a font held in memory once, at construction, and afterwards answers
 * lookups straight from those bytes. The constructor finds the face, then the table, then keeps
 * the position of each Unicode subtable in format 4 or 12 whose segment or group arrays lie within
 * the file. Lookups ask these in turn until one maps the character. Anything unreadable or
 * unfamiliar ends the constructor early with known_ false, and then may_have says yes to every
 * character.
 */
#include "engine/text/character_map.h"

#include <optional>

namespace engine {

namespace {

constexpr uint32_t tag(const char (&name)[5]) {
    return uint32_t(uint8_t(name[0])) << 24 | uint32_t(uint8_t(name[1])) << 16 |
           uint32_t(uint8_t(name[2])) << 8 | uint32_t(uint8_t(name[3]));
}

// Font tables are big-endian; a read past the end is no value.
std::optional<uint32_t> u16(std::span<const uint8_t> bytes, std::size_t at) {
    // Subtracting from the size, once at is known not to exceed it, avoids the overflow that at +
    // 2 could have with a huge offset.
    if (at > bytes.size() || bytes.size() - at < 2) return std::nullopt;
    return uint32_t(bytes[at]) << 8 | bytes[at + 1];
}

std::optional<uint32_t> u32(std::span<const uint8_t> bytes, std::size_t at) {
    if (at > bytes.size() || bytes.size() - at < 4) return std::nullopt;
    return uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 |
           uint32_t(bytes[at + 2]) << 8 | bytes[at + 3];
}

bool fits(std::span<const uint8_t> bytes, std::size_t at, std::size_t length) {
    return at <= bytes.size() && bytes.size() - at >= length;
}

// Where the table `wanted` of the font starting at `font` lies, if it has one.
std::optional<std::size_t> find_table(std::span<const uint8_t> bytes, std::size_t font,
                                      uint32_t wanted) {
    auto count = u16(bytes, font + 4);
    if (!count) return std::nullopt;
    for (std::size_t i = 0; i < *count; ++i) {
        // The table directory starts 12 bytes into the font, 16 bytes a record: the tag first, the
        // offset at byte 8, counted from the start of the file even inside a collection.
        std::size_t record = font + 12 + 16 * i;
        auto name = u32(bytes, record);
        auto offset = u32(bytes, record + 8);
        if (!name || !offset) return std::nullopt;
        if (*name == wanted) return *offset;
    }
    return std::nullopt;
}

}  // namespace

CharacterMap::CharacterMap(std::span<const uint8_t> bytes, int face_index) : bytes_(bytes) {
    std::size_t font = 0;
    if (u32(bytes, 0) == tag("ttcf")) {
        auto fonts = u32(bytes, 8);
        // A negative index wraps to a meaningless position here, but the face_index < 0 test below
        // discards whatever was read.
        auto offset = u32(bytes, 12 + 4 * static_cast<std::size_t>(face_index));
        if (!fonts || face_index < 0 || static_cast<uint32_t>(face_index) >= *fonts || !offset)
            return;
        font = *offset;
    } else if (face_index != 0) {
        return;
    }
    auto cmap = find_table(bytes, font, tag("cmap"));
    if (!cmap) return;
    auto count = u16(bytes, *cmap + 2);
    if (!count) return;
    // A return inside this loop gives up on the whole map, subtables already kept included,
    // because known_ is set only after it.
    for (std::size_t i = 0; i < *count; ++i) {
        std::size_t record = *cmap + 4 + 8 * i;
        auto platform = u16(bytes, record);
        auto encoding = u16(bytes, record + 2);
        auto offset = u32(bytes, record + 4);
        if (!platform || !encoding || !offset) return;
        std::size_t at = *cmap + *offset;
        auto format = u16(bytes, at);
        if (!format) return;
        // A symbol or ISO table may be the one the face takes: its characters are not read here.
        if (*platform == 2 || (*platform == 3 && *encoding == 0)) return;
        bool unicode = *platform == 0 || (*platform == 3 && (*encoding == 1 || *encoding == 10));
        // Variation sequences choose among glyphs the other tables already map.
        if (!unicode || *format == 14) continue;
        if (*format == 4) {
            auto segments = u16(bytes, at + 6);
            // The field holds twice the segment count, so four times it covers the four two-byte
            // arrays; 16 is the 14-byte header plus the padding after the first array. Three
            // segments: field 6, 24 bytes.
            if (!segments || !fits(bytes, at + 16, 4 * std::size_t(*segments))) return;
        } else if (*format == 12) {
            auto groups = u32(bytes, at + 12);
            if (!groups || !fits(bytes, at + 16, 12 * std::size_t(*groups))) return;
        } else {
            return;
        }
        subtables_.push_back({at, static_cast<uint16_t>(*format)});
    }
    known_ = !subtables_.empty();
}

bool CharacterMap::may_have(char32_t cp) const {
    if (!known_) return true;
    for (const Subtable& table : subtables_) {
        bool has =
            table.format == 4 ? _format4_has(table.offset, cp) : _format12_has(table.offset, cp);
        if (has) return true;
    }
    return false;
}

// Segments are looked at one by one: fonts may overlap them, and every one that holds the
// character counts.
bool CharacterMap::_format4_has(std::size_t at, char32_t cp) const {
    if (cp > 0xFFFF) return false;
    const std::size_t segments = *u16(bytes_, at + 6) / 2;
    const std::size_t ends = at + 14, starts = ends + 2 * segments + 2;
    const std::size_t deltas = starts + 2 * segments, range_offsets = deltas + 2 * segments;
    for (std::size_t i = 0; i < segments; ++i) {
        auto end = u16(bytes_, ends + 2 * i);
        auto start = u16(bytes_, starts + 2 * i);
        auto delta = u16(bytes_, deltas + 2 * i);
        auto range_offset = u16(bytes_, range_offsets + 2 * i);
        if (!end || !start || !delta || !range_offset) return true;
        if (cp < *start || cp > *end) continue;
        uint32_t glyph = cp;
        if (*range_offset != 0) {
            // The range offset counts from its own position in the file, so the glyph id sits at
            // that position plus the offset plus two bytes per character past start.
            auto id = u16(bytes_, range_offsets + 2 * i + *range_offset + 2 * (cp - *start));
            if (!id) return true;
            glyph = *id;
            if (glyph == 0) continue;
        }
        // The sum wraps at 16 bits: character 0x41 with delta 0xFFC2 gives 0x10003, kept as glyph
        // 3. Glyph 0 means missing, so the search goes on.
        if (((glyph + *delta) & 0xFFFF) != 0) return true;
    }
    return false;
}

// Groups are in ascending order, or the font library does not take the table at all.
bool CharacterMap::_format12_has(std::size_t at, char32_t cp) const {
    // These reads cannot come back empty: the constructor kept the table only after checking that
    // all its groups lie within the file.
    std::size_t low = 0, high = *u32(bytes_, at + 12);
    const std::size_t groups = at + 16;
    while (low < high) {
        std::size_t mid = low + (high - low) / 2;
        uint32_t start = *u32(bytes_, groups + 12 * mid);
        uint32_t end = *u32(bytes_, groups + 12 * mid + 4);
        if (cp < start) {
            high = mid;
        } else if (cp > end) {
            low = mid + 1;
        } else {
            uint32_t first_glyph = *u32(bytes_, groups + 12 * mid + 8);
            return first_glyph + (cp - start) != 0;
        }
    }
    return false;
}

}  // namespace engine
