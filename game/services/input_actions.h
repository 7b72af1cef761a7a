#pragma once
// The game's input actions polled every frame, each named once: a poll through one of these
// goes straight to the action's state (see engine::InputAction).

#include "engine/input/input_action.h"

namespace game::actions {

inline const engine::InputAction CLICK{"click"};
inline const engine::InputAction RMB{"rmb"};
inline const engine::InputAction CANCEL{"cancel"};
inline const engine::InputAction SETTINGS{"settings"};
inline const engine::InputAction FULLSCREEN{"fullscreen"};
inline const engine::InputAction SHOOT{"shoot"};
inline const engine::InputAction STEER_LEFT{"steer_left"};
inline const engine::InputAction STEER_RIGHT{"steer_right"};
inline const engine::InputAction AIM_LEFT{"aim_left"};
inline const engine::InputAction AIM_RIGHT{"aim_right"};
inline const engine::InputAction AIM_UP{"aim_up"};
inline const engine::InputAction AIM_DOWN{"aim_down"};

}  // namespace game::actions
