#pragma once

#include <functional>

#include "engine/behaviour.h"

class Label;

/// Covers a screen while it waits for the network, and after a while offers a way out.
class RankLoading : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { Run(IEOfferWayBack()); }

    /// Shows the overlay. Without a text it reads "Loading", with moving dots.
    void SetLoadingStatus(const std::string& strLoading = {});
    void Off() { node->SetActive(false); }
    void OnClickForceExit();

    std::function<void()> onForceBack;

private:
    Routine IEOfferWayBack();
    Routine IEAnimateDots();

    Ref<Label> textLoading;
    Ref<Node> btnForceBack;
    RoutineHandle animationText;
};
