/*
 * Moves a locomotive and its wagons along a path by one shared distance a frame, so the gaps hold
 * without any car knowing another. SetPath puts the locomotive at the start, fits the number of
 * wagons to the path's length, then starts the routine that runs out, waits and runs back. Both
 * ways go through Advance, with a negative distance on the return.
 */
#include "play/bosses/vines/train_genarator.h"

#include "engine/animation/animator.h"

REGISTER_COMPONENT(SplineWalkerTrain, TrainGenarator);

namespace {

constexpr float carZ = 5;
constexpr float outSpeed = 6;
constexpr float backSpeed = 18;
constexpr float waitAtEnd = 2.5f;

}  // namespace

void SplineWalkerTrain::Describe(Fields& fields) {
    fields("parentRotate", parentRotate)("offset", offset)("facing", facing);
}

void SplineWalkerTrain::SetDist(float dist, const SpawnerPath& path) {
    spawnerPath = path;
    // A wagon set 2 behind starts at -2, so it reaches 0 just when the locomotive has covered 2.
    dstTravelled = -dist;
    node->SetPosition(path.path->GetPointAtDistance(0), carZ);
    node->SetActive(true);
}

void SplineWalkerTrain::UpdateTime(float distance) {
    const PathData* path = spawnerPath.path;
    if (!path) return;
    dstTravelled += distance;
    const Vec2 point = path->GetScreenPoint(path->GetPointAtDistance(dstTravelled), true);
    // Taken before the move, so it points from the new place back to the old. Moving straight down
    // gives 90, less the default offset of 90 leaves 0, the pose as drawn. Without movement there
    // is no direction, and the last angle stays.
    const Vec2 behind = node->Position() - point;
    if (facing && behind != Vec2{}) parentRotate->SetAngle(AngleOf(behind) - offset);
    node->SetPosition(point, carZ);
}

void TrainGenarator::Describe(Fields& fields) {
    fields("spawnerPaths", spawnerPaths)("locomotive", locomotive)("parentWagons", parentWagons);
    fields("dstLocomotive", dstLocomotive)("dstWagon", dstWagon)("animator", animator);
}

void TrainGenarator::SetPath(int index) {
    const SpawnerPath& path = spawnerPaths.at(index);
    locomotive->SetDist(0, path);
    BuildWagons(path);
    Restart(running, IERun(path.path->GetMaxLength()));
}

// With the default lengths, a path of 10 gives (10 - 1.2) / 1 = 8.8, cut to 8 wagons. Wagons of an
// earlier path are reused, and only the difference is cloned or destroyed.
void TrainGenarator::BuildWagons(const SpawnerPath& path) {
    // At least one, or there would be nothing left to copy for a longer path.
    const int count = std::max(1, int((path.path->GetMaxLength() - dstLocomotive) / dstWagon));
    if (allWagons.empty()) allWagons = {parentWagons->Child(0)->Get<SplineWalkerTrain>()};
    while (std::ssize(allWagons) < count) allWagons.push_back(Clone(allWagons[0], parentWagons));
    for (; std::ssize(allWagons) > count; allWagons.pop_back()) allWagons.back()->node->Destroy();
    for (int wagon = 0; wagon < count; ++wagon) {
        allWagons[wagon]->SetDist(dstWagon * (wagon + 1), path);
    }
}

Routine TrainGenarator::IERun(float length) {
    animator->SetTrigger("Stop");
    for (; locomotive->Travelled() < length; co_await NextFrame()) {
        Advance(outSpeed * Time::Delta());
    }
    animator->SetTrigger("Idle");
    co_await Seconds(waitAtEnd);
    animator->SetTrigger("Stop");
    for (; locomotive->Travelled() > 0; co_await NextFrame()) Advance(-backSpeed * Time::Delta());
}

void TrainGenarator::Advance(float distance) const {
    locomotive->UpdateTime(distance);
    for (const auto& wagon : allWagons) wagon->UpdateTime(distance);
}
