#pragma once
// The list of languages: one toggle for every loaded locale whose translation names itself
// (its "UI_NATIVE_LANGUAGE"), in the translation service's order, each shown under its own name
// in its own language. A press turns its toggle on and the others off and tells `selected`,
// again when it was on already; `select` marks one from code.

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/box_container.h"

namespace game {

class CustomToggle;

class LanguageListSelector : public engine::BoxContainer {
public:
    static constexpr const char* NATIVE_NAME_KEY = "UI_NATIVE_LANGUAGE";
    static constexpr float TOGGLE_HEIGHT = 60.0f;

    explicit LanguageListSelector(std::string name = "LanguageListSelector");

    /// Turns on the toggle of `code` and off every other (all off when it is not listed);
    /// unless `silent`, a listed code is told to `selected`.
    void select(const std::string& code, bool silent = true);
    CustomToggle* toggle_of(const std::string& code) const;

    void ready() override;

    /// The locale codes, in the order of their toggles.
    std::vector<std::string> codes;
    engine::Signal<std::string> selected;

private:
    void _build();

    std::vector<CustomToggle*> toggles_;
};

}  // namespace game
