/*
 * Builds a player's picture by cloning the chosen frame under a holder and putting the face and
 * the flag into the FrameAvatar found on the clone. The ids are turned into table indexes first.
 */
#include "screens/accounts/frame_avatar.h"

#include "data/data_common.h"
#include "data/save/data_save_profile.h"

REGISTER_COMPONENT(FrameAvatar);

Ref<FrameAvatar> FrameAvatar::ShowIn(const Ref<Node>& holder, int idAvatar, int idFrame,
                                     std::string_view region) {
    const auto common = DataCommon::Instance();
    const DataFrame& frame = common->dataFrames[DataSaveProfile::GetIndexDataFrame(idFrame)];
    const DataAvatar& face = common->dataAvatars[DataSaveProfile::GetIndexDataAvatar(idAvatar)];
    // Must come before the clone, which would otherwise be destroyed as well.
    holder->DestroyChildren();
    const Ref<FrameAvatar> shown = frame.frame->Clone(holder)->Get<FrameAvatar>();
    shown->SetAvatar(face.avatar, DataCommon::GetCountryFlagSprite(region));
    return shown;
}

void FrameAvatar::SetAvatar(const SpriteFrame* avatarSprite, const SpriteFrame* flagSprite) {
    avatar->SetSprite(avatarSprite);
    flag->SetSprite(flagSprite);
}
