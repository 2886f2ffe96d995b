/*
 * Turns the campaign's waves into text for the arena's tiers and writes it to the log. When a
 * switch is set, Gather first sorts the waves into groups of ordinary ones and a list of bosses,
 * on which both printing methods rely. ShowMapRandom and ShowMapFix then give each rank a window
 * of groups that moves up with the rank, so higher ranks draw on later parts of the campaign.
 */
#include <ranges>
#include <set>

#include "engine/core/log.h"
#include "engine/render/overlay.h"
#include "tools/wave_lists.h"

using DataBalanceMaps::WaveIds;

/// Prints wave lists for the arena's tiers, made from the campaign's waves. Each switch is a
/// command that clears itself. Groups and bosses that do not exist are passed over.
class CreatArenaMap : public DeveloperTool {
public:
    void Describe(Fields& fields) override {
        fields("isShowWRandom", isShowWRandom)("isShowWFix", isShowWFix);
        fields("indexRankStart", indexRankStart)("indexRankEnd", indexRankEnd);
        fields("numberLisInRank", numberLisInRank)("indexBossStart", indexBossStart);
        fields("numberMaxToRd", numberMaxToRd);
    }

    void DrawGizmos() override {
        if (!isShowWRandom && !isShowWFix) return;
        Gather();
        if (std::exchange(isShowWRandom, false)) ShowMapRandom();
        if (std::exchange(isShowWFix, false)) ShowMapFix();
    }

private:
    void Gather() {
        constexpr int firstBossWave = 5000;
        std::set<int> seen;
        WaveIds group;
        for (const int wave : DataBalanceMaps::AllCampaignMaps() | std::views::join) {
            // A wave that several stages share counts once, at its first place in the campaign.
            if (!seen.insert(wave).second) continue;
            (wave < firstBossWave ? group : lisWaveBoss).push_back(wave);
            // A group is stored only when full, and the exchange empties it for the next. With a
            // size of 5, 23 ordinary waves give 4 groups, and the last 3 waves are left out.
            if (std::ssize(group) == numberMaxToRd)
                listMapEndlessDatas.push_back(std::exchange(group, {}));
        }
    }

    int GroupCount() const { return static_cast<int>(listMapEndlessDatas.size()); }
    int BossCount() const { return static_cast<int>(lisWaveBoss.size()); }

    /// The bosses from `boss` on, spread over the tiers.
    int BossStep(int boss) const {
        // Whole steps only: with 20 bosses and ranks 1 to 10, boss 5 gives (20 - 5) / 9 = 1. An
        // empty range of ranks, or a boss past the end, gives 0.
        const int ranks = indexRankEnd - indexRankStart;
        return ranks > 0 ? std::max((BossCount() - boss) / ranks, 0) : 0;
    }

    static std::string RankText(int rank, const std::string& lists) {
        // Doubled braces print a single one, so the three in a row are a printed brace followed by
        // the place of the lists.
        return fmt::format("\nnew List<int[]>//Rank {}: \n{{{}\n}},", rank, lists);
    }

    void ShowMapRandom() const {
        constexpr int wavesPerGroup = 3;
        const int lastBoss = BossCount() - 1;
        // With 40 groups and ranks 1 to 10, rank 1 draws from groups 9 to 30. Both ends rise by
        // one per rank, so rank 9, the last printed, draws from 17 to 38. With 20 bosses, rank 1
        // gets bosses 5 to 10.
        int groupEnd = GroupCount() - indexRankEnd;
        int groupStart = std::max(groupEnd / 3 - 1, 0);
        int bossStart = indexRankStart + 4;
        int bossEnd =
            std::min(std::max(indexRankStart + 9, BossCount() + 2 - 2 * indexRankEnd), lastBoss);
        std::string text;
        for (int rank = indexRankStart; rank < indexRankEnd; ++rank) {
            text +=
                RankText(rank, fmt::format("\n //Normal Waves \n new int[] {{{}}},"
                                           "\n //Boss Waves \n new int[] {{{}}}",
                                           CreatListWaveRandom(groupStart, groupEnd, wavesPerGroup),
                                           CreatListWaveBossRd(bossStart, bossEnd)));
            // Worked out before bossStart moves and used for both ends, so the window keeps its
            // width until bossEnd reaches the last boss.
            const int step = BossStep(bossStart);
            groupEnd = std::min(groupEnd + 1, GroupCount() - 1);
            ++groupStart;
            bossStart += step;
            bossEnd = std::min(bossEnd + step, lastBoss);
        }
        Log::Write(LogLevel::Info, text);
    }

