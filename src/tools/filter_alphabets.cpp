/*
 * Goes once through the listed files, in order, and logs how many characters each adds, out of how
 * many it holds, and then the new ones. The known set grows from file to file, so a character is
 * credited only to the first file that has it.
 */
#include <fstream>
#include <iterator>

#include "engine/behaviour.h"
#include "engine/core/data_folder.h"
#include "engine/core/log.h"
#include "engine/text/utf8.h"

/// Tells which characters each text file adds to those that a font must have.
class FilterAlphabets : public Component {
public:
    void Describe(Fields& fields) override {
        fields("listFileAlphabets", listFileAlphabets)("allCharacters", allCharacters);
    }

    void Start() override {
        for (size_t index = 0; index < listFileAlphabets.size(); ++index) {
            const std::string text = ReadText(listFileAlphabets[index]);
            const std::string added = TakeNewCharacters(text);
            Log::Info("List {} : {}/{}", index, Utf8::Length(added), Utf8::Length(text));
            if (!added.empty()) Log::Write(LogLevel::Info, added);
        }
    }

private:
    static std::string ReadText(const std::string& path) {
        std::ifstream file(DataFolder() / path);
        // Only a warning: the text is then empty, and the file is logged as 0/0.
        if (!file) Log::Warning("Cannot read {}", path);
        std::string text(std::istreambuf_iterator<char>(file), {});
        std::erase(text, '\0');  // which parts the texts of a baked language
        return Utf8::MakeValid(text);
    }

    std::string TakeNewCharacters(std::string_view text) {
        // New characters are only ever appended, so all from this position on came from this text.
        // With "ab" known, the text "bcc" makes it "abc", and "c" is returned.
        const size_t known = allCharacters.size();
        while (!text.empty()) {
            const std::string_view character = Utf8::Prefix(text, 1);
            if (allCharacters.find(character) == std::string::npos) allCharacters += character;
            text.remove_prefix(character.size());
        }
        return allCharacters.substr(known);
    }

    /// Absolute, or from the game's data folder.
    std::vector<std::string> listFileAlphabets;
    std::string allCharacters;
};

REGISTER_COMPONENT(FilterAlphabets);
