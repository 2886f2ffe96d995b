/*
 * Looks up the text for a key anew on each call and hands it to a typewriter routine that fills
 * the label; a new call replaces one still typing.
 */
#include "app/language/language_manager.h"
#include "app/language/typewriter.h"
#include "engine/text/label.h"

/// Types a translated text into a label, in real time.
class RunText final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("textTalk", textTalk)("keyText", keyText)("RunTextNow", &RunText::RunTextNow);
    }

    void RunTextNow() {
        Restart(runText, IERunText(textTalk, language::LanguageManager::GetText(keyText)));
    }

private:
    Ref<Label> textTalk;
    std::string keyText;
    RoutineHandle runText;
};

REGISTER_COMPONENT(RunText);
