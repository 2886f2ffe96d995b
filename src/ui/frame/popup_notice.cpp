/*
 * Passes a yes or no from two buttons to a callback, closing the popup first if it was set up to
 * do so. The second class adds a text and closes on either answer.
 */
#include "ui/frame/popup_notice.h"

#include "engine/text/label.h"

REGISTER_COMPONENT(PopupNotice, PopupNoticeText);

void PopupNotice::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("OnClickConfirm", &PopupNotice::OnClickConfirm);
    fields("OnClickCancel", &PopupNotice::OnClickCancel);
}

void PopupNotice::Setup(std::function<void(bool)> confirmAction, std::function<void()> exitAction,
                        bool exitsOnAnswer) {
    onConfirm = std::move(confirmAction);
    onExit = std::move(exitAction);
    isAutoExit = exitsOnAnswer;
    Show();
}

void PopupNotice::Answer(bool isConfirmed) {
    // Taps during the fade are ignored, so a closing notice isn't answered twice.
    if (IsClosing()) return;
    // Closing starts before the callback, so a callback that calls Setup again cancels the fade
    // and keeps the popup open.
    if (isAutoExit) OnClickButtonExit();
    if (const auto action = onConfirm) action(isConfirmed);
}

void PopupNoticeText::Describe(Fields& fields) {
    PopupNotice::Describe(fields);
    fields("textNotice", textNotice);
}

void PopupNoticeText::Setup(std::string text, std::function<void(bool)> confirmAction,
                            std::function<void()> exitAction) {
    textNotice->SetText(std::move(text));
    PopupNotice::Setup(std::move(confirmAction), std::move(exitAction), true);
}
