#pragma once

#include <string>

/// What a player wrote to us. It lies online under `root`, then version, device and moment.
struct FeedbackMessage {
    static constexpr char root[] = "/UserFeedback";

    std::string subject;  // where in the game it was written
    std::string message;
    std::string time;

    void Members(auto& members) { members("subject", subject)("message", message)("time", time); }
};
