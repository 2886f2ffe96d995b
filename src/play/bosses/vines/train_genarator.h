#pragma once

#include "play/run/enemies/path_data.h"

class Animator;

/// One car of a train, drawn nose down. It keeps a fixed way behind the locomotive.
class SplineWalkerTrain final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows it at the start of the path, where it waits until the train has covered `dist`.
    void SetDist(float dist, const SpawnerPath& path);
    /// The train has moved on by that distance, or back.
    void UpdateTime(float distance);
    /// Along the path; below 0 while it waits.
    float Travelled() const { return dstTravelled; }

private:
    /// The part that turns to face its way.
    Ref<Node> parentRotate;
    float offset = 90;
    bool facing = true;

    SpawnerPath spawnerPath;
    float dstTravelled = 0;
};

/// A head that draws a line of wagons out along a path, waits at its end, and snaps back.
class TrainGenarator final : public Component {
public:
    void Describe(Fields& fields) override;

    int NumberPaths() const { return static_cast<int>(spawnerPaths.size()); }
    /// Starts afresh on that path, whatever it was doing.
    void SetPath(int index);

private:
    void BuildWagons(const SpawnerPath& path);
    Routine IERun(float length);
    void Advance(float distance) const;

    std::vector<SpawnerPath> spawnerPaths;
    Ref<SplineWalkerTrain> locomotive;
    /// Its first child is the wagon that the others are copied from.
    Ref<Node> parentWagons;
    /// The length of path kept free for the locomotive, and that between two cars.
    float dstLocomotive = 1.2f;
    float dstWagon = 1;
    /// Plays "Stop" under way and "Idle" at the end of the path.
    Ref<Animator> animator;

    std::vector<Ref<SplineWalkerTrain>> allWagons;
    RoutineHandle running;
};
