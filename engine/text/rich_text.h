#pragma once
// The rich-text markup of labels, parsed into styled runs.
//
//   [color=#rrggbb]...[/color]   [color=red] names work too
//   [wave amp=50 freq=5 connected=1]...[/wave]
//   [rainbow freq=1 sat=0.8 val=0.8]...[/rainbow]
//   [img=24x24 color=#CE4C10]ui/tag-icons/burn.png[/img]   also [img]path[/img]
//   [b]...[/b]  [i]...[/i]  [center]...[/center]  [font_size=20]...[/font_size]
//   line breaks: "\n" or [br];  a literal bracket: [lb] and [rb]
//
// A tag we do not know, or a closing tag with no opening, stays in the text as written; an
// image path is only ever a path for the caller to resolve, never anything else.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct WaveEffect {
    float amplitude = 20.0f;  ///< in hundredths of the line height, as labels usually take it
    float frequency = 5.0f;
    bool connected = true;
};

struct RainbowEffect {
    float frequency = 1.0f;
    float saturation = 0.8f;
    float value = 0.8f;
};

struct TextStyle {
    std::optional<Color> color;  ///< none: the label's own colour
    bool bold = false;
    bool italic = false;
    bool centered = false;
    int font_size = 0;  ///< 0: the label's own size
    std::optional<WaveEffect> wave;
    std::optional<RainbowEffect> rainbow;
};

struct RichImage {
    std::string path;
    int width = 0;  ///< 0: the line height
    int height = 0;
    Color color = Color::white();
};

struct RichItem {
    enum class Kind { TEXT, IMAGE, LINE_BREAK };
    Kind kind = Kind::TEXT;
    std::u32string text;
    RichImage image;
    TextStyle style;
};

std::vector<RichItem> parse_rich_text(std::string_view markup);

/// The colour names a [color=...] tag accepts besides hex.
std::optional<Color> named_color(std::string_view name);

/// The text with every tag we know removed (what a reader sees, images left out).
std::string strip_rich_text(std::string_view markup);

/// Escapes "[" so outside text (names, pasted codes) shows exactly as it is.
std::string escape_rich_text(std::string_view text);

}  // namespace engine
