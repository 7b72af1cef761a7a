#pragma once

#include <SDL_gamecontroller.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// The game controllers that are open. SDL only sends a controller's events once it is opened,
/// which happens when it is connected (SDL also reports the ones present at start-up as
/// connected). Needs SDL's game controller subsystem to be initialised.
class Controllers {
public:
    /// A joystick the platform sees, opened or not.
    struct Connected {
        int number;
        std::string name;
        /// The platform knows its button layout (it works as a game controller).
        bool known;
    };
    /// Every joystick connected now, by SDL's device index.
    static std::vector<Connected> connected();

    Controllers() = default;
    ~Controllers();
    Controllers(const Controllers&) = delete;
    Controllers& operator=(const Controllers&) = delete;

    /// Opens the controller at SDL's device index; its id (the one its events carry), or
    /// nothing with a log line when it cannot be opened.
    std::optional<int> open(int device_index);
    /// Closes the controller with that id; false when none was open.
    bool close(int device);
    void close_all();

    bool is_open(int device) const { return pads_.count(device) > 0; }
    /// Ids of the open controllers, in ascending order.
    std::vector<int> devices() const;
    /// The controller's name as its maker gives it ("" for an unknown id).
    std::string name(int device) const;
    size_t count() const { return pads_.size(); }

private:
    struct Pad {
        SDL_GameController* controller;
        std::string name;
    };
    std::map<int, Pad> pads_;
};

}  // namespace engine
