/*
 * Wraps SDL's controller handles in a map keyed by joystick instance id, holding one SDL reference
 * for each entry. `open` takes a device index, which is only a position in SDL's current list, and
 * returns the id that the other methods expect.
 */
#include "engine/input/controllers.h"

#include "engine/core/log.h"

namespace engine {

std::vector<Controllers::Connected> Controllers::connected() {
    std::vector<Connected> out;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        const char* name = SDL_JoystickNameForIndex(i);
        // SDL may give a null name, which becomes an empty string.
        out.push_back({i, name ? name : "", SDL_IsGameController(i) == SDL_TRUE});
    }
    return out;
}

Controllers::~Controllers() {
    close_all();
}

std::optional<int> Controllers::open(int device_index) {
    SDL_GameController* controller = SDL_GameControllerOpen(device_index);
    if (!controller) {
        Log::warn("Cannot open controller %d: %s", device_index, SDL_GetError());
        return std::nullopt;
    }
    SDL_Joystick* joystick = SDL_GameControllerGetJoystick(controller);
    // -1 marks a handle without a usable id. It is closed below and never stored.
    int id = joystick ? SDL_JoystickInstanceID(joystick) : -1;
    if (id < 0 || pads_.count(id)) {
        // Already open (connected events come twice for pads present at start-up): SDL counted
        // one more reference, give it back.
        SDL_GameControllerClose(controller);
        if (id < 0) return std::nullopt;
        // A repeated open thus succeeds with the same id and leaves the map as it was.
        return id;
    }
    const char* name = SDL_GameControllerName(controller);
    pads_[id] = {controller, name ? name : ""};
    Log::info("Controller connected: %s (%d)", pads_[id].name, id);
    return id;
}

bool Controllers::close(int device) {
    auto it = pads_.find(device);
    if (it == pads_.end()) return false;
    Log::info("Controller disconnected: %s (%d)", it->second.name, device);
    // The handle is closed before the entry goes, as the map holds the only copy of the pointer.
    SDL_GameControllerClose(it->second.controller);
    pads_.erase(it);
    return true;
}

void Controllers::close_all() {
    for (auto& [_, pad] : pads_) SDL_GameControllerClose(pad.controller);
    pads_.clear();
}

std::vector<int> Controllers::devices() const {
    std::vector<int> out;
    for (const auto& [id, _] : pads_) out.push_back(id);
    return out;
}

std::string Controllers::name(int device) const {
    auto it = pads_.find(device);
    return it == pads_.end() ? std::string() : it->second.name;
}

}  // namespace engine
