#include "app/pool/pooling_manager.h"
#include "drive/driver.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"

namespace {

void ListTree(const Node& node, drive::Json& paths) {
    for (const auto& child : node.Children()) {
        if (!child->IsShown()) continue;
        paths.push_back(drive::PathOf(*child));
        ListTree(*child, paths);
    }
}

}  // namespace

DRIVER_COMMAND(call) {
    static const std::string source = "call";
    const Data argument = Data{.file = &source}.WithText(command.Has(2) ? command.Text(2) : "");
    for (const auto& component : drive::FindShown(command.Text(0))->Components()) {
        if (const auto handler = Handler::Find(*component, command.Text(1))) {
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

DRIVER_COMMAND(tree) {
    ListTree(command.Has(0) ? *drive::FindShown(command.Text(0)) : Scenes::Top(),
             command.answer["paths"] = drive::Json::array());
}
