#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/asset.h"

/// Templates and assets by path: "UI/Boards/Board Home" is the file of that name with ".yaml" in
/// `assets/resources`, or in the build's `generated` folder. Each is read once a process.
/// What is missing answers empty; what is faulty logs its file and line, then answers empty.
namespace Resources {

/// The template's own copy, which never wakes. Read it or `Clone` it.
Ref<Node> Template(std::string_view path);
const Asset* LoadAsset(std::string_view path);
/// Starts reading and parsing the files of these paths, in this order, on a thread of their own,
/// so that their `Template` or `LoadAsset` soon after only builds what they describe.
void ParseAhead(std::span<const std::string> paths);
/// How much text a template or asset is written in, counting what it extends each time it does:
/// a measure of the work of building it. 0 if it is missing or faulty.
int64_t WrittenSize(std::string_view path);
bool Exists(std::string_view path);
/// The paths below a folder, sub-folders included, in alphabetical order.
std::vector<std::string> List(std::string_view folder);
std::vector<Ref<Node>> Templates(std::string_view folder);
/// How many templates this process has read from their files, those that failed included.
int TemplatesRead();

template <class T>
const T* Load(std::string_view path) {
    return dynamic_cast<const T*>(LoadAsset(path));
}

/// For data the game cannot do without: throws if it is missing.
template <class T>
const T& Require(std::string_view path) {
    const T* asset = Load<T>(path);
    if (!asset) throw std::runtime_error("the asset '" + std::string(path) + "' is missing");
    return *asset;
}

/// Adds the files of another folder, or one file from a text. Both are for tests and tools.
void AddFolder(const std::string& folder);
void Define(const std::string& path, std::string yaml);

}  // namespace Resources
