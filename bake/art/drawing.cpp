/*
 * Turns SVG files into Drawings and puts these together again as standalone documents, one for a
 * sprite. DrawingLibrary::Sources picks the files, Load runs a Parser over each one once, and
 * Include then loads what it refers to and gathers those drawings in the includer's list. The
 * Parser edits the XML tree in place and keeps the result as markup that lacks its closing tag, so
 * that Document can still add to the root group. Fingerprint, CheckReferences and Document all
 * read the list of includes, so they are for drawings whose Load has finished.
 */
#include "drawing.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include <fmt/format.h>
#include <glib.h>
#include <libxml/parser.h>

namespace fs = std::filesystem;

namespace {

/// Raise it when the same sources should bake to something else.
constexpr std::string_view bakerVersion = "1";
/// Sprites are reached through ids of the baker's own, which no include can have taken.
constexpr std::string_view spritePrefix = "sprite.";

const xmlChar* Xml(const char* text) { return reinterpret_cast<const xmlChar*>(text); }
// The view points into the XML tree and is good only while the node lives.
std::string_view Text(const xmlChar* text) { return reinterpret_cast<const char*>(text); }
int LineOf(const xmlNode* node) { return static_cast<int>(xmlGetLineNo(node)); }

std::string Digest(const std::string& bytes) {
    // GLib allocates the hexadecimal text, so it has to go back through g_free.
    const std::unique_ptr<char, decltype(&g_free)> digest(
        g_compute_checksum_for_string(G_CHECKSUM_SHA1, bytes.data(), std::ssize(bytes)), g_free);
    return digest.get();
}

// libxml keeps a declared prefix apart from the name, so asking for "href" also finds xlink:href.
std::optional<std::string> Attribute(const xmlNode* node, const char* name) {
    for (const xmlAttr* attribute = node->properties; attribute; attribute = attribute->next) {
        if (Text(attribute->name) != name || !attribute->children) continue;
        return std::string(Text(attribute->children->content));
    }
    return std::nullopt;
}

// The list is a snapshot, which lets callers unlink or free a child while they walk over it. Text
// and comments are left out.
std::vector<xmlNode*> Children(xmlNode* node) {
    std::vector<xmlNode*> children;
    for (xmlNode* child = xmlFirstElementChild(node); child; child = xmlNextElementSibling(child)) {
        children.push_back(child);
    }
    return children;
}

/// Fills in a `Drawing` from its file.
class Parser {
public:
    explicit Parser(Drawing& drawing) : drawing(drawing) {
        std::ostringstream contents;
        contents << std::ifstream(drawing.file).rdbuf();
        const std::string bytes = contents.str();
        drawing.digest = Digest(bytes);
        Parse(bytes);

        // The order matters. Scan has to note the ids before FindSprites adds the baker's own, and
        // Serialize can only write the tree once includes are gone and sprites are wrapped.
        xmlNode* root = xmlDocGetRootElement(document.get());
        Scan(root);
        FindSprites(root);
        Serialize(root);
    }

    // In document order, each href with its line. The library loads them once the Parser is done.
    std::vector<std::pair<std::string, int>> includeLines;

private:
    void Parse(const std::string& bytes) {
        std::optional<std::pair<int, std::string>> firstFault;
        // The handler belongs to libxml, not to this call, and holds a pointer to a local, so it
        // must be reset before this method returns or throws. It keeps just the first fatal error,
        // as later ones tend to follow from it.
        xmlSetStructuredErrorFunc(&firstFault, [](void* context, auto* error) {
            auto& fault = *static_cast<decltype(firstFault)*>(context);
            if (!fault && error->level == XML_ERR_FATAL) fault = {error->line, error->message};
        });
        document.reset(xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, "UTF-8",
                                     XML_PARSE_NONET));
        xmlSetStructuredErrorFunc(nullptr, nullptr);
        if (document) return;
        const auto [line, what] = firstFault.value_or(std::pair(1, "not an SVG file"));
        // libxml ends its messages with a line break; the cut keeps the error on one line. Without
        // a break, find gives npos and the whole text stays.
        FailAt(drawing.file, line, what.substr(0, what.find('\n')));
    }

    /// Notes ids and references, and takes the includes out.
    void Scan(xmlNode* node) {
        // With an undeclared prefix libxml leaves "xi:include" whole as the name, hence the two
        // spellings. A missing href becomes an empty one, which Include then reports with this
        // line.
        if (Text(node->name) == "include" || Text(node->name) == "xi:include") {
            includeLines.emplace_back(Attribute(node, "href").value_or(""), LineOf(node));
            // Freeing does not detach a node, so it is unlinked first. Nothing may touch it
            // afterwards, hence the return.
            xmlUnlinkNode(node);
            xmlFreeNode(node);
            return;
        }
        for (const xmlAttr* attribute = node->properties; attribute; attribute = attribute->next) {
            if (!attribute->children) continue;
            Note(Text(attribute->name), Text(attribute->children->content), LineOf(node));
        }
        for (xmlNode* child : Children(node)) Scan(child);
    }

