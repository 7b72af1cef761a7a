#pragma once
// The abilities of one event: item id -> what that item does. The event system builds its
// listener lists from these keys, so an id listens to an event exactly when its table has an
// entry for it.

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "game/events/ability.h"

namespace game {

/// What the listener lists and the coverage checks need of any table, whatever its payload.
class AbilityIds {
public:
    virtual ~AbilityIds() = default;
    virtual bool has(const std::string& id) const = 0;
    /// Sorted, so checks and tools list them the same way every time.
    virtual std::vector<std::string> ids() const = 0;
};

template <class P>
class AbilityTable final : public AbilityIds {
public:
    using Handler = std::function<void(Ability<P>&)>;

    AbilityTable() = default;
    AbilityTable(std::initializer_list<std::pair<const std::string, Handler>> entries)
        : entries_(entries) {}

    const Handler* find(const std::string& id) const {
        auto it = entries_.find(id);
        return it == entries_.end() ? nullptr : &it->second;
    }
    /// Adds or replaces an entry (tests build their own tables this way).
    void set(const std::string& id, Handler handler) {
        unlisted_.erase(id);
        entries_[id] = std::move(handler);
    }
    /// An entry that runs only when the event is raised on its listener, or on a side of an item
    /// whose other side listens: the id alone never joins the event's listener list.
    void set_unlisted(const std::string& id, Handler handler) {
        set(id, std::move(handler));
        unlisted_.insert(id);
    }

    bool has(const std::string& id) const override {
        return entries_.count(id) > 0 && unlisted_.count(id) == 0;
    }
    std::vector<std::string> ids() const override {
        std::vector<std::string> out;
        for (const auto& [id, handler] : entries_)
            if (has(id)) out.push_back(id);
        std::sort(out.begin(), out.end());
        return out;
    }

private:
    std::unordered_map<std::string, Handler> entries_;
    std::unordered_set<std::string> unlisted_;
};

/// The entry of an id the rules list for an event it does nothing on: it still listens, and so
/// still takes a listener slot.
inline constexpr auto NO_ABILITY = [](auto&) {};

}  // namespace game
