/*
 * Turns chapter and stage indices into the localized texts and sprites that the menus draw; the
 * indices count from 0, but the title and the sky and world art count from 1, so chapter 2 uses
 * "home/chapters/3/sky", while the name key keeps the plain index.
 */
#include "screens/flow/menu/map/chapter_looks.h"

#include "app/language/language_manager.h"
#include "app/pool/object_pool.h"
#include "data/stages/data_balance_maps.h"
#include "engine/core/format.h"
#include "engine/render/sprite_frame.h"
#include "engine/resources/resources.h"
#include "play/run/waves/wave.h"

using language::LanguageManager::GetText;

namespace ChapterLooks {
namespace {

/// 0 for a stage without one.
int BossIdOf(int stage) {
    int id = 0;
    // A later boss wave overwrites the id of an earlier one. A boss without an ObjectPool leaves
    // the id as it was.
    for (const std::string& name : DataBalanceMaps::GetListWaves(stage)) {
        if (!WaveMeta::FactsOf(name).isBoss) continue;
        // The boss is the enemy of the schedule's last entry, so the schedule of a boss wave must
        // not be empty.
        const Ref<Node> boss =
            Resources::Load<Wave>(WaveMeta::PathOf(name))->Schedule().back().spawner->enemy;
        if (const auto pooled = boss->Get<ObjectPool>()) id = pooled->GetID();
    }
    return id;
}

}  // namespace

std::string Title(int chapter) { return Format("{0} {1}", GetText("txt_chapter"), chapter + 1); }

std::string Name(int chapter) { return GetText(Format("txt_chapter_name_{0}", chapter)); }

const SpriteFrame* Sky(int chapter) {
    return SpriteFrame::Find(Format("home/chapters/{0}/sky", chapter + 1));
}

const SpriteFrame* World(int chapter) {
    return SpriteFrame::Find(Format("home/chapters/{0}/world", chapter + 1));
}

const SpriteFrame* BossPortrait(int stage) {
    const auto* portrait = SpriteFrame::Find(Format("bosses/portrait-{0}", BossIdOf(stage)));
    return portrait ? portrait : SpriteFrame::Find("icons/skull");
}

}  // namespace ChapterLooks
