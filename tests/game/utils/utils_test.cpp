/*
 * Checks the folder walks and the loader built on files, then the JSON default lookup, the font
 * size for a zoom and the base name of a path. Tests that touch the disk share a fixture: it gives
 * each one an empty folder, writes small files into it and collects the log lines that the failure
 * cases are judged by. The remaining tests work on plain values and need no setup.
 */
#include "game/utils/utils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/core/log.h"

using game::Utils;
namespace fs = std::filesystem;

namespace {

// A scratch folder of content files, removed after each test.
class UtilsFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Unique per test and per process: other checkouts may run the suite at the same time.
        root = fs::temp_directory_path() /
               ("cuebound_utils_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that ended before its TearDown may have left under the same process
        // id.
        fs::remove_all(root);
        fs::create_directories(root);
        // The sink holds a pointer to this fixture and copies each line, since a string_view does
        // not own its text.
        Log::set_console_sink([this](std::string_view line) { log_lines.emplace_back(line); });
    }
    void TearDown() override {
        // The sink goes first: a line logged after the fixture is gone would be written into a
        // destroyed vector.
        engine::Log::set_console_sink(nullptr);
        fs::remove_all(root);
    }
    void write(const std::string& relative, const std::string& text = "x") {
        fs::path path = root / relative;
        // An ofstream does not create folders, so the parents must exist before the file is
        // opened. The stream is a temporary, so the text is on disk when the statement ends.
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    // The full path with forward slashes, the form in which the expected results are compared.
    std::string at(const std::string& relative) const { return (root / relative).generic_string(); }

    using Log = engine::Log;
    fs::path root;
    // Lines in the order they were logged; tests count them as well as read them.
    std::vector<std::string> log_lines;
};

}  // namespace

TEST_F(UtilsFolderTest, PlainWalkIsSortedDepthFirstAndSkipsHiddenAndDescriptors) {
    write("b.json");
    write("a.json");
    write("m/z.json");
    write("m/c.json");
    write("m/.hidden.json");
    write(".git/x.json");
    write("n.json.import");
    write("face.png");
    write("face.png.import");
    write("archive.tar.json");
    write("json");  // no extension at all
    // Only the last extension counts: archive.tar.json is in, n.json.import is out. A leading dot
    // hides a file, and a hidden folder hides all it holds.
    EXPECT_EQ(Utils::get_all_files_with_extension(root.generic_string(), "json"),
              (std::vector<std::string>{at("a.json"), at("archive.tar.json"), at("b.json"),
                                        at("m/c.json"), at("m/z.json")}));
    // The extension is matched with its case, so JSON does not find .json files.
    EXPECT_EQ(Utils::get_all_files_with_extension(root.generic_string(), "JSON"),
              std::vector<std::string>{});
}

TEST_F(UtilsFolderTest, ImportedWalkFindsAssetsThroughTheirDescriptors) {
    write(".secret.png.import");
    write("sub/face.png.import");
    write("face.png");  // the asset alone is not listed: only its descriptor makes it known
    write("tune.ogg.import");
    // The result is the descriptor's path without .import, even though sub/face.png itself was
    // never written.
    EXPECT_EQ(Utils::get_all_imported_files_with_extension(root.generic_string(), "png"),
              std::vector<std::string>{at("sub/face.png")});
    // Descriptors stay out of the plain walk even when their own extension is asked for.
    EXPECT_TRUE(Utils::get_all_files_with_extension(root.generic_string(), "import").empty());
}

TEST_F(UtilsFolderTest, MissingFolderGivesNothingAndOneErrorLine) {
    std::string missing = at("nowhere");
    EXPECT_TRUE(Utils::get_all_files_with_extension(missing, "json").empty());
    auto loaded = Utils::load_resources_from_folder<std::string>(
        missing, [](const std::string&) { return std::optional<std::string>("x"); });
    EXPECT_TRUE(loaded.empty());
    // One line from the plain walk and one from the loader: each call reports the missing folder
    // once.
    ASSERT_EQ(log_lines.size(), 2u);
    EXPECT_NE(log_lines[0].find("Cannot open directory: " + missing), std::string::npos);
}

