#pragma once
// UTF-8 to code points and back. Malformed bytes decode as U+FFFD so text never disappears.

#include <string>
#include <string_view>

namespace engine {

std::u32string utf8_decode(std::string_view text);
std::string utf8_encode(std::u32string_view text);
void utf8_append(std::string& out, char32_t cp);

}  // namespace engine
