#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/preferences.h"

/// The side of the store that faces the save file.
namespace platform::Preferences {

/// What some whole frames wrote.
struct Changes {
    bool wipe = false;                                   // comes before `values`
    std::map<std::string, std::optional<Value>> values;  // nothing: the key was deleted
    bool awaited = false;                                // a save was asked for
    bool goodCopy = false;                               // the save is to be copied once written

    bool Empty() const { return !wipe && values.empty() && !goodCopy; }

    void Append(Changes later) {
        if (!later.wipe) {
            later.values.merge(values);  // keeps the later value of a key
        }
        values = std::move(later.values);
        wipe |= later.wipe;
        goodCopy |= later.goodCopy;
    }
};

/// Adds what the file held. A key that was set before keeps its value.
void Load(const std::map<std::string, Value>& saved);
Changes TakeChanges();

}  // namespace platform::Preferences
