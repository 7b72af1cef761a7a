/*
 * Loads a temporary folder of translations and checks how the server looks up keys. The fixture
 * writes one subfolder per locale before each test and loads them, and a test may then add files
 * and load again. Lookups go from the current locale to its language, then to English, then to the
 * key itself. Faults in the files are collected as problem texts that name file and line, while
 * the good entries stay usable.
 */
#include "engine/i18n/translation_server.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/io/files.h"

using engine::Files;
using engine::TranslationServer;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

std::string entry(std::string_view key, std::string_view text) {
    return "msgid \"" + std::string(key) + "\"\nmsgstr \"" + std::string(text) + "\"\n\n";
}

class TranslationFolder : public ::testing::Test {
protected:
    // One folder per process as well as per test: several checkouts may run the suite at once.
    fs::path dir = fs::temp_directory_path() /
                   ("cuebound_i18n_" + std::to_string(getpid()) + "_" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    TranslationServer server;

    // A failed ASSERT leaves only this helper, not the test that called it, though the test is
    // still marked as failed.
    void write(std::string_view relative, const std::string& text) {
        fs::path file = dir / relative;
        ASSERT_TRUE(Files::make_folder(file.parent_path()));
        ASSERT_TRUE(Files::write_atomic(file, text));
    }
    void SetUp() override {
        // Clears what an interrupted earlier run with the same process id and test name may have
        // left, since a stray file would be loaded as well.
        fs::remove_all(dir);
        write("en/core.po", entry("UI_PLAY", "Play") + entry("UI_QUIT", "Quit") +
                                entry("UI_NATIVE_LANGUAGE", "English"));
        write("en/balls.po", entry("BALL_APPLE_NAME", "Apple"));
        write("zh/core.po", entry("UI_PLAY", "开始") + entry("UI_NATIVE_LANGUAGE", "中文"));
        write("zh_TW/core.po", entry("UI_QUIT", "離開"));
        write("de/ui.po", entry("UI_PLAY", "Spielen"));
        write("de/notes.txt", entry("UI_QUIT", "not a PO file"));
        write("fr/broken.po",
              "msgid \"UI_PLAY\"\nmsgstr \"Jouer\nmsgid \"UI_QUIT\"\nmsgstr \"Quitter\"\n");
        ASSERT_TRUE(server.load_folder(dir));
    }
    void TearDown() override { fs::remove_all(dir); }
};

}  // namespace

TEST_F(TranslationFolder, LoadsEveryLocaleFolderAndMergesItsFiles) {
    EXPECT_THAT(server.loaded_locales(), ElementsAre("de", "en", "fr", "zh", "zh_TW"));
    EXPECT_EQ(server.get_locale(), "en");
    EXPECT_EQ(server.translate("BALL_APPLE_NAME"), "Apple");
    EXPECT_EQ(server.translate("UI_PLAY"), "Play");
    EXPECT_EQ(server.translation("de")->size(), 1u);  // notes.txt is no translation
}

TEST_F(TranslationFolder, FallsBackFromRegionToLanguageToEnglishToKey) {
    server.set_locale("zh_TW");
    EXPECT_EQ(server.translate("UI_QUIT"), "離開");           // its own
    EXPECT_EQ(server.translate("UI_PLAY"), "开始");           // from "zh"
    EXPECT_EQ(server.translate("BALL_APPLE_NAME"), "Apple");  // from English
    EXPECT_EQ(server.translate("UI_MISSING"), "UI_MISSING");

    server.set_locale("pt_BR");  // nothing loaded for it at all
    EXPECT_EQ(server.translate("UI_PLAY"), "Play");
    EXPECT_EQ(server.translate(""), "");
}

// A lookup in a named locale still falls back from region to language, as zh_TW does to zh, but
// then goes straight to the key. A language list can so show a missing native name as missing
// instead of as "English".
TEST_F(TranslationFolder, NamedLocaleLookupNeverBorrowsEnglish) {
    server.set_locale("de");
    EXPECT_EQ(server.translate_in("zh", "UI_NATIVE_LANGUAGE"), "中文");
    EXPECT_EQ(server.translate_in("zh_TW", "UI_NATIVE_LANGUAGE"), "中文");
    EXPECT_EQ(server.translate_in("de", "UI_NATIVE_LANGUAGE"), "UI_NATIVE_LANGUAGE");
    EXPECT_EQ(server.translate_in("en", "UI_PLAY"), "Play");
    EXPECT_EQ(server.translate_in("xx", "UI_PLAY"), "UI_PLAY");
    EXPECT_EQ(server.translation("xx"), nullptr);
}

