#pragma once

#include <vector>

#include "engine/render/sprite_frame.h"
#include "engine/resources/asset.h"

/// The scale of rarities, from the lowest up.
enum class ItemClass { C, B, A, S, SS };

struct DataTalent {
    /// What its saved values and its numbers in `DataBalanceTalent` go by.
    int ID = 0;
    ItemClass Class = ItemClass::C;
    const SpriteFrame* Icon = nullptr;
    /// The uses that a run starts with and can hold.
    int Point = 1;
    /// Rubies for one charge.
    int Price = 0;
    /// Never shown or sold.
    bool Locked = false;

    void Describe(Fields& fields) {
        fields("ID", ID)("Class", Class)("Icon", Icon);
        fields("Point", Point)("Price", Price)("Locked", Locked);
    }
};

class DataTalents : public Asset {
public:
    void Describe(Fields& fields) override;

    /// Null for an id that is not listed.
    const DataTalent* Find(int id) const;

    /// In the order shown. The first is the one that refills for free.
    std::vector<DataTalent> AllTalents;
    /// By `ItemClass`.
    std::vector<const SpriteFrame*> AllClassBorders;
};
