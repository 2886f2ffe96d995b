/*
 * Copies the save into a document and back, section by section, as BackupSections lays it out.
 * LoadFromPrefs reads each field into raw JSON, FromJson checks a whole text before a document
 * exists, and OverwriteToPrefs writes one to the save. Loading and writing run each section
 * through SafeRun; FromJson does not, so its errors reach the caller.
 */
#include "screens/accounts/backup/backup_datas.h"

#include "data/save/data_save_equipments.h"
#include "engine/core/log.h"
#include "screens/accounts/backup/backup_sections.h"

namespace {

void SafeRun(const std::function<void()>& action, const std::string& sectionName) {
    try {
        action();
    } catch (const std::exception& error) {
        // A document comes from outside: a damaged section is the document's fault, not ours.
        Log::Warning(
            "BackupDatas: section '{}' failed, skipping it and continuing with the rest. {}",
            sectionName, error.what());
    }
}

}  // namespace

BackupDatas BackupDatas::LoadFromPrefs() {
    BackupDatas document;
    for (const BackupSection& section : BackupSections()) {
        Values values;
        const auto load = [&] {
            for (const BackupField& field : section.fields()) values.Set(field.name, field.load());
        };
        SafeRun(load, section.name);
        // After a failure this still stores the fields that were read before it.
        document.sections.Set(section.name, values);
    }
    return document;
}

std::optional<BackupDatas> BackupDatas::FromJson(std::string_view text) {
    const auto members = JsonParse::FromJson<std::optional<Values>>(text).value_or(Values());
    BackupDatas document;
    bool hasSection = false;
    for (const BackupSection& section : BackupSections()) {
        const RawJson* json = members.Find(section.name);
        // A missing section is read as "{}" and becomes an empty set of values, while a JSON null
        // becomes nullopt, which OverwriteToPrefs skips.
        const auto values = JsonParse::FromJson<std::optional<Values>>(json ? json->text : "{}");
        document.sections.Set(section.name, values);
        if (!json || !values) continue;
        hasSection = true;
        // The writers that parse returns are dropped: it is called only so that a value of the
        // wrong shape throws before the save is touched.
        for (const BackupField& field : section.fields())
            field.parse(values->GetOr(field.name, {}));
    }
    return hasSection ? std::optional(document) : std::nullopt;
}

void BackupDatas::OverwriteToPrefs() const {
    // Sorted in a copy, since the shared list keeps the order of the document.
    std::vector<BackupSection> inTurn = BackupSections();
    std::ranges::sort(inTurn, {}, &BackupSection::turn);
    for (const BackupSection& section : inTurn) {
        const std::optional<Values>& values = sections.at(section.name);
        const auto write = [&] {
            for (const BackupField& field : section.fields()) {
                // Each field is parsed and written before the next, so a failure leaves the
                // earlier fields of its section written.
                field.parse(values->GetOr(field.name, {}))();
            }
        };
        if (values) SafeRun(write, section.name);
    }
    DataSaveEquipments::ResetStatic();
}
