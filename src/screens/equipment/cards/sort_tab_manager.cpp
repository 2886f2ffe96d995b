/*
 * Lights and widens the child at the given index, resets its siblings, and calls onSelect last,
 * when GetCurrentTabIndex already gives the new index.
 */
#include "screens/equipment/cards/sort_tab_manager.h"

#include "engine/ui/box.h"

REGISTER_COMPONENT(SortTabManager);

namespace {

constexpr float chosenWeight = 1.8f;

}  // namespace

void SortTabManager::SetSelectTab(int index) {
    tabCurrent = index;
    for (int i = 0; i < node->ChildCount(); ++i) {
        node->Child(i)->Find("On")->SetActive(i == index);
        Box::Of(*node->Child(i)).SetWeight(i == index ? chosenWeight : 1);
    }
    if (onSelect) onSelect(index);
}
