/*
 * Builds a row for each listed language, marks one and applies it when confirmed. The rows are
 * cloned from a template once, and each opening moves the mark back to the language in use, which
 * drops a choice that was not confirmed. A click changes only the popup's own state, so leaving
 * without confirming changes nothing in the game.
 */
#include "app/language/language_manager.h"
#include "app/scenes/loading_manager.h"
#include "app/scenes/scenes_manager.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "ui/frame/popup.h"

using language::Language;

/// One row of the language picker.
class LanguageBar final : public Component {
public:
    void Describe(Fields& fields) override { fields("textLanguage", textLanguage)("mark", mark); }

    Ref<Label> textLanguage;
    Ref<Node> mark;
    Language language = Language::English;
};

/// Lists the languages under their own names. Confirming switches, and loads the scene again.
class PopupChangeLanguages final : public Popup {
public:
    void Describe(Fields& fields) override {
        Popup::Describe(fields);
        fields("listItemLanguage", listItemLanguage)("barTemplate", barTemplate);
        fields("OnClickOk", &PopupChangeLanguages::OnClickOk);
    }

    void Wake() override {
        for (const ItemLanguage& item : listItemLanguage) {
            const Ref<LanguageBar> bar = Clone(barTemplate, barTemplate->node->Parent());
            bar->language = item.language;
            bar->textLanguage->SetText(item.strLanguage);
            bar->node->name = item.strLanguage;
            // Holds `bar` by value, because the loop's variable is gone when the click comes.
            bar->node->Get<Button>()->clicked.Set(this, [this, bar] { Mark(bar->language); });
            bar->node->SetActive(true);
            bars.push_back(bar);
        }
    }

    void OnEnable() override {
        Popup::OnEnable();
        Mark(language::LanguageManager::GetLanguage());
    }

private:
    struct ItemLanguage {
        void Describe(Fields& fields) { fields("language", language)("name", strLanguage); }

        Language language = Language::English;
        // Shown as it stands, without a translation, so that players can find their own language.
        std::string strLanguage;
    };

    void Mark(Language chosen) {
        currentLanguage = chosen;
        // Goes over every row, so the old mark goes off in the same pass. A language without a row
        // leaves none marked.
        for (const auto& bar : bars) bar->mark->SetActive(bar->language == chosen);
    }

    void OnClickOk() {
        // Set before the reload, so that the new scene builds its texts in the chosen language.
        language::LanguageManager::SetLanguage(currentLanguage);
        LoadingManager::CloseScene(false, ScenesManager::ReloadScene);
    }

    std::vector<ItemLanguage> listItemLanguage;
    Ref<LanguageBar> barTemplate;

    std::vector<Ref<LanguageBar>> bars;
    Language currentLanguage = Language::English;
};

REGISTER_COMPONENT(LanguageBar, PopupChangeLanguages);
