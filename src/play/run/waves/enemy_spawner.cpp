/*
 * Turns one group of a wave file into a spawner that knows where its members start, when they come
 * and how they fly. Read picks the class by the keys present, fills its fields through Describe
 * and then finds the enemy's template. From then on the spawner is only read: Members lists who
 * comes, TimeOf and StartOf place each one, and IEFly gives the routine that moves it. A flight
 * refers to its spawner, and through it to the path, so both must outlive the flight.
 */
#include "play/run/waves/enemy_spawner.h"

#include "data/stages/data_balance_maps.h"
#include "engine/resources/resources.h"
#include "play/run/enemies/enemy_movement.h"
#include "play/run/enemies/path_data.h"
#include "play/run/game_manager.h"
#include "play/run/game_screen.h"

using Enemy::EnemyMovement;

namespace Aviarel {

namespace {

constexpr float entryMargin = 1.4f;

/// One file of "Datas/Routes": paths by name.
struct RouteBook : Asset {
    void Describe(Fields& fields) override { fields("routes", routes); }

    std::map<std::string, const PathData*> routes;
};
REGISTER_ASSET(RouteBook);

/// A route's name, or a path written in place.
const PathData* ReadPath(const Data& path, const ReadContext& context) {
    if (!path.IsScalar()) return ReadValue<const PathData*>(path, context);
    // The first file that has the name wins, so a name used in two files hides the later one.
    for (const std::string& file : Resources::List("Datas/Routes")) {
        const auto& routes = Resources::Require<RouteBook>(file).routes;
        if (routes.contains(path.Text())) return routes.at(path.Text());
    }
    path.Fail("no route is named '" + path.Text() + "'");
}

/// By its file's name alone, whichever chapter's folder it is in.
Ref<Node> ReadEnemy(const Data& name) {
    for (const std::string& file : Resources::List("PoolingObjects/Enemies")) {
        // The slash makes the whole file name count: "Bat" does not match a file that ends in
        // "/BigBat".
        if (!file.ends_with("/" + name.Text())) continue;
        if (const Ref<Node> found = Resources::Template(file)) return found;
    }
    name.Fail("no enemy is named '" + name.Text() + "'");
}

Routine IEFollowPath(EnemyMovement& movement, const PathData& path, Member member, float speed) {
    // The path is held by reference, but the member is copied, since this function has returned by
    // the time the flight runs.
    const auto track = [&path, member](float at) {
        return member.Place(path.GetPointAtDistance(at));
    };
    return movement.IEFollow(track, path.GetMaxLength(), speed);
}

/// Straight across the field from above `line`, an x.
class LineSpawner final : public EnemySpawner {
public:
    void Describe(Fields& fields) override {
        EnemySpawner::Describe(fields);
        fields("line", line)("slant", slant);
    }
    Vec2 StartOf(const Member& member) const override { return member.Place({line, EntryY()}); }
    Routine IEFly(EnemyMovement& movement, Member member) const override {
        // A direction is only mirrored. Place would add the member's offset and bend the heading.
        return movement.IELeave(member.Sided(HeadingVector(180 + slant)), speed, false);
    }

private:
    float line = 0;
    /// Degrees from straight down, towards the right.
    float slant = 0;
};

/// Along a route, and on in the way that it ends.
class PathSpawner final : public EnemySpawner {
public:
    explicit PathSpawner(const PathData& path) : path(path) {}

    Vec2 StartOf(const Member& member) const override {
        return member.Place(path.GetPointAtDistance(0));
    }
    Routine IEFly(EnemyMovement& movement, Member member) const override {
        co_await IEFollowPath(movement, path, member, speed);
        // The path's last direction, taken from its unmirrored shape and then mirrored for the
        // member, so that it flies on without a turn.
        const Vec2 onwards = path.Shape().DirectionAtDistance(path.GetMaxLength());
        co_await movement.IELeave(member.Sided(onwards), speed, false);
    }

private:
    const PathData& path;
};

/// Base of the groups that stop on the field for a while.
class StoppingSpawner : public EnemySpawner {
public:
    /// `Dive` is at the ship, and `Out` by the nearer side.
    enum class Exit { Down, Up, Out, Dive };

