#pragma once

#include <functional>

#include "engine/behaviour.h"

/// A row of "UI/Controls/Tab"s. The chosen one is lit, and wider than the others.
class SortTabManager : public Component {
public:
    void Describe(Fields& fields) override { fields("OnClickTab", &SortTabManager::SetSelectTab); }

    /// Runs `onSelect`, also for the tab that is already chosen.
    void SetSelectTab(int index);
    int GetCurrentTabIndex() const { return tabCurrent; }

    std::function<void(int)> onSelect;

private:
    int tabCurrent = 0;
};
