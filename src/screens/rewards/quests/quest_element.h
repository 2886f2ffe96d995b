#pragma once

#include "data/gift.h"
#include "engine/behaviour.h"

class Group;
class Image;
class Label;

/// What a row shows of a quest.
struct QuestStatus {
    int index = 0;
    std::string name;
    std::vector<Gift> gifts;
    /// The progress, and what the player last saw of it. Neither passes the target.
    int progress = 0;
    int shownProgress = 0;
    int target = 1;
    bool isCollected = false;
    bool isCanGo = false;
};

/// A row of the quest board. Its bar runs on from where the player last saw it.
class QuestElement : public Component {
public:
    using Handler = std::function<void(QuestElement&)>;

    void Describe(Fields& fields) override;

    virtual void SetQuest(const QuestStatus& status, Handler onGo, Handler onClaim);
    /// Fades to the collected look.
    void Clear();
    bool IsClearing() const { return clearing.IsRunning(); }
    int IndexQuest() const { return quest.index; }

protected:
    virtual void SetProcess(int value);
    virtual Routine IERunProgress();

    QuestStatus quest;
    Ref<Label> textName;

private:
    Routine IEUpdateProgress();
    Routine IEClear();
    void ShowButtons(int value);
    void SetCollectedLook(float share);
    void OnClickGo() { onClickGo(*this); }
    void OnClickClaim() { onClickClaim(*this); }

    Ref<Image> imageProgress;
    Ref<Label> textProgress;
    Ref<Label> textGo;
    Ref<Node> buttonGo;
    Ref<Node> buttonClaim;
    Ref<Node> parentGifts;
    Ref<Group> collectedGroup;
    Ref<Group> progressGroup;

    Handler onClickGo;
    Handler onClickClaim;
    RoutineHandle clearing;
    RoutineHandle running;
};

/// The row of the quest that counts the others: a point for each, in place of a bar.
class QuestSummary : public QuestElement {
public:
    void Describe(Fields& fields) override;
    void SetQuest(const QuestStatus& status, Handler onGo, Handler onClaim) override;

private:
    void SetProcess(int value) override;
    Routine IERunProgress() override;
    void SetPoint(int index, bool isFilled, bool isHighlighted);

    Ref<Node> parentPoints;
};
