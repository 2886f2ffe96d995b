/*
 * Reveals a label's text by raising its count of visible characters, with a short wait after each
 * letter and none after a line break.
 */
#include "app/language/typewriter.h"

#include "engine/text/label.h"
#include "engine/text/utf8.h"

Routine IERunText(Ref<Label> label, std::string text) {
    constexpr float letterTime = 0.01f;
    constexpr float fullStopTime = 0.03f;
    if (text.empty()) co_return;
    text = TypedText(std::move(text));

    // Laid out whole and then uncovered, so that no word jumps to the next line half typed.
    label->SetText(text);
    // Runs at the end and also when the routine is stopped, by which time the label may be gone.
    const Finally showAll([label] {
        if (label) label->visibleCharacters = -1;
    });
    const std::string words = label->Words();
    for (int index = 0; index < Utf8::Length(words); ++index) {
        const std::string_view letter = Utf8::At(words, index);
        label->visibleCharacters = index + 1;
        if (letter != "\n") co_await RealSeconds(letter == "." ? fullStopTime : letterTime);
    }
}

std::string TypedText(std::string text) {
    // The search resumes at the inserted break, which cannot match again.
    for (size_t at = 0; (at = text.find("\\n", at)) != text.npos;) text.replace(at, 2, "\n");
    return text;
}
