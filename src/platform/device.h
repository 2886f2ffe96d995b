#pragma once

#include <string>

namespace platform {

struct DeviceInfo {
    std::string name;
    std::string model;
    std::string platformName;
    std::string operatingSystem;
    std::string uniqueId;  // 32 hex digits; it does not give the machine's own id away
    std::string locale;    // "pt_BR"; empty when the system names none
    int memoryMb = 0;
    int processorCount = 0;
    int apiLevel = 0;  // which of a phone's services exist
    bool internetReachable = true;

    /// "pt"; "en" when the system names none.
    std::string LanguageCode() const;
    /// "Portuguese".
    std::string LanguageName() const;
    /// "BR"; empty when the system names none.
    std::string RegionCode() const;
};

/// This machine, read at first use. Tests change its fields to be another.
DeviceInfo& Device();

}  // namespace platform
