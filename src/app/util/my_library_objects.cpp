#include "app/util/my_library_objects.h"

#include <optional>

#include "engine/physics/collider.h"
#include "engine/render/effects/stroke.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "engine/ui/box.h"
#include "engine/ui/image.h"

namespace MyLibrary {
namespace {

/// The colour that stands for the node's: its text's first, then its sprite's, then whatever
/// else draws it in one colour.
Color* OwnColor(const Node& node) {
    if (const auto label = node.Get<Label>()) return &label->color;
    if (const auto sprite = node.Get<Sprite>()) return &sprite->color;
    if (const auto image = node.Get<Image>()) return &image->color;
    if (const auto stroke = node.Get<Stroke>()) return &stroke->color;
    return nullptr;
}

Rect DrawnBounds(Drawable& drawable) {
    if (const auto* sprite = dynamic_cast<Sprite*>(&drawable)) return sprite->WorldBounds();
    return Box::Of(*drawable.node).WorldBounds();
}

void Enclose(std::optional<Rect>& around, const Rect& area) {
    around = around ? around->Including(area.min).Including(area.max) : area;
}

}  // namespace

void FadeOpacity(Node& _target, float _alpha) {
    if (Color* color = OwnColor(_target)) color->a = _alpha;
    for (const auto& child : _target.Children()) FadeOpacity(*child, _alpha);
}

Rect GetObjectExtents(Node& parent, bool isWorldSpace) {
    std::optional<Rect> around;
    for (const auto& drawable : parent.GetAllInChildren<Drawable>()) {
        // Only what has an area of its own: sprites, and what a box holds on a canvas.
        if (dynamic_cast<Sprite*>(&*drawable) || drawable->node->Get<Box>()) {
            Enclose(around, DrawnBounds(*drawable));
        }
    }
    for (const auto& collider : parent.GetAllInChildren<Collider>()) {
        Enclose(around, collider->Bounds());
    }
    const Rect world = around.value_or(Rect{});
    if (isWorldSpace) return world;
    const Vec2 origin = parent.Position();
    return {world.min - origin, world.max - origin};
}

}  // namespace MyLibrary
