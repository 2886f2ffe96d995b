/*
 * Picks the next point to fly to by scoring a fixed set of short moves. `Steer` asks `Goal` for
 * the place it would like to be, has `RisksOf` add up the danger of each candidate against every
 * threat and beam seen, and takes the lowest sum of danger and distance from the goal. The last
 * target and the last choice are kept between calls and pull the next decision their way, which
 * stops the ship from wavering between near equals.
 */
#include "drive/pilot/tactics.h"

#include <limits>

#include "play/run/game_screen.h"

namespace drive {
namespace {

constexpr float horizon = 0.9f;
constexpr float shipRadius = 0.3f;
/// Passing nearer than this feels risky.
constexpr float comfort = 0.45f;
/// What a certain hit costs, in units of distance from the goal.
constexpr float hitCost = 120;
constexpr float shotSpeed = 20;
constexpr float homeY = -5.5f;
constexpr float firingRange = 4.5f;
constexpr float bossRange = 6.5f;
/// Higher up, enemies come in with no warning.
constexpr float highestY = 4;
// Keep these rising: the last one is taken for the longest move, both here and when far threats
// are skipped.
constexpr float moveLengths[] = {0.25f, 0.6f, 1.1f, 1.9f, 3.2f};
constexpr int moveDirections = 16;

Vec2 WithinReach(Vec2 point) {
    constexpr float wallGap = 0.25f;
    return {Clamp(point.x, GameScreen::Left + wallGap, GameScreen::Right - wallGap),
            Clamp(point.y, GameScreen::Bot() + 0.8f, highestY)};
}

/// A straight flight at full speed, and then a wait.
struct Move {
    Move(Vec2 from, Vec2 to) : from(from), to(to), duration(Distance(from, to) / Tactics::speed) {}
    // Standing still has a duration of 0 and returns `to` at once, so nothing is divided by zero.
    Vec2 At(float time) const { return time >= duration ? to : Lerp(from, to, time / duration); }

