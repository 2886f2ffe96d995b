/*
 * Types a talk out and then offers its confirm button, if it has one. Talk resets the box and
 * starts IETalk, which waits on runText; the skip button stops that routine, so skipping and
 * finishing lead to the same ending.
 */
#include "screens/flow/run/lessons/talk_box.h"

#include "app/language/language_manager.h"
#include "app/language/typewriter.h"
#include "engine/text/label.h"

REGISTER_COMPONENT(TalkBox);

void TalkBox::Describe(Fields& fields) {
    fields("textTalk", textTalk)("speaking", speaking);
    fields("btnSkip", btnSkip)("btnOk", btnOk)("btnFight", btnFight);
    fields("OnClickSkip", &TalkBox::OnClickSkip)("OnClickOk", &TalkBox::Close);
}

void TalkBox::Talk(const std::string& textKey, Confirm confirm) {
    Close();
    for (const auto& button : {btnSkip, btnOk, btnFight}) button->SetActive(false);
    node->SetActive(true);
    // Indexed by Confirm, so the order must match the enum: None, Ok, Fight.
    const Ref<Node> buttons[] = {nullptr, btnOk, btnFight};
    Run(IETalk(language::LanguageManager::GetText(textKey), buttons[static_cast<int>(confirm)]));
}

Routine TalkBox::IETalk(std::string text, Ref<Node> btnConfirm) {
    constexpr float skipDelay = 0.5f;
    const float skipAt = Time::RealNow() + skipDelay;
    speaking->SetActive(true);
    runText = Run(IERunText(textTalk, std::move(text)));
    while (runText.IsRunning()) {
        // Skipping is offered after half a second, which keeps a stray tap from cutting the text
        // off.
        btnSkip->SetActive(Time::RealNow() >= skipAt);
        co_await NextFrame();
    }
    speaking->SetActive(false);
    btnSkip->SetActive(false);
    if (btnConfirm) btnConfirm->SetActive(true);
}
