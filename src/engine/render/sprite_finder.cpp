/*
 * Gathers the sprites that a tree of nodes can lead to, by reading the described fields of its
 * components. Sprites are taken directly, while nodes, and numbers that `treeOfNumber` turns into
 * nodes, are searched in turn. Trees out of view in the top scene wait in `hidden` until
 * `AddHidden` searches them, so what shows comes first in `found`. Nodes and sprites already met
 * are skipped.
 */
#include "engine/render/sprite_finder.h"

#include <algorithm>
#include <utility>

#include "engine/render/sprite_frame.h"
#include "engine/resources/fields.h"
#include "engine/scene/scenes.h"

namespace {

int64_t Area(const SpriteFrame& sprite) {
    // Widened before multiplying, as 65536 x 65536 would overflow an int.
    return int64_t{sprite.texture.Width()} * sprite.texture.Height();
}

}  // namespace

void SpriteFinder::Add(const Node& tree) {
    // Comes before the node is marked as searched, or `AddHidden` would skip it later. Trees
    // outside the top scene are searched at once, shown or not.
    if (!searchingHidden && tree.IsInside(Scenes::Top()) &&
        (!tree.IsShown() || (isOutOfSight && isOutOfSight(tree)))) {
        // Only a pointer is kept, so the node must live until `AddHidden` has run.
        hidden.push_back(&tree);
        return;
    }
    // Marked before its fields are followed, so nodes that refer to each other do not recurse
    // forever.
    if (!searched.insert(&tree).second) return;
    for (const Ref<Component>& component : tree.Components()) {
        const Fields fields = Fields::Of(*component);  // List() refers into it
        for (const Field& field : fields.List()) {
            const FieldType* type = field.type;
            if (type == &fieldTypeOf<const SpriteFrame*>) {
                Add(*static_cast<const SpriteFrame* const*>(field.value));
            } else if (type == &fieldTypeOf<std::vector<const SpriteFrame*>>) {
                for (const SpriteFrame* sprite :
                     *static_cast<const std::vector<const SpriteFrame*>*>(field.value)) {
                    Add(sprite);
                }
            } else if (type == &fieldTypeOf<Ref<Node>>) {
                AddNode(static_cast<const Ref<Node>*>(field.value)->Get());
            } else if (type == &fieldTypeOf<std::vector<Ref<Node>>>) {
                for (const Ref<Node>& node :
                     *static_cast<const std::vector<Ref<Node>>*>(field.value)) {
                    AddNode(node.Get());
                }
            } else if (type == &fieldTypeOf<int>) {
                // Any int field is offered, whatever it counts, so `treeOfNumber` has to return
                // null for numbers that stand for no tree.
                AddNumber(*static_cast<const int*>(field.value));
            } else if (type == &fieldTypeOf<std::vector<int>>) {
                for (const int number : *static_cast<const std::vector<int>*>(field.value)) {
                    AddNumber(number);
                }
            }
        }
    }
    // Each child is tested for itself, so a hidden one under a shown parent is still put off.
    for (const Ref<Node>& child : tree.Children()) AddNode(child.Get());
}

void SpriteFinder::AddWhole(const Node& tree) {
    const bool wasSearchingHidden = std::exchange(searchingHidden, true);
    Add(tree);
    // Puts back the earlier value rather than false, so a call made during a hidden search does
    // not end it.
    searchingHidden = wasSearchingHidden;
}

void SpriteFinder::AddHidden() {
    const size_t shownCount = found.size();
    searchingHidden = true;
    for (size_t next = 0; next < hidden.size(); ++next) Add(*hidden[next]);
    hidden.clear();
    searchingHidden = false;
    // Sorts just the sprites added here, smallest texture first. Those found before keep their
    // order and place.
    std::sort(found.begin() + static_cast<std::ptrdiff_t>(shownCount), found.end(),
              [](const SpriteFrame* a, const SpriteFrame* b) { return Area(*a) < Area(*b); });
}

void SpriteFinder::Add(const SpriteFrame* sprite) {
    if (sprite && known.insert(sprite).second) found.push_back(sprite);
}

void SpriteFinder::AddNumber(int number) {
    if (treeOfNumber) AddNode(treeOfNumber(number));
}

void SpriteFinder::AddNode(const Node* node) {
    if (node) Add(*node);
}
