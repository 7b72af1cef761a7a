/*
 * Keeps texts in a map; `find` points into it, so a later `set` changes what that pointer shows.
 */
#include "engine/i18n/translation.h"

namespace engine {

const std::string* Translation::find(std::string_view key) const {
    auto it = texts_.find(key);
    return it == texts_.end() ? nullptr : &it->second;
}

bool Translation::set(std::string key, std::string text) {
    auto [it, inserted] = texts_.insert_or_assign(std::move(key), std::move(text));
    return inserted;
}

}  // namespace engine
