#pragma once

#include <optional>

#include "data/gift.h"
#include "engine/behaviour.h"
#include "play/run/game_setup.h"

class GiftBox;

/// What winning a challenge at its saved level pays.
struct ChallengeGifts {
    static ChallengeGifts For(int challenge, const GameChallengeSetup::Missions& chosen,
                              const GameChallengeSetup::Missions& doneBefore);

    Gift base;
    /// The base again for each mission that is done for the first time.
    std::optional<Gift> bonus;
    /// For finishing the level's last mission.
    std::optional<Gift> clear;
};

/// The missions of the challenge's current level that are saved as done.
GameChallengeSetup::Missions CompletedMissions(int challenge);

/// The three cards of `ChallengeGifts`.
class ChallengeGiftsView : public Component {
public:
    void Describe(Fields& fields) override;
    void Show(const ChallengeGifts& gifts);

private:
    std::array<Ref<GiftBox>, 3> allGiftBoxes;
    /// The plus before the bonus.
    Ref<Node> addObject;
};
