#pragma once
// Every effect scene the game plays by name, each a behaviour with its looks: the rings, bursts,
// lines and banners of the table, the shop and the menus. A name that is not here is a content
// error, logged where it is asked for.

#include "game/effects/effect.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class EffectCatalogue {
public:
    using Scene = std::function<std::unique_ptr<Effect>()>;

    EffectCatalogue();

    /// A new instance of the scene `name`, named so; null when there is none.
    std::unique_ptr<Effect> make(std::string_view name) const;
    bool has(std::string_view name) const { return scenes_.count(name) > 0; }
    /// Every name, sorted.
    std::vector<std::string> names() const;

private:
    void _add(std::string name, Scene scene);
    /// A behaviour that needs nothing but its name.
    template <class T>
    void add_plain(std::string name) {
        _add(name, [name] { return std::make_unique<T>(name); });
    }
    std::map<std::string, Scene, std::less<>> scenes_;
};

}  // namespace game
