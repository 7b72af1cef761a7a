/*
 * Keeps per-locale text tables and answers key look-ups from them, reading PO files from disk only
 * when a locale is first needed. `load_folder` fills `unread_` with file paths. `_read` later
 * takes a locale out of that list and passes each file to `_merge`, which parses it into
 * `translations_`. The look-ups all end in `translation`, which triggers that read, so even a
 * const call may touch the disk and add to `problems_`.
 */
#include "engine/i18n/translation_server.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/i18n/po_parser.h"
#include "engine/io/files.h"
#include "engine/text/utf8.h"

#include <fmt/format.h>

namespace engine {

namespace {

// "zh" for "zh_TW" (and "pt-BR"); empty when the locale names no region.
std::string_view _language_of(std::string_view locale) {
    std::size_t cut = locale.find_first_of("_-");
    // A locale with no separator gives an empty view rather than itself, and `find_in` answers
    // that with null, so "de" is not searched twice in a row.
    return cut == std::string_view::npos ? std::string_view{} : locale.substr(0, cut);
}

}  // namespace

TranslationServer& TranslationServer::get() {
    static TranslationServer server;
    return server;
}

bool TranslationServer::load_folder(const std::filesystem::path& folder) {
    // Cleared before the folder is checked, so a failed load leaves no texts. Texts given earlier
    // through `load_po` go too, so call that after this.
    translations_.clear();
    problems_.clear();
    unread_.clear();
    if (!Files::is_folder(folder)) {
        Log::error("No translations folder [%s]: every text shows its key", folder.string());
        return false;
    }
    for (const std::string& locale : Files::list(folder, Files::Listing::FOLDERS)) {
        std::vector<std::filesystem::path> files;
        for (const std::string& name : Files::list(folder / locale, Files::Listing::FILES)) {
            if (std::filesystem::path(name).extension() == ".po")
                files.push_back(folder / locale / name);
        }
        // A folder without PO files is not recorded and so does not count as a loaded locale.
        if (!files.empty()) unread_.emplace(locale, std::move(files));
    }
    if (auto english = unread_.find(FALLBACK_LOCALE); english != unread_.end()) _read(english);
    return true;
}

void TranslationServer::_read(Unread::iterator locale) const {
    // Out of the list first: what the files hold is merged with the texts given by `load_po`.
    const std::string name = locale->first;
    // Name and paths are taken out before the erase, which destroys the map node `locale` points
    // into.
    const std::vector<std::filesystem::path> files = std::move(locale->second);
    unread_.erase(locale);
    for (const std::filesystem::path& file : files) {
        std::string problem;
        auto text = Files::read_text(file, MAX_FILE_BYTES, problem);
        if (!text) {
            _problem(file.string(), 0, "is skipped: " + problem);
            continue;
        }
        _merge(name, *text, file.string());
    }
}

void TranslationServer::load_po(std::string_view locale, std::string_view po_text,
                                std::string_view file_name) {
    // The folder's files go in first so that the given text wins for a key both have. Left for
    // later, they would overwrite it.
    if (auto files = unread_.find(locale); files != unread_.end()) _read(files);
    _merge(locale, po_text, file_name);
}

void TranslationServer::_merge(std::string_view locale, std::string_view po_text,
                               std::string_view file_name) const {
    PoParser::Result parsed = PoParser::parse(po_text);
    for (const PoProblem& p : parsed.problems) _problem(file_name, p.line, p.message);
    auto it = translations_.find(locale);
    if (it == translations_.end()) {
        // Made even when the parse gave no entries, so the locale counts as loaded from here on.
        it = translations_.emplace(std::string(locale), Translation(std::string(locale))).first;
    }
    for (PoEntry& entry : parsed.entries) {
        // Bytes that are no text would draw as replacement marks; the key's fallback is better.
        if (auto at = utf8_first_invalid(entry.key + entry.text)) {
            // The offset runs over key and text joined and is reported from 1: with key "ok" and a
            // bad first byte of text, it is 2 and the message says byte 3.
            _problem(file_name, entry.line,
                     fmt::format("the entry is not valid UTF-8 (byte {} of its key and text); "
                                 "it is skipped",
                                 *at + 1));
            continue;
        }
        // Copied because the entry's key is moved into `set`, while the message below still needs
        // it.
        std::string key = entry.key;
        if (!it->second.set(std::move(entry.key), std::move(entry.text))) {
            _problem(file_name, entry.line, "key " + key + " given again; the later text is used");
        }
    }
}

void TranslationServer::set_locale(std::string locale) {
    if (locale == locale_) return;
    // Stored before the signal goes out, so a listener that calls `translate` already gets the new
    // locale's texts.
    locale_ = std::move(locale);
    locale_changed.emit(locale_);
}

std::string TranslationServer::translate(std::string_view key) const {
    for (std::string_view locale :
         {std::string_view(locale_), _language_of(locale_), FALLBACK_LOCALE}) {
        if (const std::string* text = find_in(locale, key)) return *text;
    }
    return std::string(key);
}

std::string TranslationServer::translate_in(std::string_view locale, std::string_view key) const {
    for (std::string_view l : {locale, _language_of(locale)}) {
        if (const std::string* text = find_in(l, key)) return *text;
    }
    return std::string(key);
}

std::vector<std::string> TranslationServer::loaded_locales() const {
    std::vector<std::string> locales;
    for (const auto& [locale, texts] : translations_) locales.push_back(locale);
    // Reads nothing. `_read` removes a locale from `unread_` before merging it, and the check
    // keeps each name listed once.
    for (const auto& [locale, files] : unread_)
        if (!translations_.contains(locale)) locales.push_back(locale);
    std::sort(locales.begin(), locales.end());
    return locales;
}

const Translation* TranslationServer::translation(std::string_view locale) const {
    // `_read` erases the entry, so `files` is dead afterwards. The result can still be null, when
    // none of the locale's files could be read.
    if (auto files = unread_.find(locale); files != unread_.end()) _read(files);
    auto it = translations_.find(locale);
    return it == translations_.end() ? nullptr : &it->second;
}

const std::string* TranslationServer::find_in(std::string_view locale, std::string_view key) const {
    if (locale.empty()) return nullptr;
    const Translation* texts = translation(locale);
    return texts ? texts->find(key) : nullptr;
}

const std::vector<std::string>& TranslationServer::problems() const {
    while (!unread_.empty()) _read(unread_.begin());
    // The loop above ends because `_read` erases its entry even when the files fail.
    return problems_;
}

void TranslationServer::_problem(std::string_view file, int line, std::string_view message) const {
    Log::warn("%s:%d: %s", file, line, message);
    problems_.push_back(std::string(file) + ":" + std::to_string(line) + ": " +
                        std::string(message));
}

}  // namespace engine
