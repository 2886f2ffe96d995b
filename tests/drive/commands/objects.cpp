/*
 * Lets scripts reach into the scene: call a handler by name, bring in objects from the pool or
 * from templates, and read back where things are. Nodes are looked up by path among those shown,
 * and a request that finds nothing fails with a message.
 */
#include "app/pool/pooling_manager.h"
#include "drive/driver.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"

namespace {

/// To a thousandth of a unit, so that scripts can compare it with the numbers they meant.
double Rounded(float value) { return std::round(static_cast<double>(value) * 1000) / 1000; }

// Lists a parent before its children and leaves out the node it starts from. A hidden node takes
// everything below it out of the list.
void ListTree(const Node& node, drive::Json& paths) {
    for (const auto& child : node.Children()) {
        if (!child->IsShown()) continue;
        paths.push_back(drive::PathOf(*child));
        ListTree(*child, paths);
    }
}

}  // namespace

DRIVER_COMMAND(call) {
    // Static because the argument keeps its address, which must stay valid if a handler holds on
    // to it.
    static const std::string source = "call";
    const Data argument = Data{.file = &source}.WithText(command.Has(2) ? command.Text(2) : "");
    for (const auto& component : drive::FindShown(command.Text(0))->Components()) {
        if (const auto handler = Handler::Find(*component, command.Text(1))) {
            // The first component with such a handler takes the call, and later ones are not
            // asked.
            return handler->prepare(argument)(*component);
        }
    }
    drive::Fail(command.Text(0) + " has no handler " + command.Text(1));
}

DRIVER_COMMAND(spawn) {
    const Vec2 place{command.Float(1), command.Float(2)};
    if (!PoolingManager::Show(command.Int(0), place)) drive::Fail("the pool has no such object");
}

DRIVER_COMMAND(resources) { Resources::AddFolder(command.Text(0)); }

DRIVER_COMMAND(add) {
    const Ref<Node> original = Resources::Template(command.Text(0));
    if (!original) drive::Fail("there is no usable template " + command.Text(0));
    original->Clone(command.Has(1) ? drive::FindShown(command.Text(1)) : nullptr);
}

DRIVER_COMMAND(place) {
    const Ref<Node> node = drive::FindShown(command.Text(0));
    const Vec2 position = node->Position();
    command.answer["x"] = Rounded(position.x);
    command.answer["y"] = Rounded(position.y);
    command.answer["z"] = Rounded(node->Z());
    command.answer["angle"] = Rounded(node->Angle());
    command.answer["scale"] = {Rounded(node->LocalScale().x), Rounded(node->LocalScale().y)};
    // A node without a sprite gets neither size nor order in the answer.
    if (const auto sprite = node->Get<Sprite>()) {
        command.answer["size"] = {Rounded(sprite->Size().x), Rounded(sprite->Size().y)};
        command.answer["order"] = sprite->order;
    }
}

DRIVER_COMMAND(tree) {
    // The array is stored in the answer first and filled there through the reference.
    ListTree(command.Has(0) ? *drive::FindShown(command.Text(0)) : Scenes::Top(),
             command.answer["paths"] = drive::Json::array());
}
