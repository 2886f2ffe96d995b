#include "app/scenes/loading_manager.h"

namespace {

/// Lifts the cover off a scene that has nothing to get ready first.
class SceneOpener : public Component {
public:
    void Start() override { LoadingManager::OpenScene(false); }
};

}  // namespace

REGISTER_COMPONENT(SceneOpener);
