#pragma once

#include "ui/frame/board_object.h"

class GameSpeed;
class Image;
class Label;
class MissionVictory;
class ParticleSystem;
class PopupNotEnoughResources;
class PopupNotice;
class Skeleton;

/// The last screen before a campaign run, opened over the home board once the run setup holds the
/// stage. Here the player picks its level.
class BoardStage : public BoardObject {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void SetActive(BoardData board) override;

private:
    struct LevelButton {
        void Describe(Fields& fields);

        Ref<Node> root;
        Ref<Node> lock;
        Ref<Skeleton> icon;
        Ref<ParticleSystem> fxFocus;
    };

    void ShowScenery();
    void SetupSpeed();
    void SetupLevels();
    void CheckFxFocusPosition();
    void OnClickStageLevel(int level);
    void OnClickButtonPlay();
    void OnClickButtonExit();
    bool TryAskForUpgrade();

    std::vector<LevelButton> levels;
    std::vector<Ref<MissionVictory>> allMissions;
    Ref<Label> textStage;
    Ref<Label> textChapter;
    Ref<Image> sky;
    Ref<Image> world;
    Ref<Image> imageBoss;
    Ref<Node> selectObject;
    Ref<Node> coverPlay;
    Ref<Node> pointBtnPlay;
    Ref<Node> panelTalent;
    Ref<Node> panelOverdrive;
    Ref<GameSpeed> gameSpeed;
    Ref<Node> fxFocusSpeed;
    Ref<PopupNotice> popupRequiredUpgrade;
    Ref<PopupNotEnoughResources> popupNoRuby;

    bool isCanOpenPopupUpgrade = false;
    /// The player left from here for the shop or the equipment board, which closed the home board.
    bool goShop = false;
};
