#include "data/save/data_save_profile.h"
#include "screens/accounts/frame_avatar.h"
#include "screens/accounts/profile/popup_user_avatar.h"

/// Keeps the menu's profile button up to date: the chosen avatar, and a dot while a new one waits.
class ProfileFocusChecker final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("redDot", redDot)("iconImage", iconImage)("holder", holder);
    }

    void OnEnable() override { Run(IECheck()); }

private:
    Routine IECheck() {
        co_await EndOfFrame();  // once the board has finished showing, as this adds a node
        while (true) {
            redDot->SetActive(PopupUserAvatar::IsHasNew());
            RefreshAccountIconIfChanged();
            co_await RealSeconds(0.2f);
        }
    }

    void RefreshAccountIconIfChanged() {
        const std::pair chosen(DataSaveProfile::CurrentAvatar(), DataSaveProfile::CurrentFrame());
        if (std::exchange(drawn, chosen) == chosen) return;
        const auto [avatar, frame] = chosen;
        iconImage->SetActive(avatar == 0);
        holder->SetActive(avatar != 0);
        FrameAvatar::ShowIn(holder, avatar, frame);
    }

    Ref<Node> redDot;
    Ref<Node> iconImage;  // stands for avatar 0, whatever the frame
    Ref<Node> holder;
    std::optional<std::pair<int, int>> drawn;
};

REGISTER_COMPONENT(ProfileFocusChecker);
