#pragma once
// The system clipboard, through SDL. Without a video subsystem (headless runs) it reads as
// empty and refuses writes.

#include <string>
#include <string_view>

namespace engine {

class Clipboard {
public:
    static std::string get_text();
    static bool set_text(std::string_view text);
};

}  // namespace engine
