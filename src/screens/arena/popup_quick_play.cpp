/*
 * Keeps the callback given to Setup and runs it on the play click; with an empty one the click
 * does nothing.
 */
#include "screens/arena/popup_quick_play.h"

REGISTER_COMPONENT(PopupQuickPlay);

void PopupQuickPlay::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("OnClickPlay", &PopupQuickPlay::OnClickPlay);
}

void PopupQuickPlay::Setup(std::function<void()> play) {
    onClickPlay = std::move(play);
    Show();
}

void PopupQuickPlay::OnClickPlay() {
    if (onClickPlay) onClickPlay();
}
