#pragma once
// The store screenshots' key: Ctrl+P (the physical P key), in debug builds only, when nothing
// else took the press. A held key's repeats do nothing.

#include "engine/core/node.h"

namespace game {

class StoreScreenshots;

class ScreenshotKey : public engine::Node {
public:
    explicit ScreenshotKey(StoreScreenshots& screenshots);

    void unhandled_input(engine::InputEvent& event) override;

private:
    StoreScreenshots& screenshots_;
};

}  // namespace game
