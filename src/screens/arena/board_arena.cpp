/*
 * Shows the arena and slides its shop open or shut by one number, `openness`, which runs from 0
 * for shut to 1 for open. Enabling, the shop button and the exit button all go through
 * SetShopActive, which either jumps to the end value or starts a routine that eases towards it.
 * Both ways end in SetOpenness, which alone turns the number into height, position and visibility.
 */
#include "engine/ui/box.h"
#include "screens/arena/arena_shop.h"
#include "screens/arena/arena_summary.h"
#include "ui/frame/board_object.h"

/// The arena's league view, and the medal shop that slides up over it.
class BoardArena : public BoardObject {
public:
    void Describe(Fields& fields) override {
        fields("arenaSummary", arenaSummary)("arenaShop", arenaShop);
        fields("shop", shop)("timer", timer)("top", top)("bot", bot);
        fields("btnPlay", btnPlay)("btnShop", btnShop);
        fields("OnClickShop", &BoardArena::OnClickShop);
        fields("OnClickButtonExit", &BoardArena::OnClickButtonExit);
    }

    void OnEnable() override { SetShopActive(false, true); }

    void SetActive(BoardData board) override {
        BoardObject::SetActive(board);
        if (board.isActived) arenaSummary->StartCheckArena();
    }

private:
    void OnClickShop() { SetShopActive(!isOpenShop, false); }

    // `isOpenShop` changes as soon as the slide starts, so a second press quits the arena even
    // while the shop is still closing.
    void OnClickButtonExit() {
        isOpenShop ? SetShopActive(false, false) : Arena::ArenaSummary::Quit();
    }

    void SetShopActive(bool isShow, bool immediately) {
        isOpenShop = isShow;
        btnPlay->SetActive(!isShow);
        btnShop->SetActive(!isShow);
        if (immediately) return SetOpenness(isShow);
        Restart(openShop, IEActiveShop(isShow));
        if (isShow) arenaShop->Setup();
    }

    // Starts from the present `openness`, so a tap in mid-slide turns back from there without a
    // jump. Each frame covers a share of what is left: at 60 frames a second 15 / 60 = 0.25, which
    // gives 0, 0.25, 0.44 and so on.
    Routine IEActiveShop(float target) {
        constexpr float easePerSecond = 15;
        constexpr float closeEnough = 0.0005f;
        while (std::abs(openness - target) > closeEnough) {
            SetOpenness(Lerp(openness, target, easePerSecond * Time::realDelta));
            co_await NextFrame();
        }
        // Closing has to end on exactly 0, since a remainder of 0.0004 would still keep the shop
        // and the strip active.
        SetOpenness(target);
    }

    void SetOpenness(float value) {
        openness = value;
        shop->node->SetActive(openness > 0);
        // With the default margins and a board 1920 high, the open shop is 1920 - 250 - 180 = 1490
        // high, and 745 at half openness.
        shop->SetHeight(openness * (Box::Of(*node).Size().y - top - bot));
        timer->node->SetActive(openness > 0);
        timer->node->SetLocalPosition({0, (openness - 1) * timer->Size().y});
    }

    Ref<Arena::ArenaSummary> arenaSummary;
    Ref<ArenaShop> arenaShop;
    Ref<Box> shop;
    /// The strip below the shop, which rises from the screen's edge.
    Ref<Box> timer;
    /// What the open shop leaves free above and below.
    float top = 250;
    float bot = 180;
    Ref<Node> btnPlay;
    Ref<Node> btnShop;

    bool isOpenShop = false;
    float openness = 0;
    RoutineHandle openShop;
};

REGISTER_COMPONENT(BoardArena);
