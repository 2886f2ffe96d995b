#pragma once

#include "engine/resources/fields.h"

/// Read-only data that is shared, not cloned. Its file names its class: `asset: DataCallGun`.
/// A field of type `const MyAsset*` takes the path of such a file, or the data in its place.
class Asset {
public:
    virtual ~Asset() = default;

    virtual void Describe(Fields&) {}
    /// Override for a format that is not a list of fields.
    virtual void Read(const Data& data, const ReadContext& context) {
        Fields::Of(*this).Read(data, context, {"asset", "extends"});
    }
    /// Throw to reject the data.
    virtual void OnLoaded() {}

    /// The last part of its path; empty for data written in place.
    std::string name;
};

struct AssetType {
    using Create = Asset* (*)();

    static void Register(std::string_view name, Create create);
    /// From a path, or from a map, which is of class `fallback` unless it names another.
    static const Asset* ReadField(const Data& data, const ReadContext& context, Create fallback);

    template <class T>
    static Asset* New() {
        if constexpr (std::is_default_constructible_v<T>) return new T;
        return nullptr;
    }
};

template <class... Types>
inline const bool assetsRegistered =
    (AssetType::Register(ShortTypeName<Types>(), &AssetType::New<Types>), ..., true);

/// Makes one or more asset classes usable in resource files, under their own names.
#define REGISTER_ASSET(...) static_assert(&assetsRegistered<__VA_ARGS__> != nullptr)

template <std::derived_from<Asset> T>
struct FieldTraits<const T*> {
    static void Read(const T*& value, const Data& data, const ReadContext& context) {
        value = nullptr;
        if (data.IsNull()) return;
        value = dynamic_cast<const T*>(AssetType::ReadField(data, context, &AssetType::New<T>));
        if (!value) data.Fail("this is no " + std::string(ShortTypeName<T>()));
    }
};