    void ShowMapFix() const {
        // The width of the window in groups. With 40 groups and a last rank of 10 it is 29, so
        // rank 1 draws from groups 1 to 29 and rank 10, included here, from 10 to 38.
        const int plusIndex = GroupCount() - indexRankEnd - 1;
        Log::Info("listMapEndlessDatas: {} plusIndex: {}", GroupCount(), plusIndex);
        std::string text;
        for (int rank = indexRankStart, boss = indexBossStart; rank <= indexRankEnd; ++rank) {
            std::string lists;
            for (int list = 0; list < numberLisInRank; ++list) {
                lists += "\nnew int[] {" + CreatMapFix(rank, rank + plusIndex, boss) + "},";
            }
            text += RankText(rank, lists);
            // The lists of one rank all start at the same boss, since CreatMapFix advances its own
            // copy. Only here does the start move on, and past the end it falls back to the last
            // boss.
            boss = boss >= BossCount() ? BossCount() - 1 : boss + BossStep(boss);
        }
        Log::Write(LogLevel::Info, text);
    }

    /// Up to `count` waves at random from each group from `first` to `last`.
    WaveIds Draw(int first, int last, int count) const {
        WaveIds waves;
        for (int index = std::max(first, 0); index <= last && index < GroupCount(); ++index) {
            // A copy, so that drawing from it leaves the stored group whole for the next lists.
            WaveIds group = listMapEndlessDatas[index];
            for (int taken = 0; taken < count && !group.empty(); ++taken) {
                waves.push_back(TakeRandomWave(group));
            }
        }
        return waves;
    }

    std::string CreatListWaveRandom(int first, int last, int count) const {
        return DisplayLisWave(Draw(first, last, count));
    }

    std::string CreatListWaveBossRd(int first, int last) const {
        WaveIds waves;
        // Bosses are taken in order, the last included. The caller keeps `last` within the list,
        // and without any bosses it is -1, so nothing is read.
        for (int index = std::max(first, 0); index <= last; ++index)
            waves.push_back(lisWaveBoss[index]);
        return DisplayLisWave(waves);
    }

    std::string CreatMapFix(int first, int end, int boss) const {
        constexpr size_t longest = 36;
        // Lengths that count the bosses already added. A full list is thus 3 ordinary waves, a
        // boss, then 5, 6 and 8 waves with a boss after each, then 10 waves up to the limit of 36
        // and a closing boss as the 37th.
        constexpr size_t bossAfter[] = {3, 9, 16, 25};
        WaveIds waves;
        for (const int wave : Draw(first, end - 1, numberMaxToRd)) {
            if (waves.size() >= longest) break;
            waves.push_back(wave);
            if (std::ranges::count(bossAfter, waves.size())) AppendBoss(waves, lisWaveBoss, boss++);
        }
        AppendBoss(waves, lisWaveBoss, boss);
        return DisplayLisWave(waves);
    }

    bool isShowWRandom = false;
    bool isShowWFix = false;
    int indexRankStart = 1;
    int indexRankEnd = 10;
    int numberLisInRank = 8;
    int indexBossStart = 0;
    /// The size of a group.
    int numberMaxToRd = 5;

    /// The ordinary waves in groups, in the campaign's order.
    DataBalanceMaps::WaveLists listMapEndlessDatas;
    WaveIds lisWaveBoss;
};

REGISTER_COMPONENT(CreatArenaMap);
