#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Region {
    std::string code;  // "VN"
    std::string englishName;
};

namespace Regions {

const std::vector<Region>& All();
/// The region of the device's locale; the United States when it names none.
Region Current();
/// The code of the region of that name, else of the first whose name contains it; else empty.
std::string CodeOf(std::string_view englishName);

}  // namespace Regions
}  // namespace platform
