#include "app/scenes/scene_prewarm.h"

#include <set>

#include "app/language/language_manager.h"
#include "app/pool/pooling_manager.h"
#include "app/scenes/scenes_manager.h"
#include "app/startup.h"
#include "data/data_common.h"
#include "data/item_catalogue.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_play.h"
#include "data/stages/data_balance_maps.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame.h"
#include "engine/resources/fields.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "engine/text/draw_text.h"
#include "engine/text/fonts.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "play/run/play_scene_test.h"
#include "play/run/waves/wave.h"
#include "ui/frame/board_ui_manager.h"

namespace {

constexpr int bossStage = 49;
/// Some seconds of the menu.
constexpr int idleFrames = 600;
/// Of a board as it opens, or a stage as its cover lifts.
constexpr int drawnFrames = 3;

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

    /// A player who has just reached the cannon's node of the progress path: the menu's load,
    /// and the popup of the new item that the run along the path will show.
    static Ref<Node> LoadTheMenuWithANewItemToShow() {
        DataSavePlay::StageTarget.Set(1);
        Renderer::Draw();
        ScenesManager::LoadScene(Scene::Menu);
        EXPECT_TRUE(RunUntil([] { return !ScenesManager::IsLoading(); }));
        return BoardUIManager::GetBoard(BoardNames::boardHome)
            ->node->FindAllEndingIn("XPRun/NewItem")
            .at(0);
    }

    static void Tap(const Ref<Node>& board, std::string_view path) {
        const std::vector<Ref<Node>> found = board->FindAllEndingIn(path);
        ASSERT_FALSE(found.empty()) << path;
        found[0]->Get<Button>()->Click();
        GlyphsDrawnInDrawnFrames(1);
    }

