#include "screens/flow/menu/home_manager.h"

#include <numeric>
#include <utility>

#include "app/audio/audio_manager.h"
#include "app/boot_timeline.h"
#include "app/language/language_manager.h"
#include "app/scenes/loading_manager.h"
#include "app/scenes/scene_prewarm.h"
#include "data/balance/data_balance_play.h"
#include "data/balance/rewards/data_balance_progress_path.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_play.h"
#include "data/save/data_save_progress_path.h"
#include "engine/core/random.h"
#include "engine/render/sprite_finder.h"
#include "engine/render/sprite_frame.h"
#include "engine/resources/resources.h"
#include "engine/text/label.h"
#include "play/run/game_main_threads.h"
#include "play/run/game_setup.h"
#include "play/run/game_timer.h"
#include "play/run/trial_stat_override.h"
#include "screens/equipment/equipment_route.h"
#include "screens/flow/instruction_manager.h"
#include "screens/flow/menu/map/chapter_looks.h"
#include "screens/flow/menu/trial_return.h"
#include "services/analytics/game_analyser.h"
#include "ui/frame/board_ui_manager.h"
#include "ui/frame/intruction_object.h"

namespace {

using namespace BoardNames;

bool IsBrandNewPlayer() {
    return DataSaveProgressPath::XP() < DataBalanceProgressPath::GetNodeXP(1) &&
           DataSavePlay::StageTarget() == 0 && !InstructionManager::IgroneInstruction();
}

/// What every board extends.
constexpr char boardBase[] = "UI/Controls/Board";
/// What the menu's buttons may open, the most visited first. The arena's come last: it is shut; the
/// home board, on show, for what it shows later. A run places its own boards as it loads.
constexpr const char* boardsOfTheMenu[] = {
    boardEquipment,      boardSpaceship,  boardShop,       boardChapter,    boardStage,
    boardInventory,      boardQuest,      boardDailyLogin, boardBattlePass, boardEvents,
    boardTalents,        boardChallenges, boardProfile,    boardSettings,   boardProgressPath,
    boardOfflineRewards, boardTournament, boardArena,      boardHome};
/// Pictures that the boards' code picks by a number or a word, which no template names: rich
/// text's inline sprites, gift frames and flags, challenge missions, treasure packs, login
/// rewards, supply icons, the pilots' portraits, and the gear that the equipment board's ship
/// wears, with the effects it draws. The ships' icons and skills are picked by number too.
constexpr const char* pickedByTheBoards[] = {"inline",
                                             "common",
                                             "challenges/missions",
                                             "shop/treasures",
                                             "rewards/login",
                                             "items/icons",
                                             "equipment/pilots",
                                             "cannons",
                                             "guns",
                                             "drones",
                                             "fx"};

/// Words that the boards' code writes as they open, which no template holds, by the keys of their
/// texts, with the label of the board that shows them: what costs a board's first frame most in
/// the scripts of many letters, names above all.
struct WordsOfABoard {
    const char* board;
    const char* label;  // the end of its path
    const char* keys;   // what they start with
};
constexpr WordsOfABoard wordsPickedByTheBoards[] = {
    {boardChapter, "Chapter 1/Name", "txt_chapter_name_"},
    {boardChapter, "Chapter 1/Need", "txt_required_chapter"},
    {boardChapter, "TopBar/Title", "txt_chapter"},
    {boardStage, "Scene/Name/Text", "txt_chapter_name_"},
    {boardChallenges, "Missions/Emp/Name", "txt_challenge_mission_name_"},
    {boardChallenges, "Rescue/Title", "txt_challenge_name_"},
    {boardChallenges, "Body/Time", "txt_reset_after"},
    {boardSpaceship, "Sheet/Skill/Words", "txt_spaceship_skill_"},
    {boardSpaceship, "Showcase/Title", "txt_fuselage_name_"},
    {boardEquipment, "Fuselage/Filled/Name", "txt_fuselage_name_"},
    {boardEquipment, "Talk/Bubble/Words", "txt_instruction_talk_"},
    {boardProgressPath, "Node/Plate/Texts/Name", "txt_equipment_name_"},
    {boardQuest, "Content/Quest/Name", "txt_daily_quest_"},
    {boardDailyLogin, "Body/Info", "txt_daily_login_info"},
    {boardOfflineRewards, "Store/Time", "txt_offline_time"},
    {boardOfflineRewards, "Store/Limit", "txt_max_offline_time"},
    {boardTournament, "Challenges/Hint", "txt_challenges_tip"},
    {boardTournament, "Arena/Hint", "txt_unlock_at_stage"},
    {boardHome, "NewItem/Stage/Ribbon/Text", "txt_now_available"},
    {boardHome, "NewItem/Stage/Legend/Title", "txt_equipment_name_"},
};

Ref<Node> BoardTemplate(const char* name) {
    return Resources::Template(std::string(BoardUIManager::boardsFolder) + name);
}

/// The boards whose labels the menu shows later, with the popups they hold.
std::vector<Ref<Node>> BoardsOfTheMenu() {
    std::vector<Ref<Node>> boards;
    for (const char* name : boardsOfTheMenu) boards.push_back(BoardTemplate(name));
    return boards;
}

/// The boards' labels, and what code will write into them, in the language of the moment.
std::vector<ScenePrewarm::TextOfATemplate> TextOfTheMenu() {
    std::vector<ScenePrewarm::TextOfATemplate> text;
    for (const char* name : boardsOfTheMenu) {
        ScenePrewarm::TextOfATemplate& board = text.emplace_back(BoardTemplate(name));
        for (const auto& [ofBoard, label, keys] : wordsPickedByTheBoards) {
            if (std::string_view(ofBoard) != name) continue;
            const std::vector<Ref<Node>> found = board.tree->FindAllEndingIn(label);
            if (found.empty()) continue;  // a board that shows none
            board.words.push_back(
                {found[0]->Get<Label>(), language::LanguageManager::GetTextsStartingWith(keys)});
        }
    }
    return text;
}

/// What the menu's boards will draw, to go in while the player looks at the home board: first
/// what every board draws and the icons of the gear and the ships, which the equipment and
/// inventory boards pick by number, and what else the boards' code picks; then each chapter's
/// sky, world and boss, which the chapter board lists and the map swipes through, the player's
/// own chapter and those nearest it first; then what the boards' templates name, and the icons
/// that code picks for the kinds of things.
std::vector<const SpriteFrame*> DrawnLaterInTheMenu() {
    SpriteFinder finder;
    finder.Add(*Resources::Template(boardBase));
    for (const SpriteFrame* icon : SpriteFrame::FindAll("gear")) finder.Add(icon);
    for (const SpriteFrame* ship : SpriteFrame::FindAll("ships")) {
        if (ship->Name().starts_with("icon-") || ship->Name().starts_with("skill-"))
            finder.Add(ship);
    }
    for (const char* folder : pickedByTheBoards) {
        for (const SpriteFrame* sprite : SpriteFrame::FindAll(folder)) finder.Add(sprite);
    }
    std::array<int, DataBalancePlay::NumberChapter> chapters{};
    std::iota(chapters.begin(), chapters.end(), 0);
    const int own = DataSavePlay::StageTarget() / DataBalancePlay::stagesPerChapter;
    std::ranges::sort(chapters, {},
                      [own](int chapter) { return std::pair(std::abs(chapter - own), chapter); });
    for (const int chapter : chapters) {
        finder.Add(ChapterLooks::Sky(chapter));
        finder.Add(ChapterLooks::World(chapter));
        finder.Add(
            ChapterLooks::BossPortrait((chapter + 1) * DataBalancePlay::stagesPerChapter - 1));
    }
    for (const Ref<Node>& board : BoardsOfTheMenu()) finder.Add(*board);
    for (const SpriteFrame* icon : SpriteFrame::FindAll("icons")) finder.Add(icon);
    return finder.Found();
}

}  // namespace

