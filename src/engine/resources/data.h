#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A fault in a resource. Its text begins with the file and the line.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value of a resource file: nothing, a text, a list or a map, and where it was written.
struct Data {
    enum class Kind { Null, Scalar, List, Map };

    /// `file` must outlive the result.
    static Data Parse(const std::string& yaml, const std::string& file);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    // These fail on a value of another kind. Nothing counts as an empty text, list or map.
    const std::string& Text() const;
    float Float() const;
    int Int() const;
    bool Bool() const;
    const std::vector<Data>& Items() const;
    /// A map's values in their order, each with its `key`.
    const std::vector<Data>& Entries() const;

    const Data* Find(std::string_view wanted) const;
    Data* Find(std::string_view wanted);
    /// Lays another value over this one: maps merge key by key, anything else replaces.
    void Merge(const Data& over);
    /// The same place in the file with another text, for reading a part of a scalar or a key.
    Data WithText(std::string_view other) const;

    [[noreturn]] void Fail(std::string_view problem) const;

    Kind kind = Kind::Null;
    std::string key;
    std::string text;
    std::vector<Data> items;
    const std::string* file = nullptr;
    int line = 0;
};