    /// Draws a frame, its text left out, and answers what its pictures copied into the atlas.
    /// Glyphs have their own pre-warm, and their own benchmark.
    static int64_t PixelsPlacedByPictures() {
        for (const Ref<Label>& label : Scenes::Top().GetAllInChildren<Label>(Search::All)) {
            label->SetEnabled(false);
        }
        Renderer::Draw();
        return Renderer::PlacedPixels();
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

TEST_F(ScenePrewarmTest, AfterAStageLoadsNothingItShowsIsCopiedIntoTheAtlas) {
    Renderer::Draw();
    GameSetup::SetNewGameCampaign(bossStage, 0, 0);
    ScenesManager::LoadScene(Scene::Play);
    ASSERT_TRUE(RunUntil([] { return !ScenesManager::IsLoading(); }));
    for (int frame = 0; frame < drawnFrames; ++frame) {
        EXPECT_EQ(PixelsPlacedByPictures(), 0) << "frame " << frame << " after the load";
        RunFrames(1);
    }

    // What the waves' enemies and their bullets draw, shown at once as they will be later.
    std::set<const SpriteFrame*> sprites;
    for (const std::string& name : DataBalanceMaps::GetListWaves(bossStage)) {
        for (const Wave::Spawn& spawn :
             Resources::Require<Wave>(WaveMeta::PathOf(name)).Schedule()) {
            for (const SpriteFrame* sprite : SpritesOf(*spawn.spawner->enemy)) {
                sprites.insert(sprite);
            }
        }
    }
    EXPECT_GT(sprites.size(), 10u);
    // The revive board shows the squadrons' fuselages, which code picks.
    const auto squadron = DataSaveEquipments::GetSquadrons()[0];
    ASSERT_TRUE(squadron);
    const Gift fuselage = ItemCatalogue::UnlockGift(squadron->idFuselage);
    sprites.insert(DataCommon::GetGiftIconSprite(fuselage));
    sprites.insert(DataCommon::GetGiftBorderSprite(fuselage));
    for (const SpriteFrame* sprite : sprites) {
        Node::Create(sprite->path)->Add<Sprite>()->sprite = sprite;
    }
    EXPECT_EQ(PixelsPlacedByPictures(), 0);
}

// The map's pages of other chapters, out of sight, would take the load's share of what it shows.
TEST_F(ScenePrewarmTest, AfterTheMenuLoadsNothingItShowsIsCopiedIntoTheAtlas) {
    Renderer::Draw();
    ScenesManager::LoadScene(Scene::Menu);
    ASSERT_TRUE(RunUntil([] { return !ScenesManager::IsLoading(); }));
    for (int frame = 0; frame < drawnFrames; ++frame) {
        EXPECT_EQ(PixelsPlacedByPictures(), 0) << "frame " << frame << " after the load";
        RunFrames(1);
    }
}

// The overlay is hidden as the load ends, and the cards of the items it hands out have pictures
// that code picks as each node is reached.
TEST_F(ScenePrewarmTest, TheRunAlongTheProgressPathAfterTheMenuLoadsFindsItsTextAndPicturesIn) {
    const Ref<Node> newItem = LoadTheMenuWithANewItemToShow();
    EXPECT_EQ(GlyphsDrawnInDrawnFrames(1), 0) << "the text of the run's overlay";
    int shownFrames = 0;
    for (int frame = 0; frame < idleFrames && shownFrames < drawnFrames; ++frame) {
        RunFrames(1);
        shownFrames += newItem->IsShown();
        EXPECT_EQ(PixelsPlacedByPictures(), 0) << "frame " << frame << " after the load";
    }
    EXPECT_EQ(shownFrames, drawnFrames) << "the new item's popup never showed";
}

// In a script of many letters, each letter of the description that the new item's popup types
// would be new to the frame that shows it.
TEST_F(ScenePrewarmTest, TheWordsOfTheNewItemThatTheRunShowsAreDrawnByTheLoad) {
    language::LanguageManager::SetLanguage(language::Language::Japanese);
    const Ref<Node> newItem = LoadTheMenuWithANewItemToShow();
    const Ref<Label> description =
        newItem->FindAllEndingIn("Description/Words").at(0)->Get<Label>();
    ASSERT_TRUE(RunUntil([&] { return newItem->IsShown(); }));
    int64_t glyphs = 0;
    int frames = 0;
    for (; frames < idleFrames && description->visibleCharacters >= 0; ++frames) {
        glyphs += GlyphsDrawnInDrawnFrames(1);
    }
    EXPECT_GT(frames, drawnFrames) << "its typing";
    EXPECT_EQ(glyphs, 0);
}

TEST_F(ScenePrewarmTest, WhileTheMenuWaitsOnThePlayerItDrawsTheGlyphsOfItsBoards) {
    LoadTheMenuAndWait();
    // Their labels, the popups they hold, and the figures that code writes into them; and the
    // pages they are on are in the atlas already.
    for (const char* board :
         {BoardNames::boardSettings, BoardNames::boardQuest, BoardNames::boardTalents}) {
        BoardUIManager::OpenBoard(board);
        EXPECT_EQ(GlyphsDrawnInDrawnFrames(1), 0) << board;
        EXPECT_EQ(Renderer::PlacedPixels(), 0) << board;
        BoardUIManager::CloseAll();
    }
}

TEST_F(ScenePrewarmTest, TheNamesThatABoardsCodeWritesAreDrawnAheadToo) {
    // In a script of many letters each name brings new ones.
    language::LanguageManager::SetLanguage(language::Language::Japanese);
    LoadTheMenuAndWait();
    BoardUIManager::OpenBoard(BoardNames::boardChapter);
    EXPECT_EQ(GlyphsDrawnInDrawnFrames(1), 0) << "the chapters' names";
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

// A returning player who goes on at once gives the title its shortest stay.
TEST_F(ScenePrewarmTest, TheTitleReadsAheadWhatTheMenusLoadWouldReadButItsLongestBoards) {
    Game::Start();
    ASSERT_TRUE(RunUntil(ScenesManager::IsLoading));
    EXPECT_FALSE(Fonts::OpenNextScript()) << "a script's faces left for the menu's first use";
    const int readBeforeTheLoad = Resources::TemplatesRead();
    ASSERT_TRUE(RunUntil([] { return !ScenesManager::IsLoading(); }));
    EXPECT_EQ(Scenes::Current(), "Menu");
    const auto longerThanATitleFrameBuilds =
        std::ranges::count_if(Resources::List("UI"), [](const std::string& path) {
            return Resources::WrittenSize(path) > ScenePrewarm::writtenPerTitleFrame;
        });
    EXPECT_GT(longerThanATitleFrameBuilds, 0);
    EXPECT_LE(Resources::TemplatesRead() - readBeforeTheLoad, longerThanATitleFrameBuilds);
}

TEST_F(ScenePrewarmTest, WhileTheMenuWaitsOnThePlayerWhatItsBoardsDrawGoesIn) {
    Renderer::Draw();
    ScenesManager::LoadScene(Scene::Menu);
    ASSERT_TRUE(RunUntil([] { return !ScenesManager::IsLoading(); }));
    RunFrames(idleFrames);

    // Each board as the player first opens it, its first frames drawn.
    std::string copied;
    int opened = 0;
    for (const std::string& path : Resources::List("UI/Boards")) {
        const std::string name = path.substr(path.rfind('/') + 1);
        if (!BoardUIManager::OpenBoard(name)) continue;
        ++opened;
        int64_t placed = 0;
        for (int frame = 0; frame < drawnFrames; ++frame) {
            RunFrames(1);
            placed += PixelsPlacedByPictures();
        }
        if (placed > 0) copied += fmt::format(" {} ({} pixels)", name, placed);
        BoardUIManager::CloseAll();
        RunFrames(1);
    }
    EXPECT_GE(opened, 15);
    EXPECT_EQ(copied, "");
}

}  // namespace
