#include "engine/text/character_map.h"

#include "engine/io/mapped_file.h"
#include "engine/text/font.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

std::span<const uint8_t> bytes_of(const MappedFile& file) {
    return {static_cast<const uint8_t*>(file.data()), file.size()};
}

}  // namespace

// The map says what the opened face says, character for character, for each face the fallback
// chain holds: above all, it never hides a glyph the face has.
TEST(CharacterMap, AgreesWithTheOpenedFace) {
    for (const std::string& path : {FontLibrary::default_font_path(), FontLibrary::cjk_font_path(),
                                    FontLibrary::emoji_font_path()}) {
        auto file = MappedFile::open(path);
        ASSERT_TRUE(file) << path;
        CharacterMap map(bytes_of(*file), 0);
        EXPECT_TRUE(map.is_known()) << path;
        FontFace face(path, 0, 20);
        ASSERT_TRUE(face.is_valid()) << path;
        int found = 0;
        for (char32_t cp = 0; cp < 0x30000; cp += (cp < 0x3000 ? 1 : 7)) {
            ASSERT_EQ(map.may_have(cp), face.has_glyph(cp))
                << path << " U+" << std::hex << static_cast<uint32_t>(cp);
            found += face.has_glyph(cp);
        }
        EXPECT_GT(found, 100) << path;
    }
}

TEST(CharacterMap, WhatItCannotReadMayHaveAnything) {
    auto file = MappedFile::open(FontLibrary::default_font_path());
    ASSERT_TRUE(file);
    const std::span<const uint8_t> whole = bytes_of(*file);
    const std::vector<uint8_t> garbage(4096, 0xA5);
    std::vector<std::span<const uint8_t>> unreadable = {{}, garbage, whole.first(11)};
    // Cut anywhere in its tables' directory, the file has no map to read.
    for (std::size_t cut : {12u, 40u, 200u}) unreadable.push_back(whole.first(cut));
    for (std::span<const uint8_t> bytes : unreadable) {
        CharacterMap map(bytes, 0);
        EXPECT_FALSE(map.is_known()) << bytes.size();
        EXPECT_TRUE(map.may_have(U'\u2699')) << bytes.size();
    }
    // A face index a single font does not hold.
    EXPECT_TRUE(CharacterMap(whole, 3).may_have(U'\u2699'));
    // Cut short anywhere else, it never says no to a character it has.
    for (std::size_t cut = 1000; cut < whole.size(); cut += whole.size() / 97)
        EXPECT_TRUE(CharacterMap(whole.first(cut), 0).may_have(U'a')) << cut;
}
