#pragma once

#include <memory>

#include "engine/animation/pose.h"

/// The clips of one player, bound to its nodes and handlers. Clones share the keyframes.
struct ClipSet {
    const Clip* Find(std::string_view name) const;

    std::shared_ptr<const std::vector<Clip>> clips = std::make_shared<std::vector<Clip>>();
    std::vector<Call> calls;
    Pose pose;
};

/// A map from names to clips, or the path of a file with `asset: AnimationClips` that holds one.
template <>
struct FieldTraits<ClipSet> {
    static void Read(ClipSet& set, const Data& data, const ReadContext& context);
    static void Copy(ClipSet& to, const ClipSet& from, const CloneMap& copies);
};
