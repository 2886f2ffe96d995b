#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

inline constexpr float pixelsPerUnit = 100;

/// The margins of a sliced sprite that keep their size while its middle stretches.
struct SliceBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    friend constexpr bool operator==(const SliceBorder&, const SliceBorder&) = default;
};

/// One baked picture (docs/art.md). Frames last as long as the process and are held as
/// `const SpriteFrame*`. Measures are field pixels, whatever scale the picture was baked at.
struct SpriteFrame {
    /// By its path below assets/art, such as "enemies/gunship"; null when there is none.
    static const SpriteFrame* Find(std::string_view path);
    /// Everything in a folder or a sheet and below it, sorted by path.
    static std::vector<const SpriteFrame*> FindAll(std::string_view folder);

    /// The last part of the path.
    std::string_view Name() const { return std::string_view(path).substr(path.rfind('/') + 1); }
    Vec2 Size() const { return bounds.Size(); }
    /// From (0, 0) at the bottom left to (1, 1) at the top right.
    Vec2 Pivot() const { return {-bounds.min.x / Size().x, -bounds.min.y / Size().y}; }
    /// `bounds` in world units.
    bool HasBorder() const { return border != SliceBorder{}; }

    std::string path;
    /// Around the pivot, y up.
    Rect bounds;
    SliceBorder border;
    Texture texture;
};

struct Data;
struct ReadContext;
template <class T>
struct FieldTraits;

/// In a template a sprite is its path.
template <>
struct FieldTraits<const SpriteFrame*> {
    static void Read(const SpriteFrame*& value, const Data& data, const ReadContext&);
};
