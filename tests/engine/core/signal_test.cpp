/*
 * Exercises how a signal's connections end: with their owner, by id, after one shot, or in the
 * middle of an emission that frees an owner or the signal itself.
 */
#include "engine/core/signal.h"

#include <gtest/gtest.h>

#include "engine/core/node.h"

using namespace engine;

TEST(Signal, ConnectionDiesWithItsOwner) {
    Signal<int> s;
    int calls = 0;
    auto owner = std::make_unique<Node>();
    s.connect(owner.get(), [&](int) { ++calls; });
    s.emit(1);
    owner.reset();
    s.emit(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(s.connection_count(), 0u);
}

TEST(Signal, OwnerFreedDuringEmissionIsNotCalled) {
    Signal<> s;
    auto victim = std::make_unique<Node>();
    bool victim_called = false;
    // Connected first, so it runs first and frees the owner of the next connection within the same
    // emission.
    s.connect_static([&] { victim.reset(); });
    s.connect(victim.get(), [&] { victim_called = true; });
    s.emit();
    EXPECT_FALSE(victim_called);
}

TEST(Signal, OneShotAndConnectionsMadeDuringEmission) {
    Signal<> s;
    int once = 0, late = 0;
    s.connect_once(nullptr, [&] { ++once; });
    s.connect_static([&] { s.connect_static([&] { ++late; }); });
    s.emit();
    EXPECT_EQ(once, 1);
    EXPECT_EQ(late, 0);  // joined during the emission: called from the next one
    s.emit();
    EXPECT_EQ(once, 1);
    EXPECT_EQ(late, 1);
}

TEST(Signal, SignalDestroyedByItsOwnCallbackStopsSafely) {
    auto s = std::make_unique<Signal<>>();
    int after = 0;
    // This destroys the signal while its own emit is still running, so emit must not touch the
    // signal's members once the callback returns, nor go on to the second connection.
    s->connect_static([&] { s.reset(); });
    s->connect_static([&] { ++after; });
    s->emit();
    EXPECT_EQ(after, 0);
}

TEST(Signal, DisconnectById) {
    Signal<int> s;
    int sum = 0;
    ConnectionId id = s.connect_static([&](int v) { sum += v; });
    s.emit(2);
    s.disconnect(id);
    s.emit(5);
    EXPECT_EQ(sum, 2);
    EXPECT_FALSE(s.is_connected(id));
}
