/*
 * Checks the look-ups that turn gifts, countries and profile ids into sprites, borders and
 * indexes. Sprites are compared by path, with a missing one written as "none", so a null result is
 * an ordinary expected value. The look-ups are tried both before and after a DataCommon node is
 * placed in the scene.
 */
#include "data/data_common.h"

#include "data/blueprint_icon.h"
#include "data/save/data_save_profile.h"
#include "screens/accounts/frame_avatar.h"
#include "support/scene_test.h"

using DataCommonTest = SceneTest;

namespace {

std::string PathOf(const SpriteFrame* sprite) { return sprite ? sprite->path : "none"; }

}  // namespace

TEST_F(DataCommonTest, GiftsHaveIconsAndBorders) {
    using enum GiftType;
    // The border does not depend on finding an icon: key 9 has no picture and still gets the
    // ui/frame_ss border.
    const struct {
        GiftType type;
        int id;
        const char* icon;
        const char* border;
    } cases[] = {
        {Gold, 0, "icons/gold", "ui/frame_b"},
        {Overdrive, 0, "common/gifts/overdrive", "ui/frame_a"},
        {Key, 1, "icons/key2", "ui/frame_b"},
        {Key, 9, "none", "ui/frame_ss"},
        {Talent, 77, "none", "ui/frame_a"},
        {GeneralBlueprint, 2000, "common/gifts/general-cannon", "ui/frame_ss"},
        {Frame, 10, "common/frames/n10", "ui/frame_c"},
        {Equipment, 1999, "none", "ui/frame_c"},
    };
    for (const auto& [type, id, icon, border] : cases) {
        const Gift gift{.type = type, .id = id};
        EXPECT_EQ(PathOf(DataCommon::GetGiftIconSprite(gift)), icon);
        EXPECT_EQ(PathOf(DataCommon::GetGiftBorderSprite(gift)), border) << icon;
    }
    EXPECT_EQ(DataCommon::GetGiftRarity({.type = BlueprintEquipment, .id = 1003}), 4);
}

TEST_F(DataCommonTest, LookUpsWorkWithAndWithoutACopyInTheScene) {
    EXPECT_EQ(PathOf(BlueprintIcon::GetSpriteById(2005)), "icons/blueprint_ss");
    // From here on Instance() must be the copy in the scene, not whatever served the look-up
    // above.
    const Ref<Node> placed = Spawn("Datas/DataCommon");
    EXPECT_EQ(DataCommon::Instance()->node, placed);
    EXPECT_EQ(PathOf(BlueprintIcon::GetSpriteById(-5)), "common/gifts/general-gun");
    EXPECT_EQ(PathOf(DataCommon::GetCountryFlagSprite("VN")), "common/flags/vn");
    EXPECT_EQ(PathOf(DataCommon::GetCountryFlagSprite("")), "none");
    EXPECT_EQ(DataSaveProfile::GetIndexDataAvatar(4), 4);
    // An avatar id without data falls back to index 0, so the result can be used on the list
    // directly.
    EXPECT_EQ(DataSaveProfile::GetIndexDataAvatar(6), 0);
    // Frame ids are not positions in dataFrames and have to be converted first.
    const DataFrame& gilded =
        DataCommon::Instance()->dataFrames[DataSaveProfile::GetIndexDataFrame(10)];
    EXPECT_TRUE(gilded.frame->Clone()->Get<FrameAvatar>());
}
