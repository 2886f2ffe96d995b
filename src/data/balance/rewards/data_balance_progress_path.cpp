/*
 * Maps the player's experience onto a fixed path of nodes, each with an XP threshold and gifts.
 * Level, NodeTarget and NodeNearest all rest on CountNodesReached, which searches the sorted table
 * with saved XP; the unlock lookups go the other way, from an item to its threshold. A one-time
 * migration brings unlocks in line with the nodes already collected.
 */
#include "data/balance/rewards/data_balance_progress_path.h"

#include <algorithm>

#include "data/balance/lookup.h"
#include "data/data_common.h"
#include "data/item_catalogue.h"
#include "data/save/data_save_progress_path.h"

namespace DataBalanceProgressPath {

namespace {

struct PathNode {
    int xp;
    std::vector<Gift> gifts;  // kind, number, id
};

// Thresholds must stay in ascending order, because CountNodesReached does a binary search on them.
// The row position is the node number, and collected marks in the save use that number, so
// reordering rows affects existing players.
const std::vector<PathNode>& AllNodes() {
    using enum GiftType;
    static const std::vector<PathNode> nodes = {
        {10, {{Equipment, 1, 2000}, {Equipment, 1, 2001}}},  // 0
        {100, {{Gold, 5000}}},
        {200, {{Equipment, 1, 3002}}},
        {350, {{Equipment, 1, 3000}}},
        {500, {{Equipment, 1, 1002}}},
        {650, {{Equipment, 1, 2002}}},
        {800, {{Key, 1, 0}}},
        {1000, {{Equipment, 1, 1008}}},
        {1250, {{Equipment, 1, 2004}}},
        {1500, {{Talent, 2, 0}}},
        {2000, {{Equipment, 1, 3001}}},  // 10
        {3000, {{Equipment, 1, 3008}}},
        {4000, {{Talent, 1, 1}}},
        {5000, {{Equipment, 1, 2007}}},
        {6000, {{Frame, 1, 1}}},
        {7000, {{Key, 2, 0}}},
        {8000, {{Spaceship, 1, 3}}},
        {9000, {{Equipment, 1, 1007}}},
        {10000, {{Equipment, 1, 2003}}},
        {11000, {{Key, 2, 0}}},
        {12500, {{Equipment, 1, 1004}}},  // 20
        {14000, {{Frame, 1, 2}}},
        {15500, {{Equipment, 1, 1003}}},
        {17000, {{Spaceship, 1, 5}}},
        {18500, {{Ruby, 100}}},
        {20000, {{Talent, 1, 2}}},
        {22000, {{Key, 1, 1}}},
        {24000, {{Equipment, 1, 3004}}},
        {26000, {{Gold, 10000}}},
        {28000, {{Equipment, 1, 3005}}},
        {30000, {{Frame, 1, 3}}},  // 30
        {32000, {{Spaceship, 1, 2}}},
        {34000, {{Gold, 15000}}},
        {36000, {{Equipment, 1, 2008}}},
        {38000, {{Equipment, 1, 1006}}},
        {40000, {{Equipment, 1, 2009}}},
        {42000, {{Key, 2, 0}}},
        {44000, {{Equipment, 1, 2005}}},
        {46000, {{Frame, 1, 4}}},
        {48000, {{Equipment, 1, 2006}}},
        {50000, {{Talent, 1, 3}}},  // 40
        {53000, {{Gold, 20000}}},
        {56000, {{Frame, 1, 5}}},
        {59000, {{Equipment, 1, 3006}}},
        {62000, {{Ruby, 100}}},
        {65000, {{Key, 3, 0}}},
        {68000, {{Gold, 20000}}},
        {71000, {{Frame, 1, 6}}},
        {74000, {{Ruby, 100}}},
        {77000, {{Key, 1, 1}}},
        {80000, {{Talent, 1, 4}}},  // 50
        {83000, {{Gold, 25000}}},
        {86000, {{Frame, 1, 7}}},
        {89000, {{Equipment, 1, 3007}}},
        {92000, {{Ruby, 100}}},
        {95000, {{Key, 3, 0}}},
        {98000, {{Gold, 30000}}},
        {101000, {{Ruby, 100}}},
        {104000, {{Frame, 1, 8}}},
        {107000, {{Ruby, 100}}},
        {110000, {{Equipment, 1, 1009}}},  // 60
        {114000, {{Key, 1, 1}}},
        {118000, {{Gold, 30000}}},
        {122000, {{Ruby, 100}}},
        {126000, {{Frame, 1, 9}}},
        {130000, {{Key, 2, 1}}},
        {134000, {{Ruby, 100}}},
        {138000, {{Key, 2, 1}}},
        {142000, {{Gold, 30000}}},
        {146000, {{Ruby, 100}}},
        {150000, {{Key, 2, 1}}},  // 70
        {160000, {{Gold, 50000}}},
        {180000, {{Ruby, 200}}},
        {200000, {{Frame, 1, 10}}},
    };
    return nodes;
}

// Remembers that the migration has run. Under this same key it will not run again, so another
// reordering would need a new key.
constexpr Saved<bool> isReorderMigrated{"MIGRATE_PATH_REORDER_2026_07_22_v4"};

// The search finds the first node whose threshold lies above `xp`, and its position equals the
// number of nodes reached. A threshold met exactly counts as reached: 100 XP gives 2.
int CountNodesReached(int xp) {
    return static_cast<int>(std::ranges::upper_bound(AllNodes(), xp, {}, &PathNode::xp) -
                            AllNodes().begin());
}

// Node numbers start at 0, so the count of reached nodes is also the number of the next one: 100
// XP leads to node 2, at 200 XP. Once all are reached it stays on the last node.
int NodeAfter(int xp) { return std::min(CountNodesReached(xp), MaxNodeNumber() - 1); }

// Returns the threshold of the first node that gives the item, or -1 when the path does not
// contain it.
int XPOfGift(GiftType type, int id) {
    for (const PathNode& node : AllNodes()) {
        for (const Gift& gift : node.gifts) {
            if (gift.type == type && gift.id == id) return node.xp;
        }
    }
    return -1;
}

}  // namespace

int MaxNodeNumber() { return static_cast<int>(AllNodes().size()); }

// Past the table the path goes on in steps as large as its last one, 200000 - 180000 = 20000. Node
// 75, two beyond the last, therefore needs 240000. A negative node gives the first threshold.
int GetNodeXP(int node) {
    const auto& nodes = AllNodes();
    const int last = MaxNodeNumber() - 1;
    if (node <= last) return ClampedAt(nodes, node).xp;
    return nodes[last].xp + (nodes[last].xp - nodes[last - 1].xp) * (node - last);
}

// Works on a copy, so the rarities filled in here do not reach the shared table. A node outside
// the path gives the gifts of the nearest one.
std::vector<Gift> GetDataNoteGift(int node) {
    std::vector<Gift> gifts = ClampedAt(AllNodes(), node).gifts;
    for (Gift& gift : gifts) {
        // Unlocks and blueprints refer to a catalogue item and take its rarity; for other gifts
        // the rarity follows from the gift itself.
        gift.rarity = gift.IsUnlock() || gift.IsBlueprint()
                          ? ItemCatalogue::RarityOf(gift.id)
                          : DataCommon::GetStandardGiftRarity(gift);
    }
    return gifts;
}

// The number of the last node reached. Below 10 XP no node is reached and this is -1, which
// callers that compute with the level must cope with.
int Level() { return CountNodesReached(DataSaveProgressPath::XP()) - 1; }

int NodeTarget() { return NodeAfter(DataSaveProgressPath::XP()); }

// Works like NodeTarget but from XPSave, a separately saved value, so the two can point at
// different nodes.
int NodeNearest() { return NodeAfter(DataSaveProgressPath::XPSave()); }

int GetEquipmentUnlockXP(int id) { return XPOfGift(GiftType::Equipment, id); }

int GetSpaceshipUnlockXP(int id) { return XPOfGift(GiftType::Spaceship, id); }

void MigrateReorderedEquipmentNodes() {
    if (isReorderMigrated()) return;
    // Set before the loop, so the work is not repeated even if the loop is cut short.
    isReorderMigrated.Set(true);
    for (int node = 0; node < MaxNodeNumber(); ++node) {
        if (!DataSaveProgressPath::IsCollected(node)) continue;
        for (const Gift& gift : AllNodes()[node].gifts) {
            // Allows the unlock of items that now sit on a collected node. Gifts of other kinds
            // are passed over, so no gold, keys or rubies are handed out again.
            if (gift.IsUnlock()) ItemCatalogue::AllowUnlock(gift.id);
        }
    }
}

}  // namespace DataBalanceProgressPath
