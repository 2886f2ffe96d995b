/*
 * Once the pager has had time to place its pages, ties the link lines inside each chapter to that
 * chapter and the one after it, and does so again at each enabling.
 */
#include "screens/flow/menu/map/map_creator.h"

#include "app/effects/material_effects.h"

REGISTER_COMPONENT(MapCreator);

Routine MapCreator::LinkChapters() {
    // The pager places its pages in the layout pass after this frame.
    co_await RealSeconds(0.1f);
    const auto& chapters = mapParent->Children();
    for (size_t index = 0; index < chapters.size(); ++index) {
        // The last chapter has no successor, so its links get a null target.
        const Ref<Node> next = index + 1 < chapters.size() ? chapters[index + 1] : nullptr;
        for (const auto& link : chapters[index]->GetAllInChildren<UpdateUILineUV>(Search::All)) {
            link->root = chapters[index];
            link->target = next;
            link->ForceUpdate();
        }
    }
}