TEST_F(TranslationFolder, MalformedFileKeepsItsGoodEntriesAndNamesFileAndLine) {
    server.set_locale("fr");
    EXPECT_EQ(server.translate("UI_QUIT"), "Quitter");
    EXPECT_EQ(server.translate("UI_PLAY"), "Play");  // the broken French entry is dropped
    ASSERT_EQ(server.problems().size(), 1u);
    EXPECT_THAT(server.problems()[0], HasSubstr("fr/broken.po:2: "));
}

TEST_F(TranslationFolder, InvalidUtf8IsSkippedWithFileAndLine) {
    // The literal is split after \xff because a hex escape takes in as many hex digits as follow,
    // and the "e" of "enden" is one. The three bad entries hold a byte that UTF-8 never uses, an
    // overlong sequence in the key, and an encoded surrogate.
    write("de/core.po", entry("UI_PLAY", "Spielen") +
                            entry("UI_QUIT",
                                  "Be\xff"
                                  "enden") +
                            entry("UI_\xc0\xafKEY", "x") + entry("UI_SURROGATE", "\xed\xa0\x80"));
    ASSERT_TRUE(server.load_folder(dir));
    server.set_locale("de");
    EXPECT_EQ(server.translate("UI_PLAY"), "Spielen");
    EXPECT_EQ(server.translate("UI_QUIT"), "Quit");  // English rather than broken bytes
    std::vector<std::string> utf8;
    // The fixture's fr/broken.po is reported again on this load, so the UTF-8 problems are picked
    // out before they are counted.
    for (const auto& problem : server.problems())
        if (problem.find("not valid UTF-8") != std::string::npos) utf8.push_back(problem);
    ASSERT_EQ(utf8.size(), 3u);
    EXPECT_THAT(utf8[0], HasSubstr("de/core.po:4: "));
    EXPECT_THAT(utf8[1], HasSubstr("de/core.po:7: "));
    EXPECT_THAT(utf8[2], HasSubstr("de/core.po:10: "));
}

TEST_F(TranslationFolder, AMissingFolderIsAnError) {
    std::vector<std::string> log;
    engine::Log::set_output_sink([&](std::string_view line) { log.emplace_back(line); });
    EXPECT_FALSE(server.load_folder(dir / "missing"));
    // The sink refers to the local log vector, so it has to be taken off before that vector goes
    // out of scope.
    engine::Log::reset_output_sink();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_THAT(log[0], HasSubstr("No translations folder"));
    EXPECT_THAT(log[0], HasSubstr("missing"));
}

TEST_F(TranslationFolder, LocaleChangedFiresOnlyOnChange) {
    std::vector<std::string> seen;
    server.locale_changed.connect_static([&](const std::string& l) { seen.push_back(l); });
    server.set_locale("de");
    // Sets the locale it already has, which must not emit a second "de".
    server.set_locale("de");
    server.set_locale("zh");
    EXPECT_THAT(seen, ElementsAre("de", "zh"));
    EXPECT_EQ(server.get_locale(), "zh");
}

TEST_F(TranslationFolder, LaterFileWinsADuplicateKeyAndSaysSo) {
    // The file name sorts after core.po, so this UI_PLAY is read second and replaces "Play".
    write("en/zz_override.po", entry("UI_PLAY", "Start"));
    ASSERT_TRUE(server.load_folder(dir));
    EXPECT_EQ(server.translate("UI_PLAY"), "Start");
    // One problem is the duplicate key and the other is the broken French file, with the en folder
    // reported before fr.
    ASSERT_EQ(server.problems().size(), 2u);
    EXPECT_THAT(server.problems()[0], HasSubstr("en/zz_override.po:1: key UI_PLAY given again"));
    // A load that fails still drops what was loaded before, so no locales remain.
    EXPECT_FALSE(server.load_folder(dir / "missing"));
    EXPECT_TRUE(server.loaded_locales().empty());
}
