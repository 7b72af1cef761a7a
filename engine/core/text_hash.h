#pragma once
// The one text hash whose values may be stored or shared (seeds from text, share codes).
// std::hash differs between standard libraries, so it never feeds anything that persists.

#include <cstdint>
#include <string_view>

namespace engine {

/// 32-bit FNV-1a over the bytes of `text`.
uint32_t hash_text(std::string_view text);

}  // namespace engine
