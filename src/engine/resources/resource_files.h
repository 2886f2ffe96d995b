#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/resources/data.h"

/// The files behind `Resources`, parsed once each.
namespace ResourceFiles {

/// Empty if there is no such file. Throws if it is not YAML.
const Data* Find(std::string_view path);
/// Starts reading and parsing these files on a thread of their own, in this order, for the
/// `Find` of each soon after, which then only waits if it comes first.
void ParseAhead(std::span<const std::string> paths);
/// See `Resources::WrittenSize`.
int64_t WrittenSize(std::string_view path);
/// The file that an `extends` value names, for as long as the result lives; a file that comes to
/// extend itself fails.
class Base {
public:
    explicit Base(const Data& path);
    Base(const Base&) = delete;
    ~Base();

    const Data& data;
};

}  // namespace ResourceFiles