    void Describe(Fields& fields) override {
        EnemySpawner::Describe(fields);
        fields("stay", stay)("sway", sway)("exit", exit)("peel", peel);
    }

protected:
    Routine IEStayAndLeave(EnemyMovement& movement, Member member) const {
        // An enemy that holds its ground never leaves by itself. For others the wait grows with
        // the index: with a stay of 6 and a peel of 0.5, member 0 leaves after 6 seconds and
        // member 3 after 7.5.
        const float seconds = movement.holdsGround ? std::numeric_limits<float>::infinity()
                                                   : stay + peel * static_cast<float>(member.index);
        co_await movement.IEHover(seconds, member.Sided({sway, 0}).x);
        const float haste = exit == Exit::Dive ? diveHaste : 1;
        // The way out is worked out only now, from where the hover has left the enemy, and is not
        // changed afterwards. A dive therefore aims at where the ship is at this moment.
        co_await movement.IELeave(WayOut(movement.node->Position()), speed * haste, true);
    }

    float stay = 6;

private:
    static constexpr float diveHaste = 1.6f;

    Vec2 WayOut(Vec2 from) const {
        if (exit == Exit::Up) return {0, 1};
        if (exit == Exit::Out) return {Sign(from.x), 0};
        const Ref<Node> ship = exit == Exit::Dive ? GameManager::Player() : nullptr;
        // A dive needs the ship to be more than 1 below the enemy. With no ship, or one level with
        // it or above, the enemy goes straight down.
        if (ship && ship->Position().y < from.y - 1) return (ship->Position() - from).Normalized();
        return {0, -1};
    }

    float sway = 0;
    Exit exit = Exit::Down;
    /// Seconds between the members' leaving.
    float peel = 0;
};

/// Down to a point, where it stays. A boss simply stands there.
class PointSpawner : public StoppingSpawner {
public:
    void Describe(Fields& fields) override {
        StoppingSpawner::Describe(fields);
        fields("point", point);
    }
    Vec2 StartOf(const Member& member) const override {
        // A boss starts at its point; the others start above the field at the same x and glide
        // down.
        return member.Place(isBoss ? point : Vec2{point.x, EntryY()});
    }
    Routine IEFly(EnemyMovement& movement, Member member) const override {
        co_await movement.IEGlide(member.Place(point), speed);
        co_await IEStayAndLeave(movement, member);
    }

private:
    Vec2 point;
};

/// From stop to stop; it comes in above the first.
class WayPointSpawner final : public StoppingSpawner {
public:
    // The stay is spent at every stop, so its default is shorter than the base's 6 seconds.
    WayPointSpawner() { stay = 1.5f; }

    void Describe(Fields& fields) override {
        StoppingSpawner::Describe(fields);
        fields("way", way);
    }
    Vec2 StartOf(const Member& member) const override {
        return member.Place({way.at(0).x, EntryY()});
    }
    Routine IEFly(EnemyMovement& movement, Member member) const override {
        for (const Vec2& stop : way) {
            co_await movement.IEGlide(member.Place(stop), speed);
            // Compares addresses, not values, so a stop that has the same place as the last one
            // still gets its wait. The last stop's wait is the hover in IEStayAndLeave, which adds
            // sway and peel.
            if (&stop != &way.back()) co_await Seconds(stay);
        }
        co_await IEStayAndLeave(movement, member);
    }

private:
    std::vector<Vec2> way;
};

/// In file along a route, and from its end each to its place in the formation at a point.
class MixSpawner final : public PointSpawner {
public:
    explicit MixSpawner(const PathData& path) : path(path) {}

