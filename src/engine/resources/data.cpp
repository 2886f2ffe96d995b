/*
 * Turns YAML text into a tree of `Data` and gives checked access to it. `Parse` feeds the parser's
 * events to a `TreeBuilder`, which keeps a stack of the containers still open and puts each
 * finished value into the innermost one. Each value carries its file and line, so that the
 * accessors, which check kind and format, can throw a `DataError` that says where the fault is.
 * The file name is held by pointer throughout, not copied.
 */
#include "engine/resources/data.h"

#include <charconv>
#include <map>
#include <optional>
#include <sstream>

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

namespace {

/// Builds the tree straight from the parser's events: much faster than through `YAML::Node`.
class TreeBuilder final : public YAML::EventHandler {
public:
    // The root gets its file at once, since an empty document brings no value to replace it and
    // leaves it Null.
    explicit TreeBuilder(const std::string& file) : file(file) { root.file = &file; }

    Data root;

private:
    // A list or map whose end has not come yet. `key` is a map's key that still waits for its
    // value.
    struct Open {
        Data data;
        YAML::anchor_t anchor;
        std::optional<std::string> key;
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        Put(At(mark, Data::Kind::Null), anchor);
    }
    // An alias becomes a full copy that keeps the line of the original, so a fault in it points
    // there.
    void OnAlias(const YAML::Mark&, YAML::anchor_t anchor) override { Put(anchors[anchor], 0); }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  const std::string& text) override {
        Put(At(mark, Data::Kind::Scalar).WithText(text), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open.push_back({At(mark, Data::Kind::List), anchor});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open.push_back({At(mark, Data::Kind::Map), anchor});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    Data At(const YAML::Mark& mark, Data::Kind kind) const {
        // The parser counts lines from zero.
        return {.kind = kind, .file = &file, .line = mark.line + 1};
    }

    void Close() {
        // Taken off the stack first, so that `Put` sees the parent as the innermost container.
        Open closed = std::move(open.back());
        open.pop_back();
        Put(std::move(closed.data), closed.anchor);
    }

    // Takes each finished value, with 0 for no anchor. In a map, keys and values arrive in turn:
    // for `speed: 5`, the first call stores "speed" in `key` and the second appends 5 under it.
    void Put(Data value, YAML::anchor_t anchor) {
        if (anchor) anchors[anchor] = value;
        if (open.empty()) {
            root = std::move(value);
            return;
        }
        auto& [container, unused, key] = open.back();
        if (container.IsMap() && !key) {
            // `Text` also rejects a list or a map used as a key.
            if (container.Find(value.Text())) value.Fail("'" + value.text + "' is given twice");
            key = value.text;
            return;
        }
        // Clearing the pending key makes the map's next value count as a key again. Items of a
        // list get an empty key.
        value.key = std::exchange(key, std::nullopt).value_or("");
        container.items.push_back(std::move(value));
    }

    const std::string& file;
    std::vector<Open> open;
    std::map<YAML::anchor_t, Data> anchors;
};

// The whole text must be the number, so "12px" fails, as do "1.5" for an int, an empty text and a
// value out of range. `from_chars` accepts no leading plus, hence its removal.
template <class Number>
Number ParseNumber(const Data& data, std::string_view expected) {
    std::string_view text = data.Text();
    if (text.starts_with('+')) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        data.Fail(fmt::format("'{}' is not {}", data.text, expected));
    }
    return value;
}

}  // namespace

Data Data::Parse(const std::string& yaml, const std::string& file) {
    std::istringstream stream(yaml);
    TreeBuilder builder(file);
    try {
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        Data{.file = &file, .line = error.mark.line + 1}.Fail(error.msg);
    }
    return std::move(builder.root);
}

const std::string& Data::Text() const {
    if (!IsScalar() && !IsNull()) Fail("a single value is expected");
    return text;
}

float Data::Float() const { return ParseNumber<float>(*this, "a number"); }

int Data::Int() const { return ParseNumber<int>(*this, "a whole number"); }

bool Data::Bool() const {
    if (Text() != "true" && text != "false") Fail("'" + text + "' is neither true nor false");
    return text == "true";
}

const std::vector<Data>& Data::Items() const {
    if (!IsList() && !IsNull()) Fail("a list is expected");
    return items;
}

const std::vector<Data>& Data::Entries() const {
    if (!IsMap() && !IsNull()) Fail("a map is expected");
    return items;
}

// Null for a missing key and for anything that is not a map, so callers may probe without checking
// the kind first.
const Data* Data::Find(std::string_view wanted) const {
    if (!IsMap()) return nullptr;
    const auto found = std::ranges::find(items, wanted, &Data::key);
    return found == items.end() ? nullptr : &*found;
}

Data* Data::Find(std::string_view wanted) {
    return const_cast<Data*>(std::as_const(*this).Find(wanted));
}

// `{hp: 5, gun: {rate: 2, size: 1}}` under `{gun: {rate: 3}}` becomes `{hp: 5, gun: {rate: 3,
// size: 1}}`. Lists are replaced whole, and a Null on top replaces too. New keys go to the end.
void Data::Merge(const Data& over) {
    if (!IsMap() || !over.IsMap()) {
        // The assignment would also take the other value's key, but this value must keep the one
        // it is found by.
        std::string ownKey = std::move(key);
        *this = over;
        key = std::move(ownKey);
        return;
    }
    for (const Data& entry : over.items) {
        if (Data* own = Find(entry.key)) {
            own->Merge(entry);
        } else {
            items.push_back(entry);
        }
    }
}

Data Data::WithText(std::string_view other) const {
    return {.kind = Kind::Scalar, .text = std::string(other), .file = file, .line = line};
}

void Data::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}:{}: {}{}{}", file ? *file : "?", line, key,
                                key.empty() ? "" : ": ", problem));
}
