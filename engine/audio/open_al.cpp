/*
 * Binds the listed functions once per process and keeps the outcome, failure included, for later
 * calls.
 */
#include "engine/audio/open_al.h"

#include "engine/io/shared_library.h"

namespace engine {

const OpenAl* OpenAl::load() {
    static const OpenAl* loaded = []() -> const OpenAl* {
        static SharedLibrary library("libopenal.so.1");
        static OpenAl functions;
        if (!library.open()) return nullptr;
        bool found = true;
// bind stands before && so that it still runs after an earlier miss.
#define ENGINE_OPEN_AL_BIND(name) found = library.bind(functions.name, #name) && found;
        ENGINE_OPEN_AL_FUNCTIONS(ENGINE_OPEN_AL_BIND)
#undef ENGINE_OPEN_AL_BIND
        return found ? &functions : nullptr;
    }();
    return loaded;
}

const OpenAl& al() {
    return *OpenAl::load();
}

}  // namespace engine