    Vec2 StartOf(const Member& member) const override {
        // The offset is left out here and along the route, so that all members of a side fly one
        // line. It comes in with the glide to the point.
        return member.Sided(path.GetPointAtDistance(0));
    }
    Routine IEFly(EnemyMovement& movement, Member member) const override {
        co_await IEFollowPath(movement, path, {.offset = {}, .isMirrored = member.isMirrored},
                              speed);
        co_await PointSpawner::IEFly(movement, member);
    }

private:
    // Whatever the shape, members are spaced in time by the gap; otherwise they would fly the
    // shared route on top of one another.
    bool EntersInFile() const override { return true; }

    const PathData& path;
};

std::unique_ptr<EnemySpawner> SpawnerFor(const Data& group, const ReadContext& context) {
    // The order matters: a path is looked for first, because with a point beside it the group is a
    // mix and not a plain point group. Of the rest, a point goes before a way, and a way before a
    // line.
    if (const Data* route = group.Find("path")) {
        const PathData& path = *ReadPath(*route, context);
        if (group.Find("point")) return std::make_unique<MixSpawner>(path);
        return std::make_unique<PathSpawner>(path);
    }
    if (group.Find("point")) return std::make_unique<PointSpawner>();
    if (group.Find("way")) return std::make_unique<WayPointSpawner>();
    if (group.Find("line")) return std::make_unique<LineSpawner>();
    group.Fail("a group needs a line, a path, a point or a way");
}

}  // namespace

std::unique_ptr<EnemySpawner> EnemySpawner::Read(const Data& group, const ReadContext& context) {
    auto spawner = SpawnerFor(group, context);
    // The three keys named here belong to no Describe; they are read apart, by SpawnerFor and
    // below.
    Fields::Of(*spawner).Read(group, context, {"enemy", "boss", "path"});
    spawner->isBoss = group.Find("boss");
    const Data* name = group.Find(spawner->isBoss ? "boss" : "enemy");
    if (!name) group.Fail("a group needs an enemy or a boss");
    spawner->enemy = ReadEnemy(*name);
    // TimeOf divides by the speed, so zero must not get through.
    if (spawner->speed <= 0) group.Fail("a group needs a speed above 0");
    return spawner;
}

// Derived classes call this first and then add their own keys.
void EnemySpawner::Describe(Fields& fields) {
    fields("at", at)("side", side)("every", every)("speed", speed);
    fields("count", formation.count)("shape", formation.shape)("gap", formation.gap);
    fields("columns", formation.columns);
}

std::vector<Member> EnemySpawner::Members() const {
    std::vector<Member> members;
    for (int index = 0; index < formation.count; ++index) {
        const Vec2 offset = formation.OffsetOf(index);
        // With Both, each index gives two members, one on each side, which share their index and
        // so their time. A count of 3 makes 6 members.
        if (side != Side::Right) members.push_back({index, offset, false});
        if (side != Side::Left) members.push_back({index, offset, true});
    }
    return members;
}

float EnemySpawner::TimeOf(const Member& member) const {
    // Turns the gap from a distance into a time. With a gap of 1.5, a speed of 5 and a multiple of
    // 1, members come 0.3 seconds apart, and member 3 comes 0.9 seconds after the first. A higher
    // multiple shortens the interval.
    const float flown = speed * DataBalanceMaps::GetEnemyMoveSpeedMultiple();
    const float interval = every.value_or(EntersInFile() ? formation.gap / flown : 0);
    return at + interval * static_cast<float>(member.index);
}

float EnemySpawner::EntryY() const {
    // Asking member 0 is enough: a ring starts at its lowest point, and no other shape goes below
    // zero. The start is raised by that depth, so the ring's lowest member is still out of view.
    return GameScreen::YSpawner + entryMargin - std::min(formation.OffsetOf(0).y, 0.f);
}

}  // namespace Aviarel
