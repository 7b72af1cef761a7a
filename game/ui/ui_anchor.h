#pragma once
// A marker control that names the screen anchor its first child belongs to, for what lays the
// screen out; it places nothing itself.

#include "engine/ui/control.h"

namespace game {

class UiAnchor : public engine::Control {
public:
    enum class Anchor { None, TopLeft, BottomLeft, BottomCenter };

    explicit UiAnchor(Anchor anchor = Anchor::None, std::string name = "UiAnchor");

    /// Its first child control, or null.
    engine::Control* target() const;

    Anchor anchor;
};

}  // namespace game
