#include "app/scenes/scene_prewarm.h"

#include "app/pool/pooling_manager.h"
#include "app/scenes/scenes_manager.h"
#include "data/stages/data_balance_maps.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame.h"
#include "engine/resources/fields.h"
#include "engine/resources/resources.h"
#include "play/run/play_scene_test.h"
#include "play/run/waves/wave.h"

namespace {

constexpr int bossStage = 49;

class ScenePrewarmTest : public PlaySceneTest {
protected:
    ~ScenePrewarmTest() override { Renderer::Close(); }

    /// What the enemy draws itself, and the bullets its guns fire.
    static std::vector<const SpriteFrame*> SpritesOf(const Node& enemy) {
        std::vector<const SpriteFrame*> sprites;
        const auto addSprites = [&](const Node& tree) {
            for (const auto& sprite : tree.GetAllInChildren<Sprite>(Search::All)) {
                if (sprite->sprite) sprites.push_back(sprite->sprite);
            }
        };
        addSprites(enemy);
        for (const auto& component : enemy.GetAllInChildren<Component>(Search::All)) {
            const Fields fields = Fields::Of(*component);  // Find() points into it
            const Field* bullet = fields.Find("bullet");
            if (!bullet || bullet->type != &fieldTypeOf<int>) continue;
            if (const auto shot = PoolingManager::TemplateOf(*static_cast<int*>(bullet->value))) {
                addSprites(*shot);
            }
        }
        return sprites;
    }
};

TEST_F(ScenePrewarmTest, AfterAStageLoadsWhatItsWavesDrawIsAlreadyInTheAtlas) {
    Renderer::Draw();
    GameSetup::SetNewGameCampaign(bossStage, 0, 0);
    ScenesManager::LoadScene(Scene::Play);
    ASSERT_TRUE(RunUntil([] { return !ScenesManager::IsLoading(); }));

    int checked = 0;
    for (const std::string& name : DataBalanceMaps::GetListWaves(bossStage)) {
        for (const Wave::Spawn& spawn :
             Resources::Require<Wave>(WaveMeta::PathOf(name)).Schedule()) {
            for (const SpriteFrame* sprite : SpritesOf(*spawn.spawner->enemy)) {
                EXPECT_TRUE(Renderer::IsPreloaded(sprite->texture)) << name << ": " << sprite->path;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
