#include "screens/accounts/frame_avatar.h"

REGISTER_COMPONENT(FrameAvatar);

void FrameAvatar::SetAvatar(const SpriteFrame* avatarSprite, const SpriteFrame* flagSprite) {
    avatar->SetSprite(avatarSprite);
    flag->SetSprite(flagSprite);
}
