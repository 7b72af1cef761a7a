/*
 * Loads zlib at run time and a library that does not exist, checking both the functions bound and
 * the lines logged.
 */
#include "engine/io/shared_library.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include "tests/engine/audio/log_lines.h"

using engine::SharedLibrary;

TEST(SharedLibrary, AnOpenLibraryGivesTheFunctionsItHasAndNamesTheOnesItLacks) {
    SharedLibrary zlib("libz.so.1");
    ASSERT_TRUE(zlib.open());
    const char* (*version)() = nullptr;
    ASSERT_TRUE(zlib.bind(version, "zlibVersion"));
    // The test is also linked with zlib, so the directly called function supplies the expected
    // text whatever version is installed.
    EXPECT_STREQ(version(), zlibVersion());

    LogLines log;
    void (*missing)() = nullptr;
    EXPECT_FALSE(zlib.bind(missing, "no_such_function"));
    EXPECT_EQ(missing, nullptr);
    EXPECT_TRUE(log.any_contains("no_such_function"));
}

TEST(SharedLibrary, AMissingLibraryIsSaidOnceAndGivesNoFunction) {
    LogLines log;
    SharedLibrary absent("libno-such-library.so.0");
    EXPECT_FALSE(absent.open());
    // The second attempt fails as well but adds no line, so callers may retry without flooding the
    // log.
    EXPECT_FALSE(absent.open());
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.any_contains("libno-such-library.so.0"));
    const char* (*version)() = nullptr;
    EXPECT_FALSE(absent.bind(version, "zlibVersion"));
}
