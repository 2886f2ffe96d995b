#include "app/scenes/scene_prewarm.h"

#include "app/language/language_manager.h"
#include "app/pool/pooling_manager.h"
#include "app/scenes/scenes_manager.h"
#include "app/startup.h"
#include "data/data_common.h"
#include "data/item_catalogue.h"
#include "data/save/data_save_equipments.h"
#include "data/stages/data_balance_maps.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame.h"
#include "engine/resources/fields.h"
#include "engine/resources/resources.h"
#include "engine/text/draw_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "play/run/play_scene_test.h"
#include "play/run/waves/wave.h"
#include "ui/frame/board_names.h"
#include "ui/frame/board_ui_manager.h"

namespace {

constexpr int bossStage = 49;
/// Some seconds of the menu.
constexpr int idleFrames = 600;

class ScenePrewarmTest : public PlaySceneTest {
protected:
    ~ScenePrewarmTest() override { Renderer::Close(); }

    /// Glyphs that the drawing of those frames had to draw itself.
    static int64_t GlyphsDrawnInDrawnFrames(int count) {
        const int64_t before = GlyphsDrawnOnShow();
        for (int frame = 0; frame < count; ++frame) Game::RunFrame(Renderer::Draw);
        return GlyphsDrawnOnShow() - before;
    }

    static void LoadTheMenuAndWait() {
        Renderer::Draw();
        ScenesManager::LoadScene(Scene::Menu);
        ASSERT_TRUE(RunUntil([] { return !ScenesManager::IsLoading(); }));
        GlyphsDrawnInDrawnFrames(idleFrames);
    }

    static void Tap(const Ref<Node>& board, std::string_view path) {
        const std::vector<Ref<Node>> found = board->FindAllEndingIn(path);
        ASSERT_FALSE(found.empty()) << path;
        found[0]->Get<Button>()->Click();
        GlyphsDrawnInDrawnFrames(1);
    }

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

    // The revive board shows the squadrons' fuselages, which code picks.
    const auto squadron = DataSaveEquipments::GetSquadrons()[0];
    ASSERT_TRUE(squadron);
    const Gift fuselage = ItemCatalogue::UnlockGift(squadron->idFuselage);
    EXPECT_TRUE(Renderer::IsPreloaded(DataCommon::GetGiftIconSprite(fuselage)->texture));
    EXPECT_TRUE(Renderer::IsPreloaded(DataCommon::GetGiftBorderSprite(fuselage)->texture));
}

TEST_F(ScenePrewarmTest, WhileTheMenuWaitsOnThePlayerItDrawsTheGlyphsOfItsBoards) {
    LoadTheMenuAndWait();
    // Their labels, the popups they hold, and the figures that code writes into them.
    for (const char* board :
         {BoardNames::boardSettings, BoardNames::boardQuest, BoardNames::boardTalents}) {
        BoardUIManager::OpenBoard(board);
        EXPECT_EQ(GlyphsDrawnInDrawnFrames(1), 0) << board;
        BoardUIManager::CloseAll();
    }
}

TEST_F(ScenePrewarmTest, ALanguageChosenInThePickerHasItsGlyphsDrawnBehindTheCoverAndAhead) {
    // Japanese fills the glyph pages as far as drawing ahead may; Thai must find room of its own.
    language::LanguageManager::SetLanguage(language::Language::Japanese);
    LoadTheMenuAndWait();
    const Ref<Node> settings = BoardUIManager::OpenBoard(BoardNames::boardSettings)->node;
    Tap(settings, "Language");
    Tap(settings, "ไทย");
    Tap(settings, "Languages/Window/Body/Ok");
    ASSERT_TRUE(RunUntil([] { return ScenesManager::IsLoading(); }));
    ASSERT_TRUE(RunUntil([] { return !ScenesManager::IsLoading(); }));
    EXPECT_EQ(language::LanguageManager::GetLanguage(), language::Language::Thai);
    EXPECT_EQ(GlyphsDrawnInDrawnFrames(Time::framesPerSecond), 0);

    GlyphsDrawnInDrawnFrames(idleFrames);
    BoardUIManager::OpenBoard(BoardNames::boardSettings);
    EXPECT_EQ(GlyphsDrawnInDrawnFrames(1), 0);
}

TEST_F(ScenePrewarmTest, WhileTheMenuWaitsOnThePlayerWhatItsBoardsDrawGoesIn) {
    Renderer::Draw();
    ScenesManager::LoadScene(Scene::Menu);
    ASSERT_TRUE(RunUntil([] { return !ScenesManager::IsLoading(); }));
    RunFrames(idleFrames);

    // The chapter board whole, with every chapter's art; of the inventory, the gear that code
    // picks by number. The atlas has no room for every picture of every board.
    const std::pair<const char*, std::string_view> cases[] = {
        {BoardNames::boardChapter, ""}, {BoardNames::boardInventory, "gear/"}};
    for (const auto& [board, folder] : cases) {
        const Ref<BoardObject> opened = BoardUIManager::OpenBoard(board);
        RunFrames(1);
        int checked = 0;
        for (const Ref<Image>& image : opened->node->GetAllInChildren<Image>()) {
            const SpriteFrame* sprite = image->GetSprite();
            if (!sprite || !sprite->path.starts_with(folder)) continue;
            EXPECT_TRUE(Renderer::IsPreloaded(sprite->texture)) << board << ": " << sprite->path;
            ++checked;
        }
        EXPECT_GE(checked, 10) << board;
        BoardUIManager::CloseAll();
    }
}

}  // namespace
