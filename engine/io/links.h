#pragma once
// Opens web pages (store, community, privacy policy) in the user's browser.

#include <string>
#include <string_view>

namespace engine {

class Links {
public:
    /// Whether `url` may be handed to the system: an http or https address with a host and no
    /// white space or control characters. Anything else (files, scripts, custom schemes) could
    /// start a program on the user's machine.
    static bool is_web_address(std::string_view url);
    /// Opens a web address; false when it is refused or the system could not open it.
    static bool open(std::string_view url);
    /// The desktop's opener program, found on the search path ("xdg-open" by default). It is
    /// started with the address as its one argument, never through a shell.
    static void set_opener(std::string program);
};

}  // namespace engine