    Vec2 from;
    Vec2 to;
    float duration;
};

/// Of passing with that gap at that time. What is far off can still be dodged later.
float Risk(float gap, float time) {
    // A gap of half the comfort costs 0.3 * 0.25 = 0.075 at time 0. Touching adds a jump of 0.6
    // and more with depth, so an overlap of 0.1 costs 0.3 + 0.7 = 1. At 0.3 seconds all of it is
    // divided by about 3.
    if (gap >= comfort) return 0;
    const float nearness = 1 - std::max(gap, 0.f) / comfort;
    const float contact = gap < 0 ? 0.6f - gap : 0;
    return (0.3f * nearness * nearness + contact) / (1 + 22 * time * time);
}

/// When, within `duration`, something at `offset` that moves at `velocity` is nearest.
float NearestTime(Vec2 offset, Vec2 velocity, float duration) {
    const float speedSquared = velocity.SqrLength();
    // Something 3 above that falls at 6 is nearest after 18 / 36 = 0.5 seconds. What already moves
    // away is clamped to 0, and what stands still relative to the ship would divide by zero.
    return speedSquared > 0 ? Clamp(-Dot(offset, velocity) / speedSquared, 0, duration) : 0;
}

// Flight and wait each have a constant relative speed, so the nearest moment of either can be
// computed instead of sampled. A move of 1.5 flies until 0.1 seconds and then waits until the
// horizon.
float CircleRisk(const Move& move, const Threat& threat) {
    const auto riskAt = [&](float time) {
        return Risk(Distance(move.At(time), threat.At(time)) - threat.radius - shipRadius, time);
    };
    // From a moment on: where the ship is now is the same for every move.
    const float start = std::min(0.03f, move.duration);
    const Vec2 flight = (move.to - move.from).Normalized() * Tactics::speed;
    const float flying = start + NearestTime(threat.At(start) - move.At(start),
                                             threat.velocity - flight, move.duration - start);
    const float waiting = move.duration + NearestTime(threat.At(move.duration) - move.to,
                                                      threat.velocity, horizon - move.duration);
    // The worse of the two moments counts, not their sum, or one near pass could be charged twice.
    return std::max(riskAt(flying), riskAt(waiting));
}

// A shape has no simple nearest moment, so the move is sampled, more densely early on, where risk
// weighs most. Samples add up: staying close costs more than brushing past.
float BodyRisk(const Move& move, const Threat& threat, const Shape& shape) {
    float sum = 0;
    for (const float time : {0.04f, 0.09f, 0.15f, 0.24f, 0.36f, 0.5f, 0.7f}) {
        // The shape is the one of this frame. Instead of moving it along, the ship is moved back
        // by the same way.
        const Vec2 place = move.At(time) - threat.velocity * time;
        sum += Risk(Distance(place, shape.ClosestPoint(place)) - shipRadius - 0.15f, time);
    }
    return sum / 2;
}

float BeamRisk(const Move& move, const BeamSeen& beam) {
    float sum = 0;
    for (const float time : {0.04f, 0.08f, 0.13f, 0.2f, 0.3f, 0.45f}) {
        const Vec2 from = beam.from.At(time);
        const Vec2 along = beam.to.At(time) - from;
        const Vec2 place = move.At(time);
        // Here the "time" is a fraction of the beam's length. For a beam from (0, 0) to (0, 4) and
        // a ship at (1, 1) it is 4 / 16 = 0.25, so the nearest point is (0, 1).
        const Vec2 nearest = from + along * NearestTime(from - place, along, 1);
        // A beam stays, so it is as bad to be in it later as now.
        sum += Risk(Distance(place, nearest) - beam.halfWidth - shipRadius - 0.1f, time / 2);
    }
    return sum / 2;
}

bool CanMatter(const Threat& threat, Vec2 ship) {
    const float time = NearestTime(threat.place - ship, threat.velocity, horizon);
    // The nearest pass is reckoned for a ship that stays put, so the longest move and a spare unit
    // are added: a shot of radius 0.2 is dropped from 4.4 away.
    return Distance(threat.At(time), ship) < threat.radius + std::end(moveLengths)[-1] + 1;
}

std::vector<float> RisksOf(const std::vector<Move>& moves, const Sight& sight, Vec2 ship) {
    std::vector<float> risks(moves.size());
    // Adds one danger to every move, keeping the order of `moves`, by which `Steer` matches them.
    // A body's shape is thus worked out once and not per move.
    const auto add = [&](auto riskOf) {
        for (size_t index = 0; index < moves.size(); ++index) risks[index] += riskOf(moves[index]);
    };
    for (const Threat& threat : sight.threats) {
        if (!CanMatter(threat, ship)) continue;
        if (threat.body) {
            const Shape shape = threat.body->WorldShape();
            add([&](const Move& move) { return threat.weight * BodyRisk(move, threat, shape); });
        } else {
            add([&](const Move& move) { return threat.weight * CircleRisk(move, threat); });
        }
    }
    for (const BeamSeen& beam : sight.beams) {
        add([&](const Move& move) { return BeamRisk(move, beam); });
    }
    return risks;
}

/// The nearest that has come down far enough to be fetched.
const Prize* NearestPrize(const Sight& sight, Vec2 ship, Prize::Kind kind) {
    // The pointer returned leads into `sight.prizes` and holds only until the next look.
    const float highest = kind == Prize::Pickup ? -1.5f : 0.5f;
    const Prize* best = nullptr;
    for (const Prize& prize : sight.prizes) {
        if (prize.kind != kind || prize.place.y > highest) continue;
        if (!best || Distance(prize.place, ship) < Distance(best->place, ship)) best = &prize;
    }
    return best;
}

}  // namespace

const Target* Tactics::ChooseTarget(const Sight& sight, Vec2 ship) {
    const Target* best = nullptr;
    float bestCost = std::numeric_limits<float>::max();
    for (const Target& target : sight.targets) {
        if (target.place.y < GameScreen::Bot() + 2.2f) continue;  // no room to get under it
        // Those about to get away come first. A boss stays, and is best hit where it is broadest.
        const float wait = target.isBoss ? 6 - 3 * target.radius : 0.55f * target.At(1).y;
        // A lead of 2 keeps the ship on its target until another is clearly cheaper. Only the
        // address is compared, so it may outlive its owner.
        const float inSights = target.identity == lastTarget ? 2 : 0;
        const float cost = std::abs(target.place.x - ship.x) + wait - inSights;
        if (cost < bestCost) best = &target, bestCost = cost;
    }
    lastTarget = best ? best->identity : nullptr;
    return best;
}

// Kind comes before distance: a far stranded one beats a near pickup, and either beats shooting.
// Coins are fetched only when there is no target.
Vec2 Tactics::Goal(const Sight& sight, Vec2 ship) {
    for (const Prize::Kind kind : {Prize::Stranded, Prize::Pickup}) {
        if (const Prize* prize = NearestPrize(sight, ship, kind)) return prize->place;
    }
    const Target* target = ChooseTarget(sight, ship);
    if (!target) {
        const Prize* coin = NearestPrize(sight, ship, Prize::Coin);
        return coin ? coin->place : Vec2{0, homeY};
    }
    // With the target 6 above, a shot needs (6 - 1) / 20 = 0.25 seconds, and the ship lines up
    // with where the target will be by then.
    const float flightTime = std::max(0.f, target->place.y - ship.y - 1) / shotSpeed;
    const float range = target->isBoss ? bossRange : firingRange;
    // An enemy at 1 is shot from -3.5; one at 3 would give -1.5, which is held down to -2.5.
    return {target->At(flightTime + 0.05f).x, std::min(target->place.y - range, -2.5f)};
}

Vec2 Tactics::Steer(const Sight& sight, Vec2 ship) {
    const Vec2 goal = WithinReach(Goal(sight, ship));
    const float longest = std::end(moveLengths)[-1];
    // Staying, the goal itself and the last choice are added by hand, since the 16 directions
    // seldom hit them exactly.
    std::vector<Move> moves{{ship, ship},
                            {ship, MoveTowards(ship, goal, longest)},
                            {ship, MoveTowards(ship, WithinReach(lastChoice), longest)}};
    for (const float length : moveLengths) {
        for (int turn = 0; turn < moveDirections; ++turn) {
            const Vec2 step = Direction(360.f * turn / moveDirections) * length;
            moves.emplace_back(ship, WithinReach(ship + step));
        }
    }

    const std::vector<float> risks = RisksOf(moves, sight, ship);
    float bestCost = std::numeric_limits<float>::max();
    // Copied, because the loop overwrites `lastChoice` while later moves are still measured
    // against it.
    const Vec2 previous = lastChoice;
    for (size_t index = 0; index < moves.size(); ++index) {
        const Vec2 miss = moves[index].to - goal;
        // A risk of 0.01 weighs as much as 1.2 units sideways. Height counts less than half, as
        // lining up matters more for shooting.
        const float cost = hitCost * risks[index] + std::abs(miss.x) + 0.4f * std::abs(miss.y) +
                           0.08f * Distance(moves[index].to, previous);
        if (cost >= bestCost) continue;
        bestCost = cost;
        lastChoice = moves[index].to;
        // Follows the best move so far, so after the loop it speaks of the one chosen.
        isCornered = risks[index] > 0.35f;
    }
    return lastChoice;
}

}  // namespace drive
