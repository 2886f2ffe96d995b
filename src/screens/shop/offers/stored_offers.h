#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/json_parse.h"
#include "data/save/saved.h"

/// A set number of offers, kept as one JSON list under a saved key. A list that is missing, of
/// another length, or holds an offer that `isSound` refuses (a damaged or older save) counts as
/// none, so that no card ever sells something the game does not know.
template <class Offer>
struct StoredOffers {
    using Offers = std::vector<Offer>;

    const Saved<std::string>& key;
    std::size_t count;
    bool (*isSound)(const Offer&);

    std::optional<Offers> Load() const {
        auto offers = JsonParse::TryFromJson<Offers>(key());
        if (!offers || offers->size() != count || !std::ranges::all_of(*offers, isSound)) {
            return std::nullopt;
        }
        return offers;
    }

    void Store(const Offers& offers) const { key.Set(JsonParse::ToJson(offers)); }

    /// `count` new offers, each one of `draw`, stored.
    Offers Roll(Offer (*draw)()) const {
        Offers offers(count);
        std::ranges::generate(offers, draw);
        Store(offers);
        return offers;
    }

    /// The stored offers, or new ones when there are none.
    Offers LoadOrRoll(Offer (*draw)()) const {
        if (auto offers = Load()) return *std::move(offers);
        return Roll(draw);
    }
};
