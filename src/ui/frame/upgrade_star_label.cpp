/*
 * Puts the star number and its sprite tag into the translated text, after a small leading space.
 */
#include "ui/frame/upgrade_star_label.h"

#include "app/language/language_manager.h"
#include "engine/core/format.h"

std::string UpgradeStarLabel::Get(int targetStar) {
    const std::string star = Format("{0}<sprite name=star_yellow>", targetStar);
    return "<space=0.35em>" + Format(language::LanguageManager::GetText("txt_up_star"), star);
}
