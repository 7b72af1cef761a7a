#pragma once
// A web page the player asked for: opened in the browser, or, when the desktop cannot open it,
// a note that says so and shows the address to type in by hand.

#include <string_view>

namespace game {

class WebLink {
public:
    /// False when the page could not be opened (the note is then on screen).
    static bool open(std::string_view url);
};

}  // namespace game
