// bake-texts DATA_FOLDER TABLE.yaml...: writes the text asset of every language.

#include <cstdio>
#include <span>
#include <stdexcept>

#include "language_string_data.h"

static void ConvertDatas(const LanguageStringData& table, const std::string& folder) {
    // Column casts the language back to an index, so the enum must run from 0 without gaps.
    for (int index = 0; index < language::languageCount; ++index) {
        const auto language = static_cast<language::Language>(index);
        if (!table.Column(language).Save(folder, language)) {
            throw std::runtime_error("cannot write below " + folder);
        }
    }
}

int main(int count, char** arguments) try {
    if (count < 2) throw std::runtime_error("usage: bake-texts DATA_FOLDER TABLE.yaml...");

    LanguageStringData table;
    // Every table is read before anything is written, so a faulty row leaves the saved assets as
    // they were. With no tables given the span is empty.
    for (const char* file : std::span(arguments + 2, arguments + count)) table.Read(file);

    ConvertDatas(table, arguments[1]);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "error: %s\n", error.what());
    return 1;
}
