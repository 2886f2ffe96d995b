/*
 * Turns the data of a template file into a tree of plans, with inheritance and parameters already
 * worked out. Applying a file lays its base down first, then makes its removals and renamings,
 * then adds its values and children, each child going through the same steps. Only when the whole
 * tree stands does a second pass replace each `$name`, so that a `with` in an extending file also
 * reaches what its base wrote.
 */
#include "engine/resources/node_plan.h"

#include <algorithm>

#include "engine/resources/resource_files.h"

namespace {

void Apply(NodePlan& plan, const Data& written);

// The pointer holds only until `children` next changes size.
NodePlan* FindChild(NodePlan& plan, std::string_view key) {
    const auto found = std::ranges::find(plan.children, key, &NodePlan::key);
    return found == plan.children.end() ? nullptr : &*found;
}

/// A key such as "Body/Gun" reaches into inherited children.
void ApplyChild(NodePlan& plan, std::string_view key, const Data& written) {
    const size_t slash = key.find('/');
    // For "Body/Gun" `slash` is 4: "Body" must already be there, and "Gun" is then sought inside
    // it. Only the last part of a path can create a child.
    NodePlan* child = FindChild(plan, key.substr(0, slash));
    if (slash != key.npos) {
        if (!child) written.Fail("there is no child '" + std::string(key.substr(0, slash)) + "'");
        return ApplyChild(*child, key.substr(slash + 1), written);
    }
    if (!child) child = &plan.children.emplace_back(std::string(key));
    Apply(*child, written);
}

void Remove(NodePlan& plan, const Data& name) {
    // The whole key has to match, "#" and what follows included.
    const auto named = [&](const auto& entry) { return entry.key == name.Text(); };
    if (std::erase_if(plan.values.items, named) + std::erase_if(plan.children, named) == 0) {
        name.Fail("there is no component or child '" + name.text + "' to remove");
    }
}

void Replace(NodePlan& plan, const Data& entry) {
    Data* component = plan.values.Find(entry.key);
    if (!component) entry.Fail("there is no such component to replace");
    // Only the key changes, so the inherited values stay and pass to the new component.
    component->key = entry.Text();
}

/// A component's single value becomes the entry without a key, which is its first field.
Data Spelled(const Data& entry) {
    const bool isComponent = std::isupper(static_cast<unsigned char>(entry.key[0]));
    if (!isComponent || !entry.IsScalar()) return entry;
    return {Data::Kind::Map, entry.key, {}, {entry.WithText(entry.text)}, entry.file, entry.line};
}

void ApplyValue(NodePlan& plan, const Data& entry) {
    const Data value = Spelled(entry);
    Data* own = plan.values.Find(entry.key);
    // A new entry is kept even when null, but null written over an existing one changes nothing.
    if (!own) {
        plan.values.items.push_back(value);
    } else if (!value.IsNull()) {
        own->Merge(value);
        if (!own->Find("")) return;
        // The first field may now be there twice, so what was written last is read last.
        for (const Data& written : value.items) {
            // If `own` holds `text` and then the entry without a key, writing `text` again moves
            // it behind that entry. This relies on `Merge` having left each written key in `own`.
            const auto merged = std::ranges::find(own->items, written.key, &Data::key);
            std::rotate(merged, merged + 1, own->items.end());
        }
    }
}

void Apply(NodePlan& plan, const Data& written) {
    if (const Data* extends = written.Find("extends")) {
        // Has to outlive the nested `Apply`, or a file that comes to extend itself would recurse
        // without end.
        const ResourceFiles::Base base(*extends);
        // A child that names a base drops what it had inherited under its key. `files` is emptied
        // too, which is why the base's file is added after the nested `Apply`.
        plan = {plan.key};
        Apply(plan, base.data);
        plan.files.push_back(base.data.file);
    }
    // Done before the entries are applied, so that a removed key can be written anew and a renamed
    // component takes values under its new key.
    if (const Data* remove = written.Find("remove")) {
        for (const Data& name : remove->Items()) Remove(plan, name);
    }
    if (const Data* replace = written.Find("replace")) {
        for (const Data& entry : replace->Entries()) Replace(plan, entry);
    }
    for (const Data& entry : written.Entries()) {
        if (entry.key == "children") {
            for (const Data& child : entry.Entries()) ApplyChild(plan, child.key, child);
        } else if (entry.key != "extends" && entry.key != "remove" && entry.key != "replace") {
            ApplyValue(plan, entry);
        }
    }
}

using Ancestors = std::vector<const NodePlan*>;

/// "$name" is the value of that name under `with` at the root of the file it is written in.
const Data& ParameterValue(const Data& use, const Ancestors& ancestors) {
    // Searched from the innermost node outwards, and only the nearest root of that file is asked.
    for (auto plan = ancestors.rbegin(); plan != ancestors.rend(); ++plan) {
        if (!(*plan)->IsRootOf(use.file)) continue;
        const Data* parameters = (*plan)->values.Find("with");
        const Data* value = parameters ? parameters->Find(use.text.substr(1)) : nullptr;
        if (value && value != &use) return *value;
        break;
    }
    use.Fail("'with' gives no value for " + use.text);
}

// A lone `$` is plain text.
bool IsParameter(const std::string& text) { return text.size() > 1 && text.starts_with('$'); }

void FillValue(Data& value, const Ancestors& ancestors) {
    // A key can be one too: the time of a clip's key frame.
    if (IsParameter(value.key))
        value.key = ParameterValue(value.WithText(value.key), ancestors).text;
    if (IsParameter(value.text)) {
        Data filled = ParameterValue(value, ancestors);
        filled.key = value.key;
        value = std::move(filled);
    }
    for (Data& item : value.items) FillValue(item, ancestors);
}

void FillParameters(NodePlan& plan, Ancestors& ancestors) {
    ancestors.push_back(&plan);
    // Filled before the rest, because other values copy from it and a copied text is not looked up
    // again.
    if (Data* parameters = plan.values.Find("with")) FillValue(*parameters, ancestors);
    FillValue(plan.values, ancestors);
    for (NodePlan& child : plan.children) FillParameters(child, ancestors);
    ancestors.pop_back();
}

}  // namespace

NodePlan NodePlan::FromFile(const Data& file, std::string name) {
    NodePlan plan{std::move(name)};
    Apply(plan, file);
    // Added after `Apply`, which may reset the plan, and before the filling, which needs it to
    // find the root.
    plan.files.push_back(file.file);
    Ancestors ancestors;
    FillParameters(plan, ancestors);
    return plan;
}

bool NodePlan::IsRootOf(const std::string* file) const {
    // Compares addresses, not names.
    return std::ranges::count(files, file) > 0;
}
