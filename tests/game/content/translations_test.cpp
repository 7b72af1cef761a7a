// Every translation shipped against the English texts: each locale has every English key, and
// each of its texts keeps the placeholders, the plural markers, the markup tags and the keyword
// tokens of the English one (a lost "{}" drops a number, a lost "[/tgood]" colours the rest of
// the card, a translated "#BURN" loses its icon). Plural markers follow each language's grammar
// (Russian agrees more words with a number, Japanese has one form and needs none), so a
// translation may use more or fewer, but only for the numbers the English text gives.

#include "engine/i18n/po_parser.h"
#include "engine/io/content_folder.h"
#include "engine/io/files.h"
#include "game/services/text_formatter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace game {
namespace {

namespace fs = std::filesystem;
using Texts = std::map<std::string, std::string>;

/// Every text of a locale's folder, all its PO files merged.
Texts read_locale(const fs::path& folder) {
    Texts texts;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".po") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::optional<std::string> text = engine::Files::read_text(file);
        EXPECT_TRUE(text) << file;
        engine::PoParser::Result po = engine::PoParser::parse(text.value_or(""));
        for (const engine::PoProblem& p : po.problems)
            ADD_FAILURE() << file.string() << ":" << p.line << ": " << p.message;
        for (engine::PoEntry& e : po.entries) texts[e.key] = std::move(e.text);
    }
    return texts;
}

/// What a translation must carry over from the English text unchanged, each kind as a sorted
/// list: the translator may move them, never drop, add or alter one.
struct Markup {
    std::multiset<std::string> placeholders, plurals, tags, keywords;
    bool operator==(const Markup&) const = default;
};

std::multiset<std::string> matches(const std::string& text, const std::regex& pattern) {
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
         it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

Markup markup_of(const std::string& text) {
    static const std::regex placeholder(R"(\{\}|\{[0-9]+\}|%[0-9]*(\.[0-9]+)?[sdif](?![A-Za-z]))");
    static const std::regex plural(R"(\{p2?:)");
    static const std::regex tag(R"(\[/?[a-z_]+[^\]]*\])");
    static const std::regex token(R"(#[A-Z][A-Z_]*)");
    Markup m{matches(text, placeholder), matches(text, plural), matches(text, tag), {}};
    for (const std::string& t : matches(text, token))
        for (const TextFormatter::Keyword& k : TextFormatter::KEYWORD_CONFIG)
            if (t == k.token) m.keywords.insert(t);
    return m;
}

std::string listed(const std::multiset<std::string>& items) {
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : " ") + item;
    return "(" + out + ")";
}

struct Faults {
    std::vector<std::string> missing;
    std::vector<std::string> changed;
};

Faults faults_of(const Texts& english, const Texts& locale) {
    Faults faults;
    for (const auto& [key, text] : english) {
        auto it = locale.find(key);
        if (it == locale.end()) {
            faults.missing.push_back(key);
            continue;
        }
        Markup want = markup_of(text), got = markup_of(it->second);
        // "{p:" chooses by the first number ("{}"), "{p2:" by the second ("{2}").
        auto gives = [&](const char* number, const char* marker) {
            return want.placeholders.count(number) > 0 || want.plurals.count(marker) > 0;
        };
        std::multiset<std::string> unbound;
        for (const std::string& marker : got.plurals)
            if (!gives(marker == "{p:" ? "{}" : "{2}", marker.c_str())) unbound.insert(marker);
        want.plurals = got.plurals;
        if (want == got && unbound.empty()) continue;
        std::string what = key + ":";
        if (!unbound.empty()) what += " plural markers " + listed(unbound) + " without a number";
        auto differ = [&](const char* kind, const auto& a, const auto& b) {
            if (a != b) what += std::string(" ") + kind + " " + listed(a) + " became " + listed(b);
        };
        differ("placeholders", want.placeholders, got.placeholders);
        differ("tags", want.tags, got.tags);
        differ("keywords", want.keywords, got.keywords);
        faults.changed.push_back(what);
    }
    return faults;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += "\n  " + line;
    return out;
}

