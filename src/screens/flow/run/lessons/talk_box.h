#pragma once

#include "engine/behaviour.h"

class Label;

/// The admiral's box, in which a lesson's text is typed out.
class TalkBox final : public Component {
public:
    enum class Confirm { None, Ok, Fight };

    void Describe(Fields& fields) override;

    /// Replaces a running talk. Without a button to confirm it, it stays until `Close`.
    void Talk(const std::string& textKey, Confirm confirm);
    bool IsOpen() const { return node->IsActive(); }
    void Close() { node->SetActive(false); }

private:
    void OnClickSkip() { runText.Stop(); }
    Routine IETalk(std::string text, Ref<Node> btnConfirm);

    Ref<Label> textTalk;
    /// Shown while the text is typed: it holds the sound and the moving mouth.
    Ref<Node> speaking;
    Ref<Node> btnSkip;
    Ref<Node> btnOk;
    Ref<Node> btnFight;
    RoutineHandle runText;
};
