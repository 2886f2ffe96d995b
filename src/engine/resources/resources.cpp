/*
 * Answers paths with built templates and assets, keeping each result so that a path is built once.
 * A template goes through `TemplateBuilder` in two steps; an asset is merged with its bases,
 * created by its registered class and then read. Both entry points catch `DataError`, log it and
 * leave an empty entry behind, so a faulty file is neither tried nor logged again on later calls.
 */
#include "engine/resources/resources.h"

#include <map>
#include <memory>

#include "engine/core/log.h"
#include "engine/resources/resource_files.h"
#include "engine/resources/template_builder.h"

namespace {

// Never destroyed: the game points into these for the life of the process.
auto& templates = *new std::map<std::string, Ref<Node>, std::less<>>;
// A null entry marks a path that is being built, failed or holds no asset.
auto& assets = *new std::map<std::string, const Asset*, std::less<>>;
// Owns the assets written in place inside a field as well, which have no entry in `assets`.
auto& assetStore = *new std::vector<std::unique_ptr<Asset>>;
int templatesRead = 0;

// Created on first use, so it is ready for a `Register` call made while other statics are being
// set up. The keys are views, so registered names must outlive the map.
std::map<std::string_view, AssetType::Create>& AssetTypes() {
    static std::map<std::string_view, AssetType::Create> types;
    return types;
}

std::string LastPart(std::string_view path) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole path.
    return std::string(path.substr(path.rfind('/') + 1));
}

// The temporary `Base` lives until the recursion returns, so a circle of `extends` fails instead
// of running on.
bool IsAssetFile(const Data& file) {
    const Data* extends = file.Find("extends");
    return file.Find("asset") || (extends && IsAssetFile(ResourceFiles::Base(*extends).data));
}

Data WithBases(const Data& data) {
    const Data* extends = data.Find("extends");
    if (!extends) return data;
    // The base comes first and the extending data is merged over it.
    Data merged = WithBases(ResourceFiles::Base(*extends).data);
    merged.Merge(data);
    return merged;
}

Asset* BuildAsset(const Data& written, const ReadContext& context, AssetType::Create create) {
    const Data data = WithBases(written);
    if (const Data* typeName = data.Find("asset")) {
        const auto type = AssetTypes().find(typeName->Text());
        if (type == AssetTypes().end())
            typeName->Fail("'" + typeName->text + "' is no asset class");
        // A class named in the data wins over the one the caller offers.
        create = type->second;
    }
    // A plain pointer, since reading the asset may build others and make the store reallocate.
    Asset* asset = create ? assetStore.emplace_back(create()).get() : nullptr;
    if (!asset) written.Fail("'asset' must name the class");
    try {
        asset->Read(data, context);
        asset->OnLoaded();
    } catch (const DataError&) {
        throw;
    } catch (const std::exception& error) {
        written.Fail(error.what());
    }
    return asset;
}

}  // namespace

void AssetType::Register(std::string_view name, Create create) { AssetTypes()[name] = create; }

const Asset* AssetType::ReadField(const Data& data, const ReadContext& context, Create fallback) {
    // Data written in place makes a new asset at each reading, while a path gives the shared one.
    if (!data.IsScalar()) return BuildAsset(data, context, fallback);
    const Asset* asset = Resources::LoadAsset(data.text);
    if (!asset) data.Fail("there is no usable asset '" + data.text + "'");
    return asset;
}

Ref<Node> Resources::Template(std::string_view path) {
    if (const auto known = templates.find(path); known != templates.end()) return known->second;
    // A missing path is not remembered, so it can still be defined later.
    if (!Exists(path)) return {};
    // Stays valid while nested calls add templates, as a map never moves its entries.
    Ref<Node>& root = templates[std::string(path)];
    try {
        const Data& file = *ResourceFiles::Find(path);
        if (IsAssetFile(file)) return {};
        // Counted before building, so that a build that fails counts too.
        ++templatesRead;
        // Known before its fields are read, so that templates can name each other.
        TemplateBuilder builder(file, LastPart(path));
        root = builder.BuildNodes();
        builder.ReadComponents();
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
        root = nullptr;
    }
    return root;
}

const Asset* Resources::LoadAsset(std::string_view path) {
    if (const auto known = assets.find(path); known != assets.end()) return known->second;
    if (!Exists(path)) return nullptr;
    // Null until the end, so an asset that names itself while being read finds nothing usable.
    const Asset*& entry = assets[std::string(path)];
    try {
        const Data& file = *ResourceFiles::Find(path);
        if (!IsAssetFile(file)) return nullptr;
        Asset* asset = BuildAsset(file, {}, nullptr);
        // Set after `Read` and `OnLoaded`, which therefore cannot rely on it.
        asset->name = LastPart(path);
        entry = asset;
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
    }
    return entry;
}

void Resources::ParseAhead(std::span<const std::string> paths) { ResourceFiles::ParseAhead(paths); }

int64_t Resources::WrittenSize(std::string_view path) { return ResourceFiles::WrittenSize(path); }

int Resources::TemplatesRead() { return templatesRead; }

std::vector<Ref<Node>> Resources::Templates(std::string_view folder) {
    std::vector<Ref<Node>> found;
    for (const std::string& path : List(folder)) {
        // Asset files and faulty templates answer empty and are left out.
        if (Ref<Node> root = Template(path)) found.push_back(std::move(root));
    }
    return found;
}
