#pragma once
// Finds the shader files that would fail the game: those that do not compile or link here, and
// those that declare a parameter the compiled program has dropped (declared but unused), which a
// material then sets to no effect without a word. The compiler's own lines about a file follow
// its LOADING line. Needs a current GL context.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace game {

class ShaderChecker {
public:
    struct Result {
        int checked = 0;
        /// One line for each fault found, naming the file.
        std::vector<std::string> culprits;
    };

    /// Checks every shader file (*.glsl) of `folder` in name order; `say` hears each line as
    /// it is printed.
    static Result check_folder(const std::filesystem::path& folder,
                               const std::function<void(const std::string&)>& say);
    /// The parameters the file's text declares (its own uniforms, in order of declaration).
    static std::vector<std::string> declared_parameters(const std::string& text);
};

}  // namespace game
