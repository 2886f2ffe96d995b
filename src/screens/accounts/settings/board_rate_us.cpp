/*
 * Takes a star rating: a tap relights the row, and confirming hands the count to the callback and
 * closes the popup.
 */
#include "screens/accounts/settings/board_rate_us.h"

#include "platform/build_settings.h"
#include "platform/system/links.h"

REGISTER_COMPONENT(BoardRateUs);

void BoardRateUs::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("btnConfirm", btnConfirm)("stars", stars);
    fields("SetStar", &BoardRateUs::SetStar)("Confirm", &BoardRateUs::Confirm);
}

void BoardRateUs::Setup(std::function<void(int)> rateCallback) {
    callback = std::move(rateCallback);
    SetStar(0);
    Show();
}

void BoardRateUs::SetStar(int count) {
    star = count;
    // No rating can be confirmed at 0, where `Setup` starts.
    btnConfirm->SetActive(star > 0);
    // With 3 stars, indexes 0 to 2 are lit.
    for (int index = 0; const auto& lit : stars) lit->SetActive(index++ < star);
}

void BoardRateUs::Confirm() {
    callback(star);
    OnClickButtonExit();
    // Full marks means as many stars as the list has.
    if (star >= std::ssize(stars)) platform::Links::Open(platform::Settings().storeLink);
}
