/*
 * Fills a row with a card for each pack that can be bought and keeps its arrows in step with the
 * pager. `Stock` clears the old cards, lets the subclass add new ones through `AddCard`, and then
 * either goes to the first page or reports that nothing is left. Purchases lead back to `Stock`,
 * so the row is rebuilt and not patched. `PackSection` wraps such a shelf for the shop's list and
 * hides it while it is empty.
 */
#include "screens/shop/packs/pack_shelf.h"

#include "engine/ui/box.h"
#include "engine/ui/pager.h"
#include "screens/shop/board_shop.h"
#include "screens/shop/packs/pack_card.h"
#include "screens/shop/packs/pack_popup.h"
#include "screens/shop/packs/zone_packs.h"
#include "screens/shop/packs/zone_sale_bundle.h"
#include "ui/frame/popup_collect_gifts.h"

void PackShelf::Describe(Fields& fields) {
    fields("pager", pager)("cardTemplate", cardTemplate)("btnPrev", btnPrev)("btnNext", btnNext);
}

void PackShelf::Update() {
    // -1 for an empty shelf, which skips the scroll and hides the next arrow. If the player is on
    // page 2 of pages 0 to 2 and one goes, this becomes 1 and the pager moves back to it.
    const int last = pager->PageCount() - 1;
    if (last >= 0 && pager->Page() > last) pager->ScrollTo(last);  // its card has run out
    btnPrev->SetActive(pager->Page() > 0);
    btnNext->SetActive(pager->Page() < last);
}

void PackShelf::Stock() {
    // The exchange empties `cards` before the loop, so `AddCards` starts from an empty list.
    for (const auto& card : std::exchange(cards, {})) {
        card->SetActive(false);
        card->Destroy();
    }
    AddCards();
    if (!IsEmpty()) return pager->JumpTo(0);
    if (onSoldOut) onSoldOut();
}

bool PackShelf::IsEmpty() const { return pager->PageCount() == 0; }

Ref<Node> PackShelf::AddCard(int id) {
    const Ref<Node> card = cards.emplace_back(cardTemplate->CloneInactive(pager->Content().node));
    card->name = "Card " + std::to_string(id);  // so that a script can tap it
    // Shown before the caller runs the card's `Setup`, so a card that hides itself there, because
    // its sale is over, stays hidden.
    card->SetActive(true);
    return card;
}

/// The starter pack and the zone packs.
class ZonePackShelf : public PackShelf {
public:
    void Describe(Fields& fields) override {
        PackShelf::Describe(fields);
        fields("popupCollectGifts", popupCollectGifts);
    }

private:
    void AddCards() override {
        for (const int pack : ZonePacks::OnOffer()) {
            const Ref<ZoneSaleBundle> card = AddCard(pack)->Get<ZoneSaleBundle>();
            card->Setup(pack);
            card->onBuy = [this, card, pack] { Buy(*card, pack); };
        }
    }

    void Buy(ZoneSaleBundle& card, int pack) {
        if (!ZonePacks::Buy(pack)) return;
        // The bought card goes at once, while the row is rebuilt only by the callback given to the
        // gifts popup. That popup is display only because `ZonePacks::Buy` sees to the crediting.
        card.node->SetActive(false);
        popupCollectGifts->Setup(
            ZonePacks::GiftsOf(pack), [this] { Stock(); }, 0, /*displayOnly=*/true);
    }

    Ref<PopupCollectGifts> popupCollectGifts;
};

/// The `TimedPacks` of its card's kind.
class TimedPackShelf : public PackShelf {
public:
    void Describe(Fields& fields) override {
        PackShelf::Describe(fields);
        fields("popup", popup);
    }

private:
    void AddCards() override {
        const auto showDetails = [this](int id) { popup->Setup(id, [this](int) { Stock(); }, {}); };
        // The ids come from the popup's packs, but each card looks them up in its own, so the
        // template's card and the popup must be of the same kind. Buying on the card or in the
        // popup restocks the shelf.
        for (const int id : popup->Packs().OnSale()) {
            AddCard(id)->Get<PackCard>()->Setup(id, showDetails, [this] { Stock(); });
        }
    }

    Ref<PackPopup> popup;
};

/// A shelf in the shop's list, which is there only while it has something to sell.
class PackSection : public ShopSection {
public:
    void Describe(Fields& fields) override { fields("shelf", shelf); }

    void Setup() override {
        node->SetActive(true);
        shelf->Stock();
    }

    void Tick() override { node->SetActive(!shelf->IsEmpty()); }

private:
    Ref<PackShelf> shelf;
};

REGISTER_COMPONENT(ZonePackShelf, TimedPackShelf, PackSection);