    void Note(std::string_view name, std::string_view value, int line) {
        constexpr std::string_view url = "url(#";
        if (name == "id") {
            drawing.ids.emplace(value);
        } else if (name.ends_with("href") && value.starts_with('#')) {
            drawing.referenceLines.emplace(value.substr(1), line);
        } else if (value.starts_with(url)) {
            // For "url(#glow)" the bracket is at 9 and the prefix is 5 long, which leaves the 4
            // letters of "glow". The map keeps the first line on which an id is referred to.
            drawing.referenceLines.emplace(value.substr(url.size(), value.find(')') - url.size()),
                                           line);
        }
    }

    void FindSprites(xmlNode* root) {
        SpriteRecipe shared = WithOptions({}, root);
        // With a viewBox the whole file is one sprite without an id, and the viewBox replaces a
        // data-box on the root.
        if (const auto viewBox = ReadBox(root, "viewBox")) {
            shared.box = viewBox;
            drawing.sprites.push_back(shared);
            return;
        }
        // Otherwise the root's child elements all move into one defs, where they draw nothing
        // until Document adds a use for the wanted sprite. Groups with an id become sprites and
        // take the root's options as defaults; the rest stays available for them to refer to.
        xmlNode* definitions = xmlNewNode(nullptr, Xml("defs"));
        for (xmlNode* child : Children(root)) {
            xmlUnlinkNode(child);
            const auto id = Text(child->name) == "g" ? Attribute(child, "id") : std::nullopt;
            xmlAddChild(id ? AddSprite(*id, WithOptions(shared, child), definitions) : definitions,
                        child);
        }
        xmlAddChild(root, definitions);
    }

    /// Answers the group that is to hold the sprite's shapes.
    xmlNode* AddSprite(const std::string& id, SpriteRecipe sprite, xmlNode* definitions) {
        // The id is pasted unescaped into the href that Document writes, so quotes and markup
        // characters are refused. Blanks are refused too, as they separate the fields of the baked
        // index.
        if (id.find_first_of(" \t\"<&") != id.npos ||
            std::ranges::count(drawing.sprites, id, &SpriteRecipe::id) > 0) {
            FailAt(drawing.file, sprite.line, fmt::format("'{}' is taken, or not a name", id));
        }
        sprite.id = id;
        drawing.sprites.push_back(sprite);
        // The original group goes inside this holder and keeps its own id: "ship" ends up within
        // "sprite.ship".
        xmlNode* holder = xmlNewChild(definitions, nullptr, Xml("g"), nullptr);
        xmlNewProp(holder, Xml("id"), Xml(fmt::format("{}{}", spritePrefix, id).c_str()));
        return holder;
    }

    // Works on a copy that starts with the caller's defaults; only attributes present on the node
    // replace them.
    SpriteRecipe WithOptions(SpriteRecipe sprite, const xmlNode* node) const {
        sprite.line = LineOf(node);
        if (const auto box = ReadBox(node, "data-box")) sprite.box = box;
        if (const auto scale = Numbers(node, "data-scale", {1}); !scale.empty()) {
            sprite.scale = scale[0];
        }
        if (const auto slice = Numbers(node, "data-slice", {1, 2, 4}); !slice.empty()) {
            // The counts allowed all divide four, so the values repeat evenly: "4 8" gives 4, 8,
            // 4, 8 and a single 4 goes to all sides.
            for (size_t side = 0; side < 4; ++side)
                sprite.border[side] = slice[side % slice.size()];
        }
        return sprite;
    }

    std::optional<Box> ReadBox(const xmlNode* node, const char* name) const {
        const auto numbers = Numbers(node, name, {4});
        if (numbers.empty()) return std::nullopt;
        return Box{numbers[0], numbers[1], numbers[2], numbers[3]};
    }

    /// Empty when the attribute is absent.
    std::vector<double> Numbers(const xmlNode* node, const char* name,
                                const std::set<size_t>& allowedCounts) const {
        auto text = Attribute(node, name);
        if (!text) return {};
        std::ranges::replace(*text, ',', ' ');
        std::istringstream words(*text);
        std::vector<double> numbers;
        for (double number = 0; words >> number;) numbers.push_back(number);
        // Reading must stop at the end of the text: "64px" stops at the p and fails. An attribute
        // without numbers fails by its count, so an empty result can only mean an absent one.
        if (!words.eof() || !allowedCounts.contains(numbers.size())) {
            FailAt(drawing.file, LineOf(node), fmt::format("bad {} '{}'", name, *text));
        }
        return numbers;
    }

