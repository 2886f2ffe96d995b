/*
 * Turns a rank into a star sprite and a number of lit stars.
 */
#include "screens/equipment/cards/star_row.h"

#include "data/data_common.h"
#include "engine/ui/image.h"

REGISTER_COMPONENT(StarRow);

void StarRow::SetStar(int rank) {
    const int count = std::ssize(stars);
    // With five stars, rank 7 takes sprite 1 (7 / 5) and lights three, as 7 % 5 is 2.
    const SpriteFrame* tier = SpriteAt(DataCommon::Instance()->allTypeSpriteStar, rank / count);
    for (int i = 0; i < count; ++i) {
        stars[i]->SetActive(rank >= 0);
        const Ref<Node> lit = stars[i]->Child(0);
        lit->Get<Image>()->SetSprite(tier);
        lit->SetActive(rank % count >= i);
    }
}
