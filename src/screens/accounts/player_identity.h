#pragma once

#include <string>

/// What the profile and the account popup say of the player.
namespace PlayerIdentity {

/// Gives a player without a name one made of the end of the account's id, or `otherwise` when the
/// id is too short for that.
void NameIfNameless(const std::string& otherwise);
/// Saves the device's country, and answers its two-letter code.
std::string RefreshCountry();

/// "Name: Ada" and "uid: 1234". Players type their names: show them in a label that is not rich.
std::string NameLine();
std::string IdLine();

}  // namespace PlayerIdentity
