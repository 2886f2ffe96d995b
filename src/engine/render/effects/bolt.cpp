/*
 * Draws lightning from strikes kept as a seed and an age. `LateUpdate` ages them, drops the spent
 * ones and adds new ones; `Draw` rebuilds each from its seed through `DrawStrike`, `DrawBranch`
 * and `Jag`. The strikes share the current end points, so older ones follow the nodes too. `path`
 * and `ribbon` are scratch space that each branch overwrites.
 */
#include "engine/render/effects/bolt.h"

REGISTER_COMPONENT(Bolt);

namespace {

// Caps a branch at 256 pieces, as each generation doubles them.
constexpr int mostGenerations = 8;
/// Each halving strays this much of the one before; above a half, the bolt is rough up close.
constexpr float roughness = 0.58f;
constexpr FloatRange forkLength{0.12f, 0.3f};
constexpr FloatRange forkAngle{18, 42};
/// A glow that followed every kink would fold over itself.
constexpr size_t glowPieces = 8;

}  // namespace

void Bolt::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("from", from)("to", to)("emitting", emitting)("interval", interval);
    fields("lifetime", lifetime)("realTime", clock.realTime)("generations", generations);
    fields("chaos", chaos)("forks", forks)("width", width)("color", color);
    fields("sprite", sprite)("glowColor", glowColor)("glowIntensity", glowIntensity);
    fields("glowWidth", glowWidth);
}

void Bolt::LateUpdate() {
    for (Strike& strike : strikes) strike.age += clock.Delta();
    std::erase_if(strikes, [this](const Strike& strike) { return strike.age >= lifetime; });
    // Comes after the ageing, so a bolt that stops emitting still fades out.
    if (!emitting || !to) return;
    start = (from ? from : node)->Position();
    end = to->Position();
    // Measured from the youngest strike. At an interval of 0.05 and a lifetime of 0.11, up to
    // three overlap.
    if (strikes.empty() || strikes.back().age > interval) {
        strikes.push_back({cosmeticRandom.Range(0, INT32_MAX)});
    }
}

void Bolt::Draw(Painter& painter) {
    // The path is in world space, so the node's own transform must not apply again.
    painter.SetTransform({});
    painter.SetMaterial({.additive = true});
    for (const Strike& strike : strikes) DrawStrike(painter, strike);
}

void Bolt::DrawStrike(Painter& painter, const Strike& strike) {
    // The random numbers come from this source in the same order each time, so a strike holds its
    // shape while it fades. Drawing from any other source would make it jump from frame to frame.
    RandomSource random(strike.seed);
    const Branch trunk{start,
                       end,
                       Clamp(generations, 1, mostGenerations),
                       width.Draw(random),
                       0.7f,
                       1 - strike.age / lifetime};
    DrawBranch(painter, trunk, random);

    // A copy, because drawing a fork refills `path`. Of the 33 joints of 5 generations the first
    // 24 can bear a fork, which keeps forks away from the far end.
    const std::vector<Vec2> roots(path.begin(), path.begin() + path.size() * 3 / 4);
    for (int fork = 0; fork < forks; ++fork) {
        const Vec2 root = random.Pick(roots);
        const float turn = forkAngle.Draw(random) * (fork % 2 == 0 ? 1 : -1);
        const Vec2 tip = root + Rotated(end - start, turn) * forkLength.Draw(random);
        // Two generations fewer make a quarter of the pieces: 8 against a trunk's 32. At least one
        // is left, so a fork still has a kink.
        const int detail = std::max(trunk.generations - 2, 1);
        DrawBranch(painter, {root, tip, detail, trunk.width / 2, 0, trunk.alpha}, random);
    }
}

void Bolt::DrawBranch(Painter& painter, const Branch& branch, RandomSource& random) {
    Jag(branch, random);
    const size_t pieces = path.size() - 1;
    // `stride` must divide `pieces`, or the last joint would be missed. Both are powers of two: 32
    // pieces give the glow a stride of 4, and 4 pieces a stride of 1.
    const auto lay = [&](size_t stride, float widening, Color tint, float endAlpha) {
        ribbon.Clear();
        for (size_t joint = 0; joint <= pieces; joint += stride) {
            const float share = static_cast<float>(joint) / pieces;
            const float alpha = branch.alpha * (joint == 0 || joint == pieces ? endAlpha : 1);
            ribbon.Add(path[joint], branch.width * widening * Lerp(1, branch.taper, share),
                       tint.WithAlpha(Clamp01(tint.a * alpha)), 0.5f);
        }
        ribbon.Draw(painter, sprite);
    };
    // The glow fades in and out, or its ends would show as edges.
    lay(std::max<size_t>(pieces / glowPieces, 1), glowWidth,
        glowColor.WithAlpha(glowColor.a * glowIntensity), 0);
    lay(1, 1, color, 1);
}

/// Fills `path` by pushing the middle of each piece aside, again and again.
void Bolt::Jag(const Branch& branch, RandomSource& random) {
    const size_t pieces = size_t{1} << branch.generations;
    path.assign(pieces + 1, branch.start);
    path.back() = branch.end;
    // Square to the branch. At a length of 10 and a chaos of 0.13 it starts at 1.3, so the middle
    // strays by up to 0.754 and the next halving by up to 0.437.
    Vec2 aside = Rotated(branch.end - branch.start, 90) * chaos;
    for (size_t half = pieces / 2; half > 0; half /= 2) {
        aside *= roughness;
        // With 8 pieces this sets joint 4, then 2 and 6, then the odd ones. Both neighbours of a
        // middle are thus in place before it is worked out.
        for (size_t middle = half; middle < pieces; middle += 2 * half) {
            path[middle] =
                (path[middle - half] + path[middle + half]) / 2 + aside * random.Range(-1.f, 1.f);
        }
    }
}
