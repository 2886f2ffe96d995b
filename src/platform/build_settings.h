#pragma once

#include <string>

namespace platform {

/// What names this build and whom it talks to. The values are in cmake/settings.cmake.
struct BuildSettings {
    std::string productName;
    std::string companyName;
    std::string identifier;
    std::string version;
    std::string passPhrase;  // of the enciphered preferences file
    std::string rewardID;    // advert units, as the advert network names them
    std::string interstitialID;
    std::string storeLink;
    std::string moreGamesLink;
    std::string supportMailbox;
    bool developer = false;  // set at launch by --developer
};

BuildSettings& Settings();

}  // namespace platform
