/*
 * Shows what is left of all an enemy's lives as one bar, refreshed in `LateUpdate`. It is hidden
 * at zero, and also at full health until a pinned bar hears its own boss announced.
 */
#include "play/run/enemies/enemy_health_bar.h"

#include "app/events.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "play/run/enemies/enemy_health.h"

namespace Enemy {

REGISTER_COMPONENT(EnemyHealthBar);

namespace {
constexpr float lossDrainRate = 4;
}

void EnemyHealthBar::Describe(Fields& fields) {
    fields("content", content)("fill", fill)("loss", loss)("percent", percent);
    fields("divider", divider)("pinnedAt", pinnedAt);
}

void EnemyHealthBar::Wake() {
    health = node->GetInParents<EnemyHealth>();
    if (divider) PlaceDividers();
    if (!pinnedAt) return;
    Events::Listen<Ref<Node>>(EventID::BossAppear, this, [this](const Ref<Node>& boss) {
        // The event may name another boss. Once set, the flag holds until the bar is next enabled.
        isAnnounced |= boss == health->node;
    });
}

void EnemyHealthBar::PlaceDividers() {
    const Rect bar = fill->Bounds();
    for (int life = 1; life < health->LifeCount(); ++life) {
        // Three lives put marks at 1/3 and 2/3 of the bar; a single life gets none.
        const float share = static_cast<float>(life) / static_cast<float>(health->LifeCount());
        const Ref<Node> mark = divider->Clone(fill->node);
        mark->SetLocalPosition({Lerp(bar.min.x, bar.max.x, share), 0});
        mark->SetActive(true);
    }
}

void EnemyHealthBar::OnEnable() {
    isAnnounced = false;
    loss->material.fill = 1;
}

void EnemyHealthBar::LateUpdate() {
    const float share = health->TotalShare();
    content->SetActive(share > 0 && (isAnnounced || share < 1));
    if (!content->IsActive()) return;

    if (pinnedAt) {
        const Vec2 scale = node->Parent()->Scale();
        // Undoes the parent's scale, so that a pinned bar keeps its size: a parent at 2 gives 0.5.
        // A scale of zero has no inverse and is skipped.
        if (scale.x != 0 && scale.y != 0) node->SetLocalScale({1 / scale.x, 1 / scale.y});
        node->SetPosition(*pinnedAt);
    }
    node->SetAngle(0);
    fill->material.fill = share;
    // At 60 frames a second this closes 4/60, about 7 percent, of the gap in each frame.
    loss->material.fill = Lerp(loss->material.fill, share, lossDrainRate * Time::Delta());
    // Rounded up, so that a share of 0.003 reads 1% and not 0%.
    if (percent) percent->SetText(std::to_string(CeilToInt(share * 100)) + "%");
}

}  // namespace Enemy
