/*
 * Names nodes by their path and finds shown nodes by the end of one. FindAllShown compares
 * numbered paths with what PathOf writes, so both must number namesakes alike.
 */
#include <regex>

#include <fmt/format.h>

#include "drive/driver.h"
#include "engine/scene/scenes.h"

namespace drive {

std::string PathOf(const Node& node) {
    const Ref<Node> parent = node.Parent();
    int namesakes = 0;
    int place = 0;
    for (const auto& sibling : (parent ? *parent : Scenes::Top()).Children()) {
        // Taken before the node itself is counted, so it is the number of shown namesakes ahead:
        // the third `Card` becomes `Card[2]`.
        if (&*sibling == &node) place = namesakes;
        namesakes += sibling->IsShown() && sibling->name == node.name;
    }
    const std::string name = namesakes > 1 ? fmt::format("{}[{}]", node.name, place) : node.name;
    return parent ? PathOf(*parent) + '/' + name : name;
}

std::vector<Ref<Node>> FindAllShown(const std::string& path) {
    static const std::regex number(R"(\[\d+\])");
    // The tree is searched by bare names: `Card[1]/Icon` is looked up as `Card/Icon`, then only
    // nodes whose full path ends as written are kept.
    const std::string plain = std::regex_replace(path, number, "");
    auto found = Scenes::Top().FindAllEndingIn(plain);
    std::erase_if(found, [&](const Ref<Node>& node) {
        return !node->IsShown() || (plain != path && !PathOf(*node).ends_with(path));
    });
    return found;
}

Ref<Node> FindShown(const std::string& path) {
    const auto found = FindAllShown(path);
    if (found.empty()) Fail("nothing shown is named '" + path + "'");
    if (found.size() > 1)
        Fail(path + " could be " + PathOf(*found[0]) + " or " + PathOf(*found[1]));
    return found.front();
}

}  // namespace drive
