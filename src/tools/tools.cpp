/*
 * Resolves a tool's template and scene up front, so that a wrong name throws before anything is
 * switched on, then leaves a listener that clones the template at each arrival in that scene.
 */
#include "tools/tools.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/render/overlay.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"

void Tools::Install(const std::string& name) {
    // "Probe@Game" gives "Tools/Probe" and the scene "Game"; without an @, `at` is npos and substr
    // takes the whole name.
    const size_t at = name.find('@');
    const std::string path = "Tools/" + name.substr(0, at);
    const Ref<Node> tool = Resources::Template(path);
    if (!tool) {
        std::string problem = "There is no " + path + ". These exist:";
        for (const std::string& known : Resources::List("Tools")) problem += "\n  " + known;
        throw std::runtime_error(problem);
    }
    const std::string scene = at == std::string::npos ? tool->tag : name.substr(at + 1);
    if (!Resources::Exists("Scenes/" + scene)) {
        throw std::runtime_error("There is no scene named '" + scene + "' for " + path);
    }

    Overlay::SetGizmos(true);
    Scenes::Arriving().Add(nullptr, [tool, scene](const std::string& arriving) {
        if (arriving != scene) return;
        Log::SetFilter(LogLevel::Info);
        tool->Clone();
    });
}
