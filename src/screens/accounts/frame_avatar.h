#pragma once

#include "engine/behaviour.h"
#include "engine/ui/image.h"

/// A player's picture in its frame, with the flag of their country.
class FrameAvatar : public Component {
public:
    /// Makes that frame the holder's only child. An id that the tables lack gives their first
    /// entry, and a region without a flag none.
    static Ref<FrameAvatar> ShowIn(const Ref<Node>& holder, int idAvatar, int idFrame,
                                   std::string_view region = {});

    void Describe(Fields& fields) override { fields("avatar", avatar)("flag", flag); }

    /// Either may be null, and is then not shown.
    void SetAvatar(const SpriteFrame* avatarSprite, const SpriteFrame* flagSprite);

private:
    Ref<Image> avatar;
    Ref<Image> flag;
};
