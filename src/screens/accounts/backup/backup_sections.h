#pragma once

#include "screens/accounts/backup/backup_field.h"

/// One area of the save in the cloud backup.
struct BackupSection {
    std::string name;
    /// Its place in the write-back: setters report to analytics and quests, which read what was
    /// written before them.
    int turn;
    std::vector<BackupField> (*fields)();
};

/// In the document's order. The names in here are a file format: never change one.
const std::vector<BackupSection>& BackupSections();
