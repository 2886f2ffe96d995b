/*
 * Lists the talent asset's fields and finds a talent by its ID.
 */
#include "data/data_talents.h"

#include <algorithm>

void DataTalents::Describe(Fields& fields) {
    fields("AllTalents", AllTalents)("AllClassBorders", AllClassBorders);
}

const DataTalent* DataTalents::Find(int id) const {
    const auto talent = std::ranges::find(AllTalents, id, &DataTalent::ID);
    // Points into AllTalents, so it lasts only while that vector is unchanged.
    return talent == AllTalents.end() ? nullptr : &*talent;
}

REGISTER_ASSET(DataTalents);
