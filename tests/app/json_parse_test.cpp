/*
 * Checks that JSON survives a round trip unchanged and that text which does not fit the type is
 * refused. Members are matched by name: those missing keep their defaults, and unknown ones are
 * skipped.
 */
#include "app/json_parse.h"

#include <gtest/gtest.h>

#include "data/equipment.h"
#include "engine/core/ordered_map.h"

namespace {

struct Document {
    std::optional<std::string> note = "unset";
    float score = 0.1f;
    OrderedMap<int, std::vector<bool>> stars;
    std::vector<SaveSquadron> squadrons;

    void Members(auto& members) {
        members("note", note)("score", score)("stars", stars)("squadrons", squadrons);
    }
};

}  // namespace

TEST(JsonParse, KeepsOrderAndTellsNullFromEmpty) {
    const std::string text =
        R"({"note":null,"score":0.1,"stars":{"9":[true,false],"2":[]},"squadrons":)"
        R"([{"idSpaceship":1,"leftEquipments":[1000,-1],"rightEquipments":[]}]})";
    // Key 9 stands before 2, so the text comes back the same only if the order is kept. The score
    // must also print as 0.1 and not with a float's extra digits.
    EXPECT_EQ(JsonParse::ToJson(JsonParse::FromJson<Document>(text)), text);
    EXPECT_EQ(JsonParse::FromJson<Document>("{}").note, "unset");
    EXPECT_FALSE(JsonParse::FromJson<std::optional<Document>>("null"));
}

TEST(JsonParse, ItemRecords) {
    EXPECT_EQ(JsonParse::ToJson(Equipment{1004, 4, TypeEquipment::MainGun, 0, 0, 3}),
              R"({"instanceId":1004,"id":4,"type":1,"level":0,"rank":0,"rarity":3})");
    EXPECT_EQ(Equipment::FromStringData(R"({"rank":2,"extra":[1],"instanceId":7})"),
              (Equipment{.instanceId = 7, .rank = 2}));
    // The last number is too large for a 32-bit int.
    for (const std::string bad : {"", "null", "[1]", "7", "{", R"({"level":"x"})",
                                  R"({"level":1.5})", R"({"level":4000000000})"}) {
        EXPECT_FALSE(Equipment::FromStringData(bad)) << bad;
    }
    // Nesting this deep must end in an error, not in an exhausted stack.
    EXPECT_THROW(JsonParse::FromJson<RawJson>(std::string(100000, '[')), JsonError);
}
