/*
 * Checks the Base64 and Gzip codecs by known results, by round trips and by input they must
 * refuse. Decoding and unpacking give an optional: a refusal is an empty optional, which differs
 * from a success that holds no bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/io/base64.h"
#include "engine/io/gzip.h"

using engine::Base64;
using engine::Bytes;
using engine::Gzip;

namespace {

Bytes bytes_of(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

}  // namespace

TEST(Base64, MatchesRfc4648Vectors) {
    struct Case {
        const char* plain;
        const char* encoded;
    };
    // Lengths 0 to 6 cover each remainder by three: one byte left over gives two characters and
    // "==", two give three characters and "=".
    for (auto [plain, encoded] : std::vector<Case>{{"", ""},
                                                   {"f", "Zg=="},
                                                   {"fo", "Zm8="},
                                                   {"foo", "Zm9v"},
                                                   {"foob", "Zm9vYg=="},
                                                   {"fooba", "Zm9vYmE="},
                                                   {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(Base64::encode(engine::as_bytes(plain)), encoded) << plain;
        EXPECT_EQ(Base64::decode(encoded), bytes_of(plain)) << encoded;
    }
    // Each byte value once, zero and those above 127 included.
    Bytes all(256);
    for (int i = 0; i < 256; ++i) all[i] = static_cast<std::uint8_t>(i);
    EXPECT_EQ(Base64::decode(Base64::encode(all)), all);
    // The bits regroup as 111110 111111 111100, or 62, 63 and 60. The first two are the characters
    // in which the URL alphabet differs.
    EXPECT_EQ(Base64::encode(Bytes{0xfb, 0xff}), "+/8=");
}

TEST(Base64, RejectsBadInput) {
    // Besides wrong padding, spaces and foreign characters, unused bits must be zero: "Zh=="
    // differs from "Zg==" only in bits that decoding would drop, and "Zm9=" has the same trouble.
    for (const char* bad : {"Zg", "Zg=", "Zm9", "Z===", "====", "Zg==Zg==", "Zm=v", "Zm9v\n",
                            " Zm9v", "Zm9-", "Zm9_", "Zh==", "Zm9=", "Zm\xc3\xa9"}) {
        EXPECT_FALSE(Base64::decode(bad).has_value()) << bad;
    }
}

TEST(Gzip, RoundTripsAsRealGzip) {
    std::string text;
    for (int i = 0; i < 2000; ++i) text += "ball " + std::to_string(i % 17) + ";";
    auto packed = Gzip::compress(engine::as_bytes(text));
    ASSERT_TRUE(packed.has_value());
    // A gzip file has at least a 10-byte header and an 8-byte trailer.
    ASSERT_GE(packed->size(), 18u);
    EXPECT_EQ((*packed)[0], 0x1f);  // gzip magic and deflate method
    EXPECT_EQ((*packed)[1], 0x8b);
    EXPECT_EQ((*packed)[2], 8);
    EXPECT_LT(packed->size(), text.size());
    EXPECT_EQ(Gzip::decompress(*packed, text.size()), bytes_of(text));

    auto empty = Gzip::compress({});
    ASSERT_TRUE(empty.has_value());
    // A limit of 0 is enough for an empty result, and that result is a success.
    EXPECT_EQ(Gzip::decompress(*empty, 0), Bytes{});
}

TEST(Gzip, RefusesOutputPastItsLimit) {
    Bytes zeros(1 << 20, 0);  // a megabyte of zeros packs into about a kilobyte
    auto packed = Gzip::compress(zeros);
    ASSERT_TRUE(packed.has_value());
    // One byte short is already refused, with no partial output; the exact size passes below.
    EXPECT_FALSE(Gzip::decompress(*packed, zeros.size() - 1).has_value());
    EXPECT_FALSE(Gzip::decompress(*packed, 1000).has_value());
    EXPECT_FALSE(Gzip::decompress(*packed, 0).has_value());
    EXPECT_EQ(Gzip::decompress(*packed, zeros.size()), zeros);
}

TEST(Gzip, RefusesDamagedStreams) {
    Bytes packed = *Gzip::compress(engine::as_bytes("the quick brown fox jumps over the lazy dog"));
    // The stream ends in a 4-byte CRC and a 4-byte length. Dropping four bytes loses the length,
    // while the byte at size - 6 lies inside the CRC.
    Bytes truncated(packed.begin(), packed.end() - 4);
    Bytes bad_crc = packed;
    bad_crc[bad_crc.size() - 6] ^= 0x55;
    Bytes trailing = packed;
    trailing.push_back(0);
    Bytes not_gzip = bytes_of("plain text, not compressed");
    for (const Bytes& bad : {truncated, bad_crc, trailing, not_gzip, Bytes{}}) {
        EXPECT_FALSE(Gzip::decompress(bad, 1 << 16).has_value()) << bad.size();
    }
}
