#pragma once
// The texts of one locale, by key.

#include <map>
#include <string>
#include <string_view>

namespace engine {

class Translation {
public:
    explicit Translation(std::string locale) : locale_(std::move(locale)) {}

    const std::string& locale() const { return locale_; }
    /// The text for `key`, or null when this locale has none.
    const std::string* find(std::string_view key) const;
    /// Sets or replaces a text; false when it replaced one.
    bool set(std::string key, std::string text);
    std::size_t size() const { return texts_.size(); }

private:
    std::string locale_;
    std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace engine
