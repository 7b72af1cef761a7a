#pragma once
// UTF-8 to code points and back. Malformed bytes decode as U+FFFD so text never disappears.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::u32string utf8_decode(std::string_view text);
std::string utf8_encode(std::u32string_view text);
void utf8_append(std::string& out, char32_t cp);

/// Where the first byte stands that is not part of well-formed UTF-8 (no overlong forms, no
/// surrogates, nothing past U+10FFFF), or nothing when the whole text is well formed.
std::optional<std::size_t> utf8_first_invalid(std::string_view text);
/// The text with each byte outside well-formed UTF-8 written as "\xNN", so outside bytes reach
/// a log line or a JSON report readable and unchanged in meaning.
std::string utf8_escape_invalid(std::string_view text);
/// The text with A-Z turned to a-z; every other byte (any UTF-8 sequence) stays as it is.
std::string ascii_lower(std::string_view text);

}  // namespace engine
