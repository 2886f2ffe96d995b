/*
 * Runs the shop's board: each showing sets up the sections, starts their shared tick and glides
 * the list to a requested tab. Sections reach the board through Shop() to take rubies and to show
 * what was bought. A single routine handle stands for the glide, so a new request, a touch or the
 * wheel ends the one under way.
 */
#include "screens/shop/board_shop.h"

#include "app/events.h"
#include "data/save/data_save_resources.h"
#include "engine/ui/box.h"
#include "engine/ui/scroll_view.h"
#include "screens/shop/popup_not_enough_resources.h"
#include "ui/frame/board_ui_manager.h"
#include "ui/frame/popup_collect_gifts.h"

REGISTER_COMPONENT(BoardShop);

namespace {

constexpr float tickSeconds = 0.2f;
/// The share of the remaining way that the list glides in a second.
constexpr float glideRate = 5;
constexpr float arrivedWithin = 0.5f;
// How far below the top of the list a header comes to rest.
constexpr float headerRest = 160;
constexpr float saleHeaderRest = 250;

}  // namespace

BoardShop& ShopSection::Shop() const { return *node->GetInParents<BoardShop>(); }

void BoardShop::Describe(Fields& fields) {
    fields("scrollRect", scrollRect)("allPosHeaders", allPosHeaders);
    fields("popupCollectGifts", popupCollectGifts)("popupNoRuby", popupNoRuby);
    fields("OnClickButtonExit", &BoardShop::OnClickButtonExit)("ScrollTo", &BoardShop::ScrollTo);
}

void BoardShop::Wake() {
    sections = node->GetAllInChildren<ShopSection>(Search::All);
    // The glide sets the offset in each frame, so it would pull against the player's finger if it
    // went on.
    scrollRect->touched.Set(this, [this] { autoScroll.Stop(); });
    scrollRect->scrolled.Set(this, [this] { autoScroll.Stop(); });  // by the wheel
    popupNoRuby->onGo = [this] {
        ScrollTo(ShopTab::Ruby);
        popupNoRuby->node->SetActive(false);
    };
}

void BoardShop::SetActive(BoardData board) {
    BoardObject::SetActive(board);
    if (!board.isActived) return;
    for (const auto& section : sections) section->Setup();
    // Setup has to come first, because IETimer ticks the sections before its first wait. Restart
    // keeps a second showing from adding a second timer.
    Restart(timer, IETimer());
    // The requested tab serves one showing: the exchange leaves None behind for the next.
    ScrollTo(std::exchange(defaultTab, ShopTab::None));
}

bool BoardShop::Pay(int rubies) {
    // A price of zero or less counts as paid, without touching the balance or posting an update.
    if (rubies <= 0) return true;
    if (DataSaveResources::Ruby() < rubies) {
        popupNoRuby->Show();
        return false;
    }
    DataSaveResources::Ruby.Add(-rubies);
    Events::Post(EventID::GRUpdate);
    return true;
}

void BoardShop::ShowBought(const Gift& gift) {
    popupCollectGifts->Setup(gift, {}, 0, /*displayOnly=*/true);
}

void BoardShop::ScrollTo(ShopTab tab) {
    autoScroll.Stop();
    // A tab without a header in the map leaves the list where it is.
    if (allPosHeaders.contains(tab)) autoScroll = Run(IEFocusScrollRect(tab));
}

Routine BoardShop::IEFocusScrollRect(ShopTab tab) {
    // The sections have just been set up when the board opens, so the header is measured after the
    // frame's end and a settled layout.
    co_await EndOfFrame();
    scrollRect->Stop();
    Box& content = scrollRect->Content();
    content.Settle();
    const float depth =
        content.Bounds().max.y - allPosHeaders.at(tab)->BoundsIn(*content.node).Center().y;
    const float rest = tab == ShopTab::Sale ? saleHeaderRest : headerRest;
    for (;;) {
        // Worked out anew in each frame, as the range can change while sections tick. A header
        // 1000 deep aims at 840, or 750 for the sale; one 100 deep would give -60 and is held at
        // 0.
        const float target = Clamp(depth - rest, 0, scrollRect->Range());
        if (std::abs(target - scrollRect->Offset()) < arrivedWithin) break;
        // Covers a share of what is left, so a 0.02 s frame moves 10 of the remaining 100. Such
        // steps keep shrinking, which is why the loop ends within half a unit instead of on
        // equality.
        scrollRect->SetOffset(Lerp(scrollRect->Offset(), target, glideRate * Time::realDelta));
        co_await NextFrame();
    }
}

Routine BoardShop::IETimer() {
    for (;;) {
        for (const auto& section : sections) section->Tick();
        co_await RealSeconds(tickSeconds);
    }
}

void BoardShop::OnClickButtonExit() {
    BoardUIManager::SwitchBoard(BoardNames::boardShop,
                                std::exchange(backBoard, BoardNames::boardHome));
}
