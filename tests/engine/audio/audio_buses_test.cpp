/*
 * Checks the conversion between decibels and linear gain, then the bus table built on it. Volumes
 * are set in decibels but combine as gains, so a bus's result is its own gain times the master's.
 * The bus test changes one table step by step, so each expectation depends on the calls before it.
 */
#include "engine/audio/audio_buses.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/decibels.h"

using engine::AudioBuses;
using engine::db_to_gain;
using engine::gain_to_db;
using engine::SILENT_DB;

TEST(Decibels, ConvertBothWaysWithSilenceAtMinusInfinity) {
    struct Case {
        float db, gain;
    };
    // Gain is 10^(dB / 20): 20 dB gives 10, and -60 dB gives 0.001. Each pair is checked in both
    // directions.
    for (auto [db, gain] : std::vector<Case>{{0.0f, 1.0f},
                                             {-6.0206f, 0.5f},
                                             {20.0f, 10.0f},
                                             {-13.8629f, 0.20270f},  // 20 ln 0.5
                                             {-60.0f, 0.001f}}) {
        EXPECT_NEAR(db_to_gain(db), gain, 1e-4f) << db;
        EXPECT_NEAR(gain_to_db(gain), db, 1e-3f) << gain;
    }
    EXPECT_EQ(db_to_gain(SILENT_DB), 0.0f);
    // NaN gives silence, so a broken volume cannot spread into the gains multiplied with it.
    EXPECT_EQ(db_to_gain(NAN), 0.0f);
    EXPECT_EQ(gain_to_db(0.0f), SILENT_DB);
    EXPECT_EQ(gain_to_db(-1.0f), SILENT_DB);
    EXPECT_EQ(db_to_gain(gain_to_db(0.0f)), 0.0f);
}

TEST(AudioBuses, GainIsBusTimesMaster) {
    AudioBuses buses;
    ASSERT_TRUE(buses.add("Music", -6.0206f));
    ASSERT_TRUE(buses.add("SFX"));
    EXPECT_FALSE(buses.add("Music")) << "a name is taken once";
    EXPECT_FALSE(buses.add(""));

    EXPECT_NEAR(buses.gain("Music"), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(buses.gain("SFX"), 1.0f);

    // Master now halves everything: Music goes from 0.5 to 0.25 and SFX from 1 to 0.5.
    ASSERT_TRUE(buses.set_volume_db("Master", -6.0206f));
    EXPECT_NEAR(buses.gain("Music"), 0.25f, 1e-4f);
    EXPECT_NEAR(buses.gain("SFX"), 0.5f, 1e-4f);
    EXPECT_NEAR(buses.gain("Master"), 0.5f, 1e-4f) << "master is not applied twice";
    EXPECT_NEAR(buses.gain("Nowhere"), 0.5f, 1e-4f) << "an unknown bus plays through master";

    ASSERT_TRUE(buses.set_volume_db("Music", SILENT_DB));
    EXPECT_EQ(buses.gain("Music"), 0.0f);
    EXPECT_EQ(buses.volume_db("Music"), SILENT_DB);
    EXPECT_NEAR(buses.gain("SFX"), 0.5f, 1e-4f);

    ASSERT_TRUE(buses.set_volume_db("Master", SILENT_DB));
    EXPECT_EQ(buses.gain("SFX"), 0.0f);

    EXPECT_FALSE(buses.set_volume_db("Nowhere", 0.0f));
    // "Master" is there without being added, and the refused names have left no entry.
    EXPECT_EQ(buses.names(), (std::vector<std::string>{"Master", "Music", "SFX"}));
}
