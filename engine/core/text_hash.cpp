/*
 * Folds text into 32 bits one byte at a time; empty text gives OFFSET_BASIS.
 */
#include "engine/core/text_hash.h"

namespace engine {

uint32_t hash_text(std::string_view text) {
    constexpr uint32_t OFFSET_BASIS = 0x811c9dc5u;
    constexpr uint32_t PRIME = 0x01000193u;
    uint32_t hash = OFFSET_BASIS;
    for (char c : text) {
        // Where char is signed, a byte above 0x7F would otherwise sign-extend into the upper bits.
        hash ^= static_cast<uint8_t>(c);
        hash *= PRIME;
    }
    return hash;
}

}  // namespace engine