void HomeManager::Wake() {
    TrialStatOverride::Clear();
    DataBalanceProgressPath::MigrateReorderedEquipmentNodes();
    DataSaveEquipments::MigrateFreeMainGuns();

    redirectingToPlay = IsBrandNewPlayer();
    if (redirectingToPlay) return ScenesManager::LoadScene(Scene::Play);
    DataSaveEquipments::Datas();
}

void HomeManager::Start() {
    if (redirectingToPlay || ScenesManager::HasPendingLoad()) return;
    GameTimer::RawTimeScale = 1;
    Time::SetScale(1);
    GameMainThreads::Instance();
    GameAnalyser::Initialize();
    LoadingManager::CloseScene(true);
    IntructionObject::Hide();
    BoardUIManager::CloseAll();

    OpenFirstBoards();
    GameTrialSetup::IdTrial = noItem;
    Run(IEReveal());
    ScenePrewarm::ExpectWhileIdle(DrawnLaterInTheMenu());
    ScenePrewarm::ExpectTextWhileIdle(TextOfTheMenu());
    Run(ScenePrewarm::IEWarmWhileIdle());
}

void HomeManager::OpenFirstBoards() {
    if (TrialReturn::HasReturn()) {
        TrialReturn::ReopenBoards();
    } else if (GameTrialSetup::IdTrial != noItem) {
        EquipmentRoute::IdGo = GameTrialSetup::IdTrial;
        BoardUIManager::OpenBoard(BoardNames::boardEquipment);
    } else {
        BoardUIManager::OpenBoard(std::exchange(BoardDefault, BoardNames::boardHome));
        if (!BoardAdditive.empty()) BoardUIManager::OpenBoard(std::exchange(BoardAdditive, {}));
    }
}

Routine HomeManager::IEReveal() {
    co_await EndOfFrame();
    BootTimeline::Step("3b_menu");
    LoadingManager::OpenScene(false);
    Oru::AudioManager::PlayMusic(cosmeticRandom.Range(0, 2) == 0 ? AllClipName::Bgm_Home1
                                                                 : AllClipName::Bgm_Home2);
}

void LeaveForScene(Scene scene) {
    BoardUIManager::CloseAll();
    LoadingManager::CloseScene(false, [scene] { ScenesManager::LoadScene(scene); });
}

REGISTER_COMPONENT(HomeManager);
