/*
 * Enrols ends in several ways, runs them all, and compares the order in which they noted their
 * names. An Enrolment withdraws its end when it is destroyed or assigned over, while a move
 * carries the end along in its old place.
 */
#include "engine/core/background.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

TEST(Background, EndRunsTheEndsStillEnrolledOnceEachTheLastEnrolledFirst) {
    std::vector<std::string> ended;
    const auto noting = [&](std::string name) { return [&, name] { ended.push_back(name); }; };

    Background::Enrol(noting("plain"));
    Background::Enrolment moved(noting("moved"));
    const Background::Enrolment kept = std::move(moved);
    {
        const Background::Enrolment gone(noting("gone"));
    }
    Background::Enrolment replaced(noting("replaced"));
    replaced = Background::Enrolment(noting("in its place"));
    // An owner that goes while the others end, as one that another's end destroys.
    auto owner = std::make_unique<Background::Enrolment>(noting("destroyed meanwhile"));
    // Enrolled last, so it runs first: it withdraws an end still waiting and adds one that runs
    // next.
    Background::Enrol([&] {
        owner.reset();
        ended.emplace_back("last");
        Background::Enrol(noting("enrolled as the last ended"));
    });

    Background::End();
    // A second call must add nothing to the list.
    Background::End();
    EXPECT_EQ(ended, (std::vector<std::string>{"last", "enrolled as the last ended", "in its place",
                                               "moved", "plain"}));
    EXPECT_TRUE(Background::HasEnded());
}
