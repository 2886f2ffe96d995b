/*
 * Describes the Linux machine to the rest of the program. The first call of `Device` reads the
 * system once, and later calls return that same record, changes included; the language and region
 * are worked out from its `locale` each time they are asked for.
 */
#include "platform/device.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>

#include <fmt/format.h>

#include "platform/build_settings.h"
#include "platform/digest.h"

namespace platform {
namespace {

/// High enough for process records and for the notification permission.
constexpr int apiLevel = 34;

// A missing file, an unreadable one and an empty first line give the fallback alike.
std::string FirstLine(const char* path, const std::string& fallback) {
    std::ifstream file(path);
    std::string line;
    return std::getline(file, line) && !line.empty() ? line : fallback;
}

std::string SystemLocale() {
    // The first variable that is set and not empty decides, even if it is "C.UTF-8", which is cut
    // to "C" and gives no locale.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) {
            const std::string setting = value;  // "pt_BR.UTF-8"
            const std::string name = setting.substr(0, setting.find_first_of(".@"));
            return name == "C" || name == "POSIX" ? "" : name;
        }
    }
    return "";
}

DeviceInfo ReadDevice() {
    utsname system{};
    uname(&system);
    const std::string machineId = FirstLine("/etc/machine-id", system.nodename);
    // The id stays the same for as long as the build identifier and machine id do. Memory is pages
    // times page size, shifted from bytes to MiB: 4194304 pages of 4096 bytes give 16384.
    return {
        .name = system.nodename,
        .model = FirstLine("/sys/devices/virtual/dmi/id/product_name", "PC"),
        .platformName = "Linux",
        .operatingSystem = fmt::format("{} {} {}", system.sysname, system.release, system.machine),
        .uniqueId = Digest(Settings().identifier + machineId),
        .locale = SystemLocale(),
        .memoryMb = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20),
        .processorCount = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)),
        .apiLevel = apiLevel,
    };
}

}  // namespace

std::string DeviceInfo::LanguageCode() const {
    return locale.empty() ? "en" : locale.substr(0, locale.find('_'));
}

std::string DeviceInfo::LanguageName() const {
    static const std::map<std::string, std::string> names = {
        {"ar", "Arabic"},  {"bs", "SerboCroatian"}, {"cs", "Czech"},
        {"de", "German"},  {"en", "English"},       {"es", "Spanish"},
        {"fr", "French"},  {"hr", "SerboCroatian"}, {"id", "Indonesian"},
        {"it", "Italian"}, {"ja", "Japanese"},      {"ko", "Korean"},
        {"nl", "Dutch"},   {"pt", "Portuguese"},    {"ro", "Romanian"},
        {"ru", "Russian"}, {"sr", "SerboCroatian"}, {"th", "Thai"},
        {"tr", "Turkish"}, {"vi", "Vietnamese"},    {"zh", "ChineseSimplified"},
    };
    // Tested first, because `LanguageCode` drops the region and would leave "zh", which is
    // Simplified.
    if (locale == "zh_TW" || locale == "zh_HK" || locale == "zh_MO") return "ChineseTraditional";
    const auto found = names.find(LanguageCode());
    return found == names.end() ? "Unknown" : found->second;
}

std::string DeviceInfo::RegionCode() const {
    // "pt_BR" gives "BR"; a bare "pt" gives an empty string.
    const std::size_t separator = locale.find('_');
    return separator == std::string::npos ? "" : locale.substr(separator + 1);
}

DeviceInfo& Device() {
    static DeviceInfo device = ReadDevice();
    return device;
}

}  // namespace platform
