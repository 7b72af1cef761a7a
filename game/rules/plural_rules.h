#pragma once
// The game's own markers in translated texts: "{}" and "{2}" for values, "{p:a/b}" and "{p2:a/b}"
// for plural choices, "[br]" for line breaks. Content records fill their texts with these, so they
// need no instance of anything.

#include <string>
#include <string_view>

namespace game::rules {

/// The plural form index (0, 1 or 2) for a number in a locale ("en", "ru_RU", "ja", ...).
int get_plural_index(double value, std::string_view locale);
/// Fills "{}" and "{2}" with the values and resolves "{p:a/b}" and "{p2:a/b}" choices.
std::string apply_plural_forms(std::string_view text, std::string_view value1,
                               std::string_view value2, std::string_view locale);
/// The same in the current locale.
int get_plural_index(double value);
std::string apply_plural_forms(std::string_view text, std::string_view value1 = "",
                               std::string_view value2 = "");
/// The number a value text starts with (0 when none).
double leading_number(std::string_view text);
/// Every "[br]" of a translated text as a line break.
std::string replace_line_breaks(std::string text);

}  // namespace game::rules