TEST(TranslationCheck, FindsEveryMissingKeyAndEveryLostPieceOfMarkup) {
    const Texts english = {
        {"A", "Gains [tgood]+{}[/tgood] for {p:round/rounds}."},
        {"B", "#BURN: sets {0} {p:ball/balls} on fire.[br]Then %s."},
        {"C", "Plain."},
        {"D", "Also plain."},
    };
    const Texts german = {
        {"A", "Erhält [tgood]+{}[/tgood] für {p:Runde/Runden}."},  // moved words, same markup
        {"B", "#BRENNEN: setzt {0} {p:Kugel/Kugeln} in Brand. Dann %d."},
        {"C", "{p2:Schlicht/Schlichte}."},  // a plural of a number the text does not have
    };
    Faults faults = faults_of(english, german);
    EXPECT_EQ(faults.missing, (std::vector<std::string>{"D"}));
    ASSERT_EQ(faults.changed.size(), 2u);
    EXPECT_EQ(faults.changed[0],
              "B: placeholders (%s {0}) became (%d {0}) tags ([br]) became () keywords (#BURN) "
              "became ()");
    EXPECT_EQ(faults.changed[1], "C: plural markers ({p2:) without a number");

    // Markup moved about is kept; markup changed inside is not.
    EXPECT_TRUE(faults_of({{"K", "[k]At start:[/k] {} and {}"}}, {{"K", "{} und {} [k]Start:[/k]"}})
                    .changed.empty());
    EXPECT_EQ(faults_of({{"K", "[color=#ff0000]x[/color]"}}, {{"K", "[color=red]x[/color]"}})
                  .changed.size(),
              1u);
    // "50 % in" is text, not a placeholder.
    EXPECT_TRUE(faults_of({{"K", "half {}"}}, {{"K", "50 % in {}"}}).changed.empty());

    // The plural markers follow the language: more for a number, or none.
    EXPECT_TRUE(faults_of({{"K", "{} {p:ball/balls} {p:gains/gain}"}},
                          {{"K", "{} {p:шар/шара/шаров} {p:получает/получают/получают}"}})
                    .changed.empty());
    EXPECT_TRUE(faults_of({{"K", "{} {p:ball/balls}"}}, {{"K", "ボール{}個"}}).changed.empty());
}

TEST(Translations, EveryLocaleHasEveryEnglishKeyWithItsMarkup) {
    const fs::path folder = engine::ContentFolder::file("translations");
    const Texts english = read_locale(folder / "en");
    ASSERT_FALSE(english.empty());
    ASSERT_EQ(english.count("UI_NATIVE_LANGUAGE"), 1u);
    int locales = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string locale = entry.path().filename().string();
        if (!entry.is_directory() || locale == "en") continue;
        ++locales;
        const Texts texts = read_locale(entry.path());
        Faults faults = faults_of(english, texts);
        EXPECT_TRUE(faults.missing.empty())
            << locale << " lacks " << faults.missing.size() << " keys:" << joined(faults.missing);
        EXPECT_TRUE(faults.changed.empty())
            << locale << " changes the markup of " << faults.changed.size()
            << " texts:" << joined(faults.changed);
        // A locale names itself in its own language, as the language list shows it.
        auto native = texts.find("UI_NATIVE_LANGUAGE");
        if (native != texts.end()) {
            EXPECT_NE(native->second, english.at("UI_NATIVE_LANGUAGE")) << locale;
        }
    }
    if (locales == 0) GTEST_SKIP() << "no translation besides English yet";
}

TEST(Translations, EveryHintEndsOnAFinishedSentence) {
    // A hint may be closed as soon as its ring fills, so each of its variants must read whole:
    // one left on a colon promises what never comes.
    const fs::path folder = engine::ContentFolder::file("translations");
    static const std::regex tag(R"(\[/?[a-z_]+[^\]]*\])");
    const std::vector<std::string> endings = {".",      "!",      "?",     "\u2026",
                                              "\u3002", "\uff01", "\uff1f"};
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!entry.is_directory()) continue;
        const fs::path file = entry.path() / "tutorials.po";
        std::optional<std::string> text = engine::Files::read_text(file);
        ASSERT_TRUE(text) << file;
        for (const engine::PoEntry& hint : engine::PoParser::parse(*text).entries) {
            size_t from = 0;
            while (from <= hint.text.size()) {
                size_t bar = std::min(hint.text.find('|', from), hint.text.size());
                std::string variant =
                    std::regex_replace(hint.text.substr(from, bar - from), tag, "");
                while (!variant.empty() && std::isspace(static_cast<unsigned char>(variant.back())))
                    variant.pop_back();
                EXPECT_TRUE(
                    std::any_of(endings.begin(), endings.end(),
                                [&](const std::string& end) { return variant.ends_with(end); }))
                    << file.parent_path().filename().string() << " " << hint.key << ": " << variant;
                from = bar + 1;
            }
        }
    }
}

}  // namespace
}  // namespace game
