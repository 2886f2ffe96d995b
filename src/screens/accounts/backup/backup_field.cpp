/*
 * Turns indexes into map keys and back, and makes the field for saved texts that may be absent.
 */
#include "screens/accounts/backup/backup_field.h"

#include <charconv>

namespace BackupFields {

std::string KeyOf(std::string_view word, int index) {
    return word.empty() ? std::to_string(index) : Format("{0} {1}", word, index);
}

int IndexOf(std::string_view word, std::string_view key) {
    // The word may hold no space, as the key is cut after its first one: "stage 12" leaves "12".
    if (!word.empty()) key.remove_prefix(key.find(' ') + 1);
    return NumberIn(key.substr(0, key.find(' ')));
}

int NumberIn(std::string_view text) {
    int number = 0;
    const char* end = text.data() + text.size();
    // The number must fill the text: "12x" gives 0, and so does one too large for an int.
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

BackupField Single(std::string name, Saved<std::string> saved) {
    return Single(
        std::move(name), [saved] { return saved.Find(); },
        [saved](const std::optional<std::string>& text) { saved.Restore(text); });
}

}  // namespace BackupFields
