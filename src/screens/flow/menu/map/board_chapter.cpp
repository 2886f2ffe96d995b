/*
 * Lists the chapters and returns the player to the home board on the one tapped. Whenever the
 * board is activated, BoardChapter writes the star total and refreshes its rows, which look their
 * state up afresh instead of keeping it. A tap leaves the choice in HomeMap::ChapterSelect before
 * the boards are switched, while the exit button switches without touching it.
 */
#include "app/language/language_manager.h"
#include "data/balance/data_balance_play.h"
#include "data/save/data_save_play.h"
#include "engine/core/format.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "screens/flow/menu/map/chapter.h"
#include "screens/flow/menu/map/chapter_looks.h"
#include "screens/flow/menu/map/home_map.h"
#include "ui/frame/board_object.h"
#include "ui/frame/board_ui_manager.h"

using language::LanguageManager::GetText;

namespace {

using namespace DataBalancePlay;

void ReturnHome() { BoardUIManager::SwitchBoard(BoardNames::boardChapter, BoardNames::boardHome); }

/// A row of the chapter board. Its place among its siblings is its chapter.
class ItemChapter : public Component {
public:
    void Describe(Fields& fields) override {
        fields("bgImage", bgImage)("worldImage", worldImage)("bossImage", bossImage);
        fields("textChapter", textChapter)("textName", textName)("textStatus", textStatus);
        fields("textUnlock", textUnlock)("padlock", padlock)("OnClick", &ItemChapter::OnClick);
    }

    void Refresh() {
        const int chapter = node->SiblingIndex();
        // A chapter that can be unlocked but has not been yet still counts as locked here, so it
        // stays grey and keeps its padlock.
        const bool isUnlocked = Chapter::StateOf(chapter) == Chapter::State::Unlocked;
        bgImage->SetSprite(ChapterLooks::Sky(chapter));
        worldImage->SetSprite(ChapterLooks::World(chapter));
        // Stages count from 0 across all chapters and the boss is a chapter's last. With ten
        // stages to a chapter, chapter 2 gives 3 * 10 - 1 = 29.
        bossImage->SetSprite(ChapterLooks::BossPortrait((chapter + 1) * stagesPerChapter - 1));
        for (const auto& image : {bgImage, worldImage, bossImage}) {
            image->material.grey = isUnlocked ? 0 : 1;
        }
        padlock->SetActive(!isUnlocked);
        textName->SetText(ChapterLooks::Name(chapter));
        // The labels that do not apply are emptied rather than skipped, or a row would keep its
        // unlock text after the chapter opens.
        textChapter->SetText(isUnlocked ? ChapterLooks::Title(chapter) : "");
        textStatus->SetText(isUnlocked ? StatusText(chapter) : "");
        textUnlock->SetText(isUnlocked ? "" : UnlockText(chapter));
    }

private:
    static std::string StatusText(int chapter) {
        const int stars = GetChapterPlayStar(chapter);
        if (stars >= GetChapterMaxStar()) return GetText("txt_completed");
        return Format("{0}/{1}<sprite name=star_icon>", stars, GetChapterMaxStar());
    }

    static std::string UnlockText(int chapter) {
        // Only the chapter right after the last unlocked one shows how many stars it takes. If
        // chapter 2 is the last unlocked, row 3 shows the count and row 4 only says that a chapter
        // is required.
        if (chapter != DataSavePlay::ChapterUnlocked() + 1) return GetText("txt_required_chapter");
        return Format("{0}{1}/{2}<sprite name=star_icon>.", GetText("txt_required_chapter2"),
                      GetTotalPlayStar(), GetChapterUnlockStarCount(chapter));
    }

    void OnClick() {
        // Unlockable chapters pass as well, because the button that unlocks them sits on their
        // barrier in the map.
        if (Chapter::StateOf(node->SiblingIndex()) == Chapter::State::Locked) return;
        HomeMap::ChapterSelect = node->SiblingIndex();
        ReturnHome();
    }

    Ref<Image> bgImage;
    Ref<Image> worldImage;
    Ref<Image> bossImage;
    Ref<Label> textChapter;
    Ref<Label> textName;
    Ref<Label> textStatus;
    Ref<Label> textUnlock;
    Ref<Node> padlock;
};

/// The list from which the player jumps to a chapter.
class BoardChapter : public BoardObject {
public:
    void Describe(Fields& fields) override {
        fields("items", items)("textTotalStar", textTotalStar);
        fields("OnClickButtonExit", &BoardChapter::OnClickButtonExit);
    }

    void SetActive(BoardData board) override {
        BoardObject::SetActive(board);
        // The base class handles both opening and closing; the rows need filling only when the
        // board opens.
        if (!board.isActived) return;
        textTotalStar->SetText(ToText(GetTotalPlayStar(), "N0"));
        for (const auto& item : items) item->Refresh();
    }

private:
    void OnClickButtonExit() { ReturnHome(); }

    std::vector<Ref<ItemChapter>> items;
    Ref<Label> textTotalStar;
};

}  // namespace

REGISTER_COMPONENT(BoardChapter, ItemChapter);
