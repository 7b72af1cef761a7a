#pragma once

namespace game {

/// How `Ball::upgrade` changes a score.
struct UpgradeDef {
    /// The "upgrade" effect on an increase of a ball that is alive.
    bool do_effect = true;
    /// Raises "BUFF" and "SCORE-CHANGE", so that abilities answer the change.
    bool chain = true;
    /// Moss gave it; "BUFF" passes that on.
    bool is_moss = false;
};

}  // namespace game
