/*
 * Builds a ranking by cloning one row per entry, a short interval apart, and later slips dividers
 * in between. Rows and dividers are children of the same node, but `rows` holds the rows alone, so
 * a place can be looked up by index however many dividers there are. The rows have to be dealt
 * before a divider is added.
 */
#include "screens/arena/rank_list.h"

#include <ranges>

#include "data/save/data_save_profile.h"
#include "engine/core/format.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "platform/system/regions.h"
#include "screens/accounts/frame_avatar.h"

namespace Arena {

REGISTER_COMPONENT(ItemRank, RankList);

namespace {

constexpr float rowInterval = 0.1f;

}  // namespace

void ItemRank::Describe(Fields& fields) {
    fields("imageBorder", imageBorder)("imageRankNumber", imageRankNumber);
    fields("parentAvatar", parentAvatar)("textRankNumber", textRankNumber);
    fields("textName", textName)("textScore", textScore)("nameColors", nameColors);
}

void ItemRank::Setup(const UserPlay& datas, int rank, const SpriteFrame* sprBorder,
                     const SpriteFrame* sprRank, bool isMine) {
    node->name = Format("Place {0}", rank + 1);
    imageBorder->SetSprite(sprBorder);
    imageRankNumber->SetSprite(sprRank);
    // With a badge the number is blanked; without one, rank 3 reads "4".
    textRankNumber->SetText(sprRank ? "" : std::to_string(rank + 1));
    textName->SetText(datas.userName);
    textName->color = nameColors[isMine ? 0 : 1];
    textScore->SetText(Format("{0:N0}", datas.score));
    FrameAvatar::ShowIn(parentAvatar, datas.userAvatar, datas.userFrame,
                        platform::Regions::CodeOf(datas.userCountry));
}

void RankList::Describe(Fields& fields) {
    fields("list", list)("parentRanks", parentRanks)("itemRankTemplate", itemRankTemplate);
    fields("borderSprites", borderSprites)("rankSprites", rankSprites);
}

void RankList::Clear() {
    // This removes the dividers too, which `rows` knows nothing of.
    parentRanks->DestroyChildren();
    rows.clear();
    list->SetNormalizedPosition(1);
}

// Takes the entries by value because the loop is suspended between rows, when the caller's own may
// be gone.
Routine RankList::IEShow(RoomEntries entries) {
    Clear();
    co_await NextFrame();
    // The entries come with the best last, so walking backwards puts it on top.
    for (const auto& [id, entry] : entries | std::views::reverse) {
        // Read before the new row is added, the size is that row's rank: 0, 1, 2.
        const int rank = static_cast<int>(rows.size());
        const bool isMine = id == DataSaveProfile::UserId();
        rows.push_back(Clone(itemRankTemplate, parentRanks));
        rows.back()->Setup(entry, rank, isMine ? borderSprites.back() : borderSprites[rank % 2],
                           SpriteAt(rankSprites, rank), isMine);
        co_await RealSeconds(rowInterval);
    }
}

void RankList::AddDivider(const Ref<Node>& divider, int place) {
    if (rows.empty()) return;
    // `place` counts from 1 and must not be 0, which would wrap round to a huge index. With 3
    // rows, place 2 gives row 1, and place 5 is cut to the last row, 2.
    const Ref<ItemRank> above = rows[std::min<size_t>(place, rows.size()) - 1];
    // The row's present sibling index already counts dividers above it. With one below the second
    // row, the fifth row sits at 5 and the next divider goes to 6.
    divider->Clone(parentRanks)->SetSiblingIndex(above->node->SiblingIndex() + 1);
}

}  // namespace Arena
