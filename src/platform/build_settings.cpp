/*
 * Fills one settings object from macros the build defines, on the first call of `Settings`. Later
 * calls return the same object, so a change made through the reference is seen everywhere.
 */
#include "platform/build_settings.h"

namespace platform {

BuildSettings& Settings() {
    static BuildSettings settings{
        .productName = AVIAREL_PRODUCT_NAME,
        .companyName = AVIAREL_COMPANY_NAME,
        .identifier = AVIAREL_IDENTIFIER,
        .version = AVIAREL_VERSION,
        .passPhrase = AVIAREL_PASS_PHRASE,
        .rewardID = AVIAREL_REWARDED_AD_UNIT,
        .interstitialID = AVIAREL_INTERSTITIAL_AD_UNIT,
        .storeLink = AVIAREL_STORE_LINK,
        .moreGamesLink = AVIAREL_MORE_GAMES_LINK,
        .supportMailbox = AVIAREL_SUPPORT_MAILBOX,
    };
    return settings;
}

}  // namespace platform
