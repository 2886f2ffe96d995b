#pragma once

#include <functional>
#include <unordered_set>
#include <vector>

class Node;
struct SpriteFrame;

/// Finds what trees of nodes can draw: the sprites that their components' fields name, and those
/// in the templates that the fields name. A template is searched whole, since code may show any
/// part of it; the hidden parts of the scene wait for `AddHidden`, since many are never shown.
/// What code chooses at run time escapes it.
class SpriteFinder {
public:
    /// A tree that a whole number in a field may stand for, such as a pool's id; null for none.
    std::function<const Node*(int number)> treeOfNumber;
    /// Whether a shown part of the scene lies where it will not be seen for a while, so that it
    /// waits for `AddHidden` with the hidden parts; null for none.
    std::function<bool(const Node&)> isOutOfSight;

    /// Each tree is searched once.
    void Add(const Node& tree);
    /// A tree that code is about to show, its hidden parts too.
    void AddWhole(const Node& tree);
    /// A sprite that no tree names, such as one that code picks.
    void Add(const SpriteFrame* sprite);
    /// Then the hidden parts of the scene that `Add` met. What they add comes after what was found
    /// before, the smallest first: most of them for the room they take, since the largest are
    /// backdrops that few runs show.
    void AddHidden();
    /// Each once, in the order found.
    const std::vector<const SpriteFrame*>& Found() const { return found; }

private:
    void AddNumber(int number);
    void AddNode(const Node* node);

    std::unordered_set<const Node*> searched;
    std::vector<const Node*> hidden;
    bool searchingHidden = false;
    std::unordered_set<const SpriteFrame*> known;
    std::vector<const SpriteFrame*> found;
};
