/*
 * Loads every .glsl file of a folder through the engine and compares the uniforms its text
 * declares with the parameters the loaded shader knows. check_folder drives this, taking the names
 * from declared_parameters, and both reports and collects each fault.
 */
#include "game/dev/shader_checker.h"

#include "engine/io/files.h"
#include "engine/render/shader.h"

#include <fmt/format.h>

#include <algorithm>
#include <regex>
#include <system_error>

namespace game {

namespace fs = std::filesystem;

std::vector<std::string> ShaderChecker::declared_parameters(const std::string& text) {
    // Comments may mention uniforms that are not there.
    static const std::regex COMMENT(R"(//[^\n]*|/\*[\s\S]*?\*/)");
    // Skips any qualifiers and the type, then captures the name before a bracket, an equals sign
    // or a semicolon: "uniform highp float speed;" gives "speed". A uniform block does not match,
    // because a brace follows its name.
    static const std::regex UNIFORM(R"(\buniform\s+(?:\w+\s+)*?\w+\s+(\w+)\s*(?:\[|=|;))");
    // A space replaces each comment so that the words on either side do not join up.
    std::string code = std::regex_replace(text, COMMENT, " ");
    std::vector<std::string> names;
    for (auto it = std::sregex_iterator(code.begin(), code.end(), UNIFORM);
         it != std::sregex_iterator(); ++it) {
        std::string name = (*it)[1];
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    return names;
}

ShaderChecker::Result ShaderChecker::check_folder(
    const fs::path& folder, const std::function<void(const std::string&)>& say) {
    Result result;
    std::vector<fs::path> files;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives no entries instead of throwing,
    // and the result then has 0 checked.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file(error) && entry.path().extension() == ".glsl")
            files.push_back(entry.path());
    // Directory iteration has no specified order.
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
        std::string problem;
        auto text = engine::Files::read_text(path, engine::Shader::MAX_FILE_BYTES, problem);
        if (!text) continue;
        ++result.checked;
        say(">>> LOADING " + path.string());
        engine::ShaderPtr shader = engine::Shader::load(path);
        auto culprit = [&](const std::string& what) {
            std::string line = fmt::format("  !!! CULPRIT: {} {}", path.string(), what);
            result.culprits.push_back(line);
            say(line);
        };
        if (!shader) {
            culprit("does not compile or link (the compiler's lines are above)");
            continue;
        }
        // OpenGL may report an array uniform under the name of its first element, so "lights" is
        // also looked up as "lights[0]" before it counts as dropped.
        for (const std::string& name : declared_parameters(*text))
            if (!shader->find_parameter(name) && !shader->find_parameter(name + "[0]"))
                culprit(fmt::format("parameter={} was dropped by the compiler (declared, unused)",
                                    name));
    }
    return result;
}

}  // namespace game
