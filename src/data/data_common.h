#pragma once

#include <map>

#include "app/singleton.h"
#include "data/data_spaceship.h"
#include "data/gift.h"

class DataTalents;

struct DataAvatar {
    void Describe(Fields& fields) { fields("id", id)("avatar", avatar); }

    int id = 0;
    const SpriteFrame* avatar = nullptr;
};

struct DataFrame {
    void Describe(Fields& fields) { fields("id", id)("frame", frame); }

    int id = 0;
    /// A template with a `FrameAvatar` on its root.
    Ref<Node> frame;
};

/// The pictures of rewards, items and players that many screens share, and the rarity of rewards.
/// Every look-up answers null for what has no picture.
class DataCommon : public SingletonPersistent<DataCommon> {
public:
    void Describe(Fields& fields) override;

    /// The scene's copy of "Datas/DataCommon", or else the template's own: never one with empty
    /// tables.
    static Ref<DataCommon> Instance();
    static const DataTalents* GetDataTalents();

    /// An item's rarity in the catalogue or a talent's class; otherwise what the gift itself says.
    static int GetGiftRarity(const Gift& gift);
    /// The rarity that the gifts which are no items are shown with.
    static int GetStandardGiftRarity(const Gift& gift);
    static int GetTalentRarity(int id);

    static const SpriteFrame* GetGiftIconSprite(const Gift& gift);
    static const SpriteFrame* GetGiftBorderSprite(const Gift& gift);
    /// The icon and the card of a currency.
    static const SpriteFrame* GetGiftSprite(GiftType giftType);
    static const SpriteFrame* GetBoxSprite(GiftType giftType);
    /// By a region's two letters, in either case.
    static const SpriteFrame* GetCountryFlagSprite(std::string_view region);

    SpriteTable allBoxSprites;  // by rarity
    std::map<GiftType, const SpriteFrame*> allGiftSprites;
    const DataSpaceship* allSpriteEquipments = nullptr;
    SpriteTable allShopBoxes;       // by key id
    SpriteTable allTalents;         // by talent id
    SpriteTable allTypeSpriteStar;  // by rank / 5
    SpriteTable allRarityChar;      // by rarity
    std::vector<DataAvatar> dataAvatars;
    std::vector<DataFrame> dataFrames;
    SpriteTable allFrameSprites;  // by frame id
};
