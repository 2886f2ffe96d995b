#include "services/services.h"

#include "services/online/firebase_database_manager.h"

void Services::Start() { FirebaseDatabaseManager::Instance(); }
