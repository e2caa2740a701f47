/*
 * Checks how a type's current service is chosen: the object of the latest scope still alive, or a
 * fallback made on demand when nothing is installed. Counter objects are told apart by address,
 * while the value -1 marks a fallback. Lonely declares no MakeFallback, so with nothing installed
 * it has no current service at all.
 */
#include "engine/core/Service.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Counter : engine::Service<Counter> {
    explicit Counter(int start = 0) : value(start) {}
    static std::unique_ptr<Counter> MakeFallback() {
        ++fallbacksMade;
        return std::make_unique<Counter>(-1);
    }
    int value;
    static inline int fallbacksMade = 0;
};

struct Lonely : engine::Service<Lonely> {};

TEST(Service, EachScopePutsBackWhatWasInstalledBefore) {
    Counter first(1), second(2);
    EXPECT_EQ(Counter::Installed(), nullptr);
    {
        Counter::Scope outer(first);
        {
            Counter::Scope inner(second);
            EXPECT_EQ(&Counter::Current(), &second);
        }
        EXPECT_EQ(&Counter::Current(), &first);
    }
    EXPECT_EQ(Counter::Installed(), nullptr);
    EXPECT_FALSE(Lonely::HasCurrent());
}

TEST(Service, AScopeThatEndsEarlyLeavesTheLaterOneInForce) {
    Counter first(1), second(2), third(3);
    Counter::Scope bottom(first);
    auto middle = std::make_unique<Counter::Scope>(second);
    auto top = std::make_unique<Counter::Scope>(third);
    middle.reset();
    EXPECT_EQ(&Counter::Current(), &third);
    // Once the top goes, the one below the ended scope serves again, not the ended one.
    top.reset();
    EXPECT_EQ(&Counter::Current(), &first);
}

TEST(Service, TheFallbackIsMadeOnFirstUseAndFreshAfterAnInstall) {
    // The tally is static and outlives each test, so the checks count from its value here.
    const int before = Counter::fallbacksMade;
    Counter::Current().value = 10;
    EXPECT_EQ(Counter::Current().value, 10);
    EXPECT_EQ(Counter::fallbacksMade, before + 1);
    EXPECT_EQ(Counter::Installed(), nullptr) << "the fallback is never installed";
    {
        Counter installed(5);
        Counter::Scope scope(installed);
        EXPECT_EQ(Counter::Current().value, 5);
    }
    // The 10 written above is gone: installing dropped the old fallback, so this is a new one with
    // its starting value of -1.
    EXPECT_EQ(Counter::Current().value, -1);
    EXPECT_EQ(Counter::fallbacksMade, before + 2);
}

}  // namespace
