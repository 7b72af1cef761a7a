#pragma once
// Player-visible texts by key in the chosen locale. Translations live in
// `<folder>/<locale>/*.po`; every PO file of a locale's folder is merged, so separate parts of
// the game keep their own files.

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/i18n/translation.h"

namespace engine {

class TranslationServer {
public:
    /// The locale every key has a text in; the last stop before the key itself.
    static constexpr std::string_view FALLBACK_LOCALE = "en";
    /// The largest PO file read; the game's biggest is tens of kilobytes.
    static constexpr std::size_t MAX_FILE_BYTES = 8 << 20;

    /// The instance the game's controls translate through.
    static TranslationServer& get();

    /// Replaces every translation with those of `folder`, reading locale folders and their PO
    /// files in sorted order (a key given twice keeps its last text). Broken lines are reported
    /// in `problems` and skipped, and so is an entry that is not valid UTF-8. False, with an
    /// error on the log, when the folder cannot be read. English is read at once; another
    /// locale's files the first time one of its texts is asked for, since a run mostly shows
    /// one language.
    bool load_folder(const std::filesystem::path& folder);
    /// Adds a locale's texts from PO text, as one file of that locale.
    void load_po(std::string_view locale, std::string_view po_text, std::string_view file_name);

    /// Emits `locale_changed` when the locale differs from the current one. Any locale is
    /// accepted: texts it lacks come from the fallbacks.
    void set_locale(std::string locale);
    const std::string& get_locale() const { return locale_; }

    /// The key's text in the current locale, then in its language without the region ("zh" for
    /// "zh_TW"), then in English; the key itself when none has it.
    std::string translate(std::string_view key) const;
    /// The key's text in `locale` or its language alone, never another; the key when neither
    /// has it (so a locale's own name is never shown in English).
    std::string translate_in(std::string_view locale, std::string_view key) const;

    /// The loaded locales (those still to be read included), sorted.
    std::vector<std::string> loaded_locales() const;
    /// The texts of one loaded locale, or null.
    const Translation* translation(std::string_view locale) const;

    /// "file:line: what" for each line that was skipped while loading (each also logged);
    /// every locale is read first.
    const std::vector<std::string>& problems() const;

    /// The new locale, after it changed.
    Signal<std::string> locale_changed;

private:
    std::string locale_{FALLBACK_LOCALE};
    // Read as they are first asked for, from a const look-up: hence mutable.
    mutable std::map<std::string, Translation, std::less<>> translations_;
    mutable std::vector<std::string> problems_;
    /// The PO files of each locale not read yet.
    using Unread = std::map<std::string, std::vector<std::filesystem::path>, std::less<>>;
    mutable Unread unread_;

    const std::string* find_in(std::string_view locale, std::string_view key) const;
    /// Reads a locale's files and forgets them.
    void _read(Unread::iterator locale) const;
    void _merge(std::string_view locale, std::string_view po_text,
                std::string_view file_name) const;
    void _problem(std::string_view file, int line, std::string_view message) const;
};

/// The key's text in the current locale, as `TranslationServer::translate` gives it.
inline std::string tr(std::string_view key) {
    return TranslationServer::get().translate(key);
}

}  // namespace engine
