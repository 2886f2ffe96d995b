#include "data/save/saved.h"
#include "ui/frame/board_ui_manager.h"

namespace {

constexpr char boardGiftPremium[] = "Board Gift Premium";
constexpr Saved<bool> ClaimGiftPremium{"ClaimGiftPremium", false};

/// A gift to claim. It only notes the claim: no gift is on offer yet, and no button leads here.
class BoardGiftPremium final : public BoardObject {
public:
    void Describe(Fields& fields) override {
        fields("btnClaim", btnClaim)("textClaimed", textClaimed);
        fields("OnClickClaim", &BoardGiftPremium::OnClickClaim);
        fields("OnClickButtonExit", &BoardGiftPremium::OnClickButtonExit);
    }

    void OnEnable() override { Refresh(); }

private:
    void Refresh() {
        btnClaim->SetActive(!ClaimGiftPremium());
        textClaimed->SetActive(ClaimGiftPremium());
    }

    void OnClickClaim() {
        ClaimGiftPremium.Set(true);
        Refresh();
    }

    void OnClickButtonExit() { BoardUIManager::CloseBoard(boardGiftPremium); }

    Ref<Node> btnClaim;
    Ref<Node> textClaimed;
};

}  // namespace

REGISTER_COMPONENT(BoardGiftPremium);
