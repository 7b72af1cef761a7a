/*
 * Checks the links, clipboard and display calls against a real Linux desktop environment, with a
 * small shell script standing in for the program that opens addresses. The opener and SDL's video
 * subsystem are state of the whole process, so the tests that change them put them back at the
 * end.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/clipboard.h"
#include "engine/io/links.h"
#include "engine/io/os.h"

using engine::Clipboard;
using engine::Links;
using engine::Os;

TEST(Links, OnlyWebAddressesAreOpened) {
    struct Case {
        const char* url;
        bool ok;
    };
    for (auto [url, ok] : std::vector<Case>{{"https://example.org/privacy", true},
                                            {"HTTP://example.org", true},
                                            {"https://example.org?q=1#top", true},
                                            {"https://", false},
                                            {"https:///path", false},
                                            {"file:///etc/passwd", false},
                                            {"javascript:alert(1)", false},
                                            {"steam://run/1", false},
                                            {"example.org", false},
                                            {"https://exa mple.org", false},
                                            {"https://example.org/\n--flag", false},
                                            {"", false}}) {
        EXPECT_EQ(Links::is_web_address(url), ok) << url;
        if (!ok) {
            // Only refused addresses are passed to open() here, so the table never starts a
            // browser.
            EXPECT_FALSE(Links::open(url)) << url;
        }
    }
}

TEST(Links, TheOpenerGetsTheAddressAsItsOneArgumentAndItsFailureIsReported) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("cuebound_links_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::path seen = dir / "seen.txt";
    fs::path script = dir / "opener.sh";
    {
        std::ofstream out(script);
        // The script records its argument count and first argument as "count|address". An address
        // split into words would give a count other than 1.
        out << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << seen.string() << "'\n";
    }
    // The inner block has already closed the script. Linux refuses to execute a file that is still
    // open for writing.
    fs::permissions(script, fs::perms::owner_all);
    // Shell words in the address stay the address: no shell ever reads it.
    const std::string url = "https://example.org/a;touch${IFS}x?q=$(id)&b=`id`";
    Links::set_opener(script.string());
    EXPECT_TRUE(Links::open(url));
    // Nothing waits between open() and this read, so open() must return only after the opener has
    // finished.
    std::ifstream in(seen);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "1|" + url);

    Links::set_opener("false");  // an opener that says it could not
    EXPECT_FALSE(Links::open("https://example.org"));
    Links::set_opener((dir / "no-such-opener").string());
    EXPECT_FALSE(Links::open("https://example.org"));
    // The opener set above outlives this test, and its folder is about to be deleted.
    Links::set_opener("xdg-open");
    fs::remove_all(dir);
}

// Must run while SDL's video subsystem is down: the screen queries then have no value, and the
// clipboard reads as empty and refuses text.
TEST(Os, DesktopFactsWithoutVideo) {
    EXPECT_EQ(Os::platform_name(), "Linux");
    EXPECT_FALSE(Os::is_mobile());
    EXPECT_EQ(Os::safe_area_insets(), engine::Insets{});
    EXPECT_FALSE(Os::screen_size().has_value());
    EXPECT_FALSE(Os::usable_screen_area().has_value());
    EXPECT_EQ(Clipboard::get_text(), "");
    EXPECT_FALSE(Clipboard::set_text("lost"));
}

TEST(Os, DisplayFactsUnderOffscreenVideo) {
    // The test names no video driver, so SDL has to find a usable one in its environment.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    auto size = Os::screen_size();
    ASSERT_TRUE(size.has_value());
    EXPECT_GT(size->x, 0);
    EXPECT_GT(size->y, 0);
    auto area = Os::usable_screen_area();
    ASSERT_TRUE(area.has_value());
    EXPECT_LE(area->size.x, size->x);
    // An index beyond the connected displays gives no value rather than the first display's size.
    EXPECT_FALSE(Os::screen_size(99).has_value());
    EXPECT_FALSE(Os::has_touch_screen());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
