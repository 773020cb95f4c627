/*
 * Checks who an Event calls when its subscriber list changes, during a raise or from several
 * threads, and which values Random can return.
 */
#include <gtest/gtest.h>

#include <map>
#include <thread>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Random.h"

namespace {

TEST(Event, RaisesToSubscribersAndHandlesUnsubscribeDuringRaise) {
    rv::Event<const std::string&> ev;
    std::vector<std::string> seen;
    // Only the addresses matter, as owner keys; the values are never read.
    int a, b, c;
    ev.Subscribe(&a, [&](const std::string& s) {
        seen.push_back("a" + s);
        ev.Unsubscribe(&a);  // itself
        ev.Unsubscribe(&b);  // another, later in the list: the snapshot still calls it once
    });
    ev.Subscribe(&b, [&](const std::string& s) { seen.push_back("b" + s); });
    ev.Subscribe(&c, [&](const std::string& s) { seen.push_back("c" + s); });
    ev.Raise("1");
    ev.Raise("2");
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b1", "c1", "c2"}));
    EXPECT_EQ(ev.ListenerCount(), 1u);
}

TEST(Event, ConcurrentSubscribersAreNotLost) {
    rv::Event<> ev;
    std::atomic<int> calls{0};
    std::vector<std::thread> threads;
    // One key per subscription, sized up front so that no element moves while the threads take
    // addresses.
    std::vector<int> owners(8 * 200);
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) ev.Subscribe(&owners[t * 200 + i], [&] { ++calls; });
        });
    for (auto& th : threads) th.join();
    // Raised only after all joins, so a lost subscription shows as fewer than 8 * 200 = 1600
    // calls.
    ev.Raise();
    EXPECT_EQ(calls.load(), 1600);
}

TEST(Random, RangesKeepTheirBounds) {
    rv::Random::Seed(42);
    std::map<int, int> seen;
    // The first bound is included and the second is not, also when counting down: 3 to -3 gives 3,
    // 2, 1, 0, -1 and -2, six values.
    for (int i = 0; i < 5000; ++i) seen[rv::Random::Range(3, -3)]++;
    EXPECT_EQ(seen.begin()->first, -2);
    EXPECT_EQ(seen.rbegin()->first, 3);
    EXPECT_EQ(seen.size(), 6u);
    seen.clear();
    for (int i = 0; i < 5000; ++i) seen[rv::Random::Range(0, 4)]++;
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen.rbegin()->first, 3);
    // An empty range returns its bound.
    EXPECT_EQ(rv::Random::Range(5, 5), 5);
    // Started at the wrong ends so that the draws themselves set both.
    float lo = 1, hi = 0;
    for (int i = 0; i < 100000; ++i) {
        float f = rv::Random::Range(0.0f, 1.0f);
        lo = std::min(lo, f);
        hi = std::max(hi, f);
    }
    EXPECT_GE(lo, 0.0f);
    EXPECT_LE(hi, 1.0f);
    EXPECT_GT(hi, 0.999f);
}

TEST(Random, SameSeedSameSequence) {
    rv::Random::Seed(7);
    int a = rv::Random::Range(0, 1000000);
    rv::Random::Seed(7);
    EXPECT_EQ(rv::Random::Range(0, 1000000), a);
}

}  // namespace
