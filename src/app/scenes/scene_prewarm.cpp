#include "app/scenes/scene_prewarm.h"

#include "app/pool/pooling_manager.h"
#include "app/scenes/scenes_manager.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_finder.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/scenes.h"

namespace ScenePrewarm {
namespace {

// While the title waits its frames must stay short; behind the cover a share is some 20 ms on a
// quiet machine.
constexpr int templatesPerTitleFrame = 6;
constexpr int64_t pixelsPerCoveredFrame = 1'500'000;
/// Some three eighths of the atlas, what is on show included. Its packing wastes room round large
/// pictures, and with more a fight's glyphs and what code picks at run time overflowed it: the
/// atlas then empties itself in the middle of play.
constexpr int64_t mostPixelsAhead = 6'000'000;

auto& expected = *new std::vector<Ref<Node>>;

void PreloadClipsOnce() {
    static bool started = false;
    if (!started) started = Audio::Preload(AudioClip::All());
}

int64_t PixelsOf(const SpriteFrame& sprite) {
    return int64_t{sprite.texture.Width()} * sprite.texture.Height();
}

std::vector<const SpriteFrame*> SpritesOfScene() {
    SpriteFinder finder;
    finder.treeOfNumber = [](int number) { return PoolingManager::TemplateOf(number).Get(); };
    for (const Ref<Node>& tree : std::exchange(expected, {})) {
        if (tree) finder.Add(*tree);
    }
    finder.Add(Scenes::Top());
    finder.AddHidden();
    return finder.Found();
}

}  // namespace

Routine IEReadAhead() {
    PreloadClipsOnce();
    while (PoolingManager::ReadAhead(templatesPerTitleFrame)) co_await NextFrame();
}

void Expect(Ref<Node> tree) {
    if (ScenesManager::IsLoading()) expected.push_back(std::move(tree));
}

Routine IEWarm() {
    PreloadClipsOnce();
    const std::vector<const SpriteFrame*> sprites = SpritesOfScene();
    int64_t placed = 0;
    for (size_t next = 0; next < sprites.size() && placed < mostPixelsAhead;) {
        for (int64_t share = 0; share < pixelsPerCoveredFrame && next < sprites.size(); ++next) {
            Renderer::Preload(sprites[next]->texture);  // nothing to do for what is in already
            share += PixelsOf(*sprites[next]);
            placed += PixelsOf(*sprites[next]);
        }
        co_await NextFrame();
    }
}

}  // namespace ScenePrewarm
