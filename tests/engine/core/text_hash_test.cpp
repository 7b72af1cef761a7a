#include "engine/core/text_hash.h"

#include <gtest/gtest.h>

using engine::hash_text;

// Frozen: seeds typed as text and share codes depend on these.
TEST(TextHash, IsFnv1a32) {
    struct Case {
        std::string_view text;
        uint32_t hash;
    };
    for (auto [text, hash] : std::vector<Case>{{"", 0x811c9dc5u},
                                               {"a", 0xe40c292cu},
                                               {"foobar", 0xbf9cf968u},
                                               {std::string_view("\0", 1), 0x050c5d1fu},
                                               {"\xc3\xa9", 0x1e9de8c1u},  // bytes are unsigned
                                               {"DAILY-2024-05-01", 0x37f46001u}}) {
        EXPECT_EQ(hash_text(text), hash) << text;
    }
}