    void Serialize(xmlNode* root) {
        constexpr std::string_view closing = "</g>";
        // As a group the root can be nested in another document and still passes its attributes on
        // to its shapes.
        xmlNodeSetName(root, Xml("g"));
        xmlNodeAddContent(root, Xml("\n"));  // an empty element would have no closing tag
        const std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> buffer(xmlBufferCreate(),
                                                                          xmlBufferFree);
        xmlNodeDump(buffer.get(), document.get(), root, 0, 0);
        drawing.markup = Text(xmlBufferContent(buffer.get()));
        // Cuts the last four characters, so the dump has to end in exactly this tag.
        drawing.markup.resize(drawing.markup.size() - closing.size());
    }

    Drawing& drawing;
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document{nullptr, xmlFreeDoc};
};

}  // namespace

void FailAt(const fs::path& file, int line, const std::string& what) {
    throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, what));
}

// Each include is closed inside defs, so its ids resolve but its shapes do not draw. The own
// markup is still open when the use is added, which puts the sprite under the root's attributes.
// With preserveAspectRatio off, the box fills a viewport whose sides were rounded to whole pixels.
std::string Drawing::Document(const SpriteRecipe& sprite, const Box& box) const {
    std::string text = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
        R"(viewBox="{} {} {} {}" preserveAspectRatio="none"><defs>)",
        box.x, box.y, box.width, box.height);
    for (const Drawing* include : includes) text += include->markup + "</g>";
    text += "</defs>" + markup;
    if (!sprite.id.empty()) text += fmt::format(R"(<use href="#{}{}"/>)", spritePrefix, sprite.id);
    return text + "</g></svg>";
}

// Only contents count, not paths, so files with equal contents and includes share a fingerprint.
// The order of the includes matters.
std::string Drawing::Fingerprint() const {
    std::string digests = std::string(bakerVersion) + digest;
    for (const Drawing* include : includes) digests += include->digest;
    return Digest(digests);
}

void Drawing::CheckReferences() const {
    // The map is sorted by id, so of several missing ids the first by name is reported, not the
    // first by line.
    for (const auto& [id, line] : referenceLines) {
        const auto defines = [&id](const Drawing* other) { return other->ids.contains(id); };
        if (defines(this) || std::ranges::any_of(includes, defines)) continue;
        FailAt(file, line, fmt::format("nothing has the id '{}'", id));
    }
}

std::vector<const Drawing*> DrawingLibrary::Sources(const fs::path& path) {
    const fs::path place = root / path;
    // The set sorts the files and drops duplicates. A path can match both a folder and the file of
    // that name with ".svg"; then both are taken.
    std::set<fs::path> files;
    for (const fs::path& file : {place, fs::path(place) += ".svg"}) {
        if (fs::is_regular_file(file)) files.insert(file);
    }
    if (fs::is_directory(place)) {
        for (const auto& entry : fs::recursive_directory_iterator(place)) files.insert(entry);
    }
    std::vector<const Drawing*> sources;
    for (const fs::path& file : files) {
        // Files that start with an underscore or lie directly in the root serve only as includes:
        // "common.svg" is skipped, "enemies/gunship.svg" is baked.
        const bool onlyIncluded = file.filename().string().starts_with('_') ||
                                  !file.lexically_relative(root).has_parent_path();
        if (file.extension() == ".svg" && !onlyIncluded) sources.push_back(&Load(file));
    }
    return sources;
}

std::string DrawingLibrary::NameOf(const Drawing& drawing) const {
    return drawing.file.lexically_relative(root).replace_extension();
}

const Drawing& DrawingLibrary::Load(const fs::path& file) {
    // The entry exists before the file is parsed, so files that include each other find it and the
    // recursion ends. Normalized keys give "a/../b.svg" and "b.svg" one entry, and map entries
    // stay in place, so the pointers handed out remain valid.
    const auto [entry, isNew] = drawings.try_emplace(file.lexically_normal());
    Drawing& drawing = entry->second;
    if (!isNew) return drawing;
    drawing.file = entry->first;
    const Parser parser(drawing);
    for (const auto& [href, line] : parser.includeLines) Include(drawing, href, line);
    return drawing;
}

void DrawingLibrary::Include(Drawing& drawing, const std::string& href, int line) {
    // A file beside the including one wins over one of the same path below the root.
    fs::path file = drawing.file.parent_path() / href;
    if (!fs::is_regular_file(file)) file = root / href;
    if (!fs::is_regular_file(file)) FailAt(drawing.file, line, "cannot include '" + href + "'");

    const Drawing& included = Load(file);
    // What the included file needs comes before the file itself: if a includes b and b includes c,
    // a's list is c, b. Skipping the drawing itself and repeats keeps their ids from appearing
    // twice in a document.
    auto candidates = included.includes;
    candidates.push_back(&included);
    for (const Drawing* candidate : candidates) {
        if (candidate != &drawing && std::ranges::count(drawing.includes, candidate) == 0) {
            drawing.includes.push_back(candidate);
        }
    }
}
