#include "data/balance/data_balance_progress_path.h"
#include "data/data_common.h"
#include "data/save/data_save_profile.h"
#include "engine/text/label.h"
#include "screens/accounts/frame_avatar.h"

namespace {

/// The player's portrait and level in the corner of the home board.
class HomeProfile : public Component {
public:
    void Describe(Fields& fields) override { fields("holder", holder)("textLevel", textLevel); }

    void OnEnable() override { Run(IEShow()); }

private:
    // Once the board has finished showing, as it adds a node.
    Routine IEShow() {
        co_await EndOfFrame();
        const auto common = DataCommon::Instance();
        const int frame = DataSaveProfile::GetIndexDataFrame(DataSaveProfile::CurrentFrame());
        const int avatar = DataSaveProfile::GetIndexDataAvatar(DataSaveProfile::CurrentAvatar());
        holder->DestroyChildren();
        common->dataFrames[frame].frame->Clone(holder)->Get<FrameAvatar>()->SetAvatar(
            common->dataAvatars[avatar].avatar, nullptr);
        textLevel->SetText(std::to_string(DataBalanceProgressPath::Level() + 1));
    }

    Ref<Node> holder;
    Ref<Label> textLevel;
};

}  // namespace

REGISTER_COMPONENT(HomeProfile);
