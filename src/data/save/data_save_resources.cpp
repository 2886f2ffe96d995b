#include "data/save/data_save_resources.h"

namespace DataSaveResources {

void ReportRuby(int) {}
void ReportGold(int) {}
void ReportArenaMedal(int) {}

}  // namespace DataSaveResources