TEST_F(UtilsFolderTest, LoadingKeysByNameOrKeyFunctionAndSkipsFailures) {
    write("a/ball.json", "first");
    write("b/ball.json", "second");
    write("broken.json", "");
    write("other.json", "third");
    // Stands in for a real loader: an empty file gives nullopt, which makes broken.json the
    // failing case.
    auto read = [](const std::string& path) -> std::optional<std::string> {
        std::ifstream in(path);
        std::string text;
        std::getline(in, text);
        if (text.empty()) return std::nullopt;
        return text;
    };
    auto by_name = Utils::load_resources_from_folder<std::string>(root.generic_string(), read);
    // Both ball.json files get the key "ball", and the later one in walk order, b/ball.json,
    // replaces the first.
    EXPECT_EQ(by_name,
              (std::map<std::string, std::string>{{"ball", "second"}, {"other", "third"}}));
    // Only the failed file is logged; the replaced key passes silently.
    ASSERT_EQ(log_lines.size(), 1u);
    EXPECT_NE(log_lines[0].find("Failed to load: " + at("broken.json")), std::string::npos);

    // Keyed by content, the two ball files no longer collide: id_first, id_second and id_third.
    auto by_text = Utils::load_resources_from_folder<std::string>(
        root.generic_string(), read, "json",
        [](const std::string& text, const std::string&) { return "id_" + text; });
    EXPECT_EQ(by_text.size(), 3u);
    EXPECT_EQ(by_text.count("id_first"), 1u);
}

TEST(Utils, GetOrSetDefaultKeepsPresentValues) {
    nlohmann::json settings = {{"muted", false}, {"name", ""}, {"nothing", nullptr}};
    // Presence decides, not the value: false, an empty string and null are all kept over the
    // default.
    EXPECT_EQ(Utils::dict_get_or_set_default(settings, "muted", true), false);
    EXPECT_EQ(Utils::dict_get_or_set_default(settings, "name", "player"), "");
    EXPECT_TRUE(Utils::dict_get_or_set_default(settings, "nothing", 1).is_null());
    EXPECT_EQ(Utils::dict_get_or_set_default(settings, "music_volume", 0.5), 0.5);
    EXPECT_EQ(settings["music_volume"], 0.5);  // written back

    nlohmann::json empty;  // null becomes an object
    EXPECT_EQ(Utils::dict_get_or_set_default(empty, "sfx_volume", 0.5), 0.5);
    EXPECT_EQ(empty, (nlohmann::json{{"sfx_volume", 0.5}}));

    nlohmann::json list = nlohmann::json::array({1, 2});
    // An array has no keys, so the default is returned and nothing is written back.
    EXPECT_EQ(Utils::dict_get_or_set_default(list, "k", 3), 3);
    EXPECT_EQ(list, nlohmann::json::array({1, 2}));
}

TEST(Utils, ZoomMinFontSize) {
    struct Case {
        int base;
        double zoom;
        double max_mult;
        int expected;
    };
    // The size is base / zoom, rounded, never under the base and capped at base * max_mult. 30 at
    // 0.5 would be 60 and is capped at 48; 30 at 0.8 is 37.5 and gives 38. Zero zoom gives the
    // cap, while a negative or NaN zoom gives the base.
    for (auto [base, zoom, max_mult, expected] : std::vector<Case>{{30, 0.5, 1.6, 48},
                                                                   {30, 0.8, 1.6, 38},
                                                                   {30, 2.0, 1.6, 30},
                                                                   {30, 1.0, 1.6, 30},
                                                                   {10, 0.25, 1.6, 16},
                                                                   {10, 0.25, 3.0, 30},
                                                                   {10, 0.0, 1.6, 16},
                                                                   {10, -1.0, 1.6, 10},
                                                                   {10, std::nan(""), 1.6, 10}}) {
        EXPECT_EQ(Utils::zoom_min_font_size(base, zoom, max_mult), expected)
            << base << " at " << zoom;
    }
    // Without a third argument the cap is still 48 = 30 * 1.6.
    EXPECT_EQ(Utils::zoom_min_font_size(30, 0.25), 48);
}

TEST(Utils, BaseName) {
    EXPECT_EQ(Utils::base_name("content/data/balls/APPLE.json"), "APPLE");
    // Only the last extension is cut, and a dot in a folder name does not count.
    EXPECT_EQ(Utils::base_name("a.b/c.tar.gz"), "c.tar");
    EXPECT_EQ(Utils::base_name("noext"), "noext");
}
