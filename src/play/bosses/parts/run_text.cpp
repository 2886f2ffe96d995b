#include "app/language/language_manager.h"
#include "engine/behaviour.h"
#include "engine/text/label.h"
#include "engine/text/utf8.h"

/// Types a translated text into a label, in real time.
class RunText final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("textTalk", textTalk)("keyText", keyText)("RunTextNow", &RunText::RunTextNow);
    }

    void RunTextNow() { Restart(runText, IERunText(language::LanguageManager::GetText(keyText))); }

private:
    Routine IERunText(std::string text) {
        constexpr float letterTime = 0.01f;
        constexpr float fullStopTime = 0.03f;
        std::string typed;
        for (std::string_view rest = text; !rest.empty();) {
            const bool isBreak = rest.starts_with("\\n");
            const std::string_view letter = Utf8::Prefix(rest, isBreak ? 2 : 1);
            rest.remove_prefix(letter.size());
            textTalk->SetText(typed += isBreak ? "\n" : letter);
            if (!isBreak) co_await RealSeconds(letter == "." ? fullStopTime : letterTime);
        }
    }

    Ref<Label> textTalk;
    std::string keyText;
    RoutineHandle runText;
};

REGISTER_COMPONENT(RunText);
