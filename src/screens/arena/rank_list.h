#pragma once

#include <array>

#include "data/data_spaceship.h"
#include "engine/behaviour.h"
#include "screens/arena/arena_records.h"

class Image;
class Label;
class ScrollView;

namespace Arena {

/// One player's row of a ranking.
class ItemRank : public Component {
public:
    void Describe(Fields& fields) override;

    /// `rank` counts from 0. Without a badge the place is shown as a number.
    void Setup(const UserPlay& datas, int rank, const SpriteFrame* sprBorder,
               const SpriteFrame* sprRank, bool isMine);

private:
    Ref<Image> imageBorder;
    Ref<Image> imageRankNumber;
    Ref<Node> parentAvatar;
    Ref<Label> textRankNumber;
    Ref<Label> textName;
    Ref<Label> textScore;
    /// The player's own name, then everybody else's.
    std::array<Color, 2> nameColors;
};

/// A room's ranking, the best on top.
class RankList : public Component {
public:
    void Describe(Fields& fields) override;

    void Clear();
    /// Deals the rows out from the top.
    Routine IEShow(RoomEntries entries);
    /// Puts a copy of the template below the row of that place, or below the last row.
    void AddDivider(const Ref<Node>& divider, int place);

private:
    Ref<ScrollView> list;
    Ref<Node> parentRanks;
    Ref<ItemRank> itemRankTemplate;
    /// Two that alternate, then the player's own.
    std::array<const SpriteFrame*, 3> borderSprites{};
    SpriteTable rankSprites;  // for the first places

    std::vector<Ref<ItemRank>> rows;
};

}  // namespace Arena
