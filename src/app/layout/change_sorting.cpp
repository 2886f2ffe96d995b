/*
 * Writes one configured order over the order of each Drawable found under the node.
 */
#include "app/layout/change_sorting.h"

#include "engine/render/drawable.h"

REGISTER_COMPONENT(ChangeSorting);

void ChangeSorting::Wake() {
    for (const auto& drawn : node->GetAllInChildren<Drawable>(Search::All))
        drawn->order = sortingOrder;
}
