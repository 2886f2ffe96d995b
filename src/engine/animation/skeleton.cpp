/*
 * Binds a figure to a node on first need and plays its animations one after another. Whatever
 * needs the rig goes through `Figure` first, which finds or clones it, attaches the listeners and
 * starts the stored animation. `Play` and `Update` both end in `Switch`; the rig's end signal
 * makes the queue due, and `Update` then counts down its front entry.
 */
#include "engine/animation/skeleton.h"

#include "engine/core/log.h"
#include "engine/render/sprite.h"

REGISTER_COMPONENT(Rig, Skeleton, SkeletonView);

namespace {

// Through the local places, so that it holds while a board is scaled to nothing.
void Enclose(std::optional<Rect>& bounds, const Node& part, const Affine& toSkeleton) {
    for (const auto& sprite : part.GetAll<Sprite>()) {
        if (!sprite->sprite || !sprite->IsEnabled()) continue;
        const Rect own = toSkeleton.Bounds(sprite->Bounds());
        const Rect known = bounds.value_or(own);
        bounds = {{std::min(known.min.x, own.min.x), std::min(known.min.y, own.min.y)},
                  {std::max(known.max.x, own.max.x), std::max(known.max.y, own.max.y)}};
    }
    // An inactive child drops out with all below it, while the node that the walk starts from is
    // not tested, so a hidden skeleton can still be measured.
    for (const auto& child : part.Children()) {
        if (child->IsActive()) Enclose(bounds, *child, toSkeleton * child->ToParent());
    }
}

}  // namespace

bool Rig::Play(std::string_view name, bool loop) {
    const Clip* found = Clips().Find(name);
    if (found) Begin(*found, loop ? Clip::endless : 1);
    return found;
}

void Skeleton::Describe(Fields& fields) {
    fields("data", data)("animation", animation)("loop", loop)("realTime", realTime);
    fields("color", color);
}

void Skeleton::OnLoaded() {
    if (data && !data->Get<Rig>()) throw std::invalid_argument(data->name + " has no Rig");
    const Ref<Rig> figure = (data ? data : node)->GetInChildren<Rig>(Search::All);
    if (figure && !animation.empty() && !figure->HasClip(animation)) {
        throw std::invalid_argument("there is no animation '" + animation + "'");
    }
}

const Ref<Rig>& Skeleton::Figure() {
    // The flag goes up before the search, so a call that comes back here while binding does not
    // bind twice. A search that found nothing is not repeated either, until `SetData` lowers the
    // flag.
    if (std::exchange(isBound, true)) return rig;
    rig = PresentRig();
    if (!rig && data) {
        rig = Clone(data->Get<Rig>(), node);
        rig->node->SetSiblingIndex(0);
        rig->node->SetLocalPosition(data->LocalPosition() * FigureScale());
        rig->node->SetLocalScale(data->LocalScale() * FigureScale());
    }
    if (!rig) return rig;
    rig->clock.realTime |= realTime;
    // The listeners go on before the first `Play`, so that they miss nothing it may raise.
    rig->onEnded.Add(this, &Skeleton::OnEnded);
    rig->onEvent.Add(this, [this](const std::string& name) { onEvent(name); });
    rig->Play(animation, loop);
    return rig;
}

// A clone of a live skeleton brings its copy of `data` along.
Ref<Rig> Skeleton::PresentRig() const {
    const Ref<Node> holder = data ? node->Find(data->name) : node;
    return holder ? holder->GetInChildren<Rig>(Search::All) : Ref<Rig>();
}

void Skeleton::SetData(const Ref<Node>& rigTemplate) {
    // The old figure is sought by the old template's name, so this comes before `data` changes. It
    // must be gone at once, or `Figure` could take it for the new one when both templates share a
    // name.
    if (const Ref<Rig> old = PresentRig()) {
        if (old->node == node) throw std::logic_error("a skeleton that is its own rig keeps it");
        old->node->DestroyNow();
    }
    data = rigTemplate;
    animation.clear();
    queue.clear();
    isBound = false;
    Figure();
}

void Skeleton::Play(const std::string& name, bool looping) {
    queue.clear();
    Switch(name, looping);
}

void Skeleton::Queue(const std::string& name, bool looping, float delay) {
    // Only the first entry settles this: behind a running clip it waits for `OnEnded`, otherwise
    // its delay starts with the next `Update`.
    if (queue.empty()) isQueueDue = !Figure() || !rig->IsPlaying();
    queue.push_back({name, looping, delay});
}

void Skeleton::Update() {
    if (queue.empty() || !isQueueDue || !Figure()) return;
    // A delay of 0.5 with frames of 0.2 leaves 0.3, 0.1, then -0.1, and plays in the third frame.
    queue.front().delay -= rig->clock.Delta();
    if (queue.front().delay > 0) return;
    const Queued next = queue.front();
    queue.pop_front();
    Switch(next.name, next.looping);
}

void Skeleton::Switch(const std::string& name, bool looping) {
    // A failed switch leaves the due flag as it was, so after a queued name that does not exist
    // the next entry starts counting.
    if (!Figure() || !rig->Play(name, looping)) {
        return Log::Warning("{} has no animation '{}'", node->Path(), name);
    }
    animation = name;
    loop = looping;
    isQueueDue = false;
}

void Skeleton::OnEnded(const std::string& name) {
    // Set before the signal, so that a listener calling `Play` can lower it again through
    // `Switch`.
    isQueueDue = true;
    onComplete(name);
}

bool Skeleton::HasAnimation(std::string_view name) { return Figure() && rig->HasClip(name); }

float Skeleton::Duration(std::string_view name) { return Figure() ? rig->Duration(name) : 0; }

Rect Skeleton::Bounds() {
    std::optional<Rect> bounds;
    if (Figure()) Enclose(bounds, *node, {});
    return bounds.value_or(Rect{});
}
