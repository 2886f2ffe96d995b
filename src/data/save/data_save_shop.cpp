/*
 * Keeps the count of box rolls and the times at which packs went on sale. Starting a sale stores
 * the current time as text, and the getters turn that text into seconds elapsed.
 */
#include "data/save/data_save_shop.h"

#include <algorithm>

#include "data/dev_settings.h"

namespace DataSaveShop {

namespace {

// Indexed by the value of TypeBoxEquipment, so the order here must follow that enum.
constexpr Saved<int> openCounts[] = {
    {.key = "COUNT_OPEN_BOX_NORMAL", .range = SavedRange::amount},
    {.key = "COUNT_OPEN_BOX_RACEX1", .range = SavedRange::amount},
    {.key = "COUNT_OPEN_BOX_RACEX10", .range = SavedRange::amount}};

double SecondsShown(const SaleStart& start, int idBundle) {
    const double seconds = MyLibrary::GetTotalSecondsTravelTime(start.Key(idBundle));
    // With all packs shown, a pack that never went on sale reads as 0 instead of -1, as if its
    // sale had just begun.
    return DevSettings::ShowAllPacks() ? std::max(seconds, 0.0) : seconds;
}

void StartSale(const SaleStart& start, int idBundle) { start.Set(idBundle, MyLibrary::NowText()); }

}  // namespace

int GetCountTimeOpenBox(TypeBoxEquipment type) { return openCounts[static_cast<int>(type)](); }

void SetCountTimeOpenBox(TypeBoxEquipment type, int count) {
    openCounts[static_cast<int>(type)].Set(count);
}

void ActiveSaleComboBundle(int idBundle) { StartSale(SaleComboStart, idBundle); }
void ActiveSaleFuselageBundle(int idBundle) { StartSale(SaleFuselageStart, idBundle); }
void ActiveSaleEquipmentBundle(int idBundle) { StartSale(SaleEquipmentStart, idBundle); }

// Skips the developer setting, so -1 still tells a pack that was never on sale.
double GetSaleComboBundleTimeRaw(int idBundle) {
    return MyLibrary::GetTotalSecondsTravelTime(SaleComboStart.Key(idBundle));
}

double GetSaleComboBundleTime(int idBundle) { return SecondsShown(SaleComboStart, idBundle); }

double GetSaleFuselageBundleTime(int idBundle) { return SecondsShown(SaleFuselageStart, idBundle); }

double GetSaleEquipmentBundleTime(int idBundle) {
    return SecondsShown(SaleEquipmentStart, idBundle);
}

}  // namespace DataSaveShop
