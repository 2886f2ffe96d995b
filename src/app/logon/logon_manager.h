#pragma once

#include "app/scenes/scenes_manager.h"
#include "engine/behaviour.h"

class Label;
class LanguageText;
class PopupVersionUpdate;
class Slider;
struct DataVersion;
namespace platform {
class Snapshot;
}

/// The title screen: now and then it checks for an update, and then it leads to the menu or, for a
/// new player, straight into a run.
class LogonManager : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

private:
    Routine IEStart();
    Routine IERunProgress();
    Routine IECheckingForUpdates();
    void OnVersionRead(const platform::Snapshot* record);
    void CheckPopupUpdate(const DataVersion& data);
    void LoadScene();
    Routine IELoadSceneAsync(Scene scene);
    void ShowProgress(float amount);

    Ref<PopupVersionUpdate> popupUpdate;
    Ref<Label> textVersion;
    Ref<LanguageText> textStatus;
    Ref<Label> textProgress;
    Ref<Slider> progress;
    Ref<Node> parentProgress;

    /// The version check has let the start-up go on.
    bool isThrowUpdate = false;
    bool isBlockedByUpdatePopup = false;
};
