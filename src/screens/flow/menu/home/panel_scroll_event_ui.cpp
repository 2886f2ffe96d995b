#include "data/balance/rewards/data_balance_battle_pass.h"
#include "data/save/data_save_battle_pass.h"
#include "engine/behaviour.h"
#include "screens/flow/menu/home/return_effect.h"
#include "screens/flow/menu/map/chapter.h"
#include "ui/frame/board_ui_manager.h"

namespace {

/// The home board's events, of which the battle pass is the only one. It shows while a season
/// runs or can start, and when one is over, for its board to pay what is open and end it.
class PanelScrollEventUI : public Component {
public:
    void Describe(Fields& fields) override {
        fields("battlePass", battlePass)("OnClickBattlePass",
                                         &PanelScrollEventUI::OnClickBattlePass);
    }

    void OnEnable() override {
        battlePass->SetActive(DataSaveBattlePass::IsSeasonStarted() ||
                              DataBalanceBattlePass::IsCanStartSeason());
    }

private:
    void OnClickBattlePass() {
        if (Chapter::IsUnlockingAny) return;
        ReturnEffect::RememberOpenButton();
        if (!DataSaveBattlePass::IsSeasonStarted()) {
            if (!DataBalanceBattlePass::IsCanStartSeason()) return;
            DataBalanceBattlePass::StartSeason();
        }
        BoardUIManager::SwitchBoard(BoardNames::boardHome, BoardNames::boardBattlePass);
    }

    Ref<Node> battlePass;
};

}  // namespace

REGISTER_COMPONENT(PanelScrollEventUI);
