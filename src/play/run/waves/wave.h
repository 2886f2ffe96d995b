#pragma once

#include "data/stages/wave_meta.h"
#include "engine/resources/asset.h"
#include "play/run/waves/enemy_spawner.h"

/// One file of "Datas/Maps/Campaign/Waves". See docs/stages.md.
class Wave final : public Asset {
public:
    struct Spawn {
        float time;
        const Aviarel::EnemySpawner* spawner;
        Aviarel::Member member;
    };

    void Read(const Data& data, const ReadContext& context) override;

    /// Every enemy, in the order of their coming, at this run's enemy speed.
    std::vector<Spawn> Schedule() const;
    WaveFacts Facts() const;

    /// Seconds from its last enemy to the next wave, unless the field is cleared sooner.
    float rest = 4;

private:
    std::vector<std::unique_ptr<Aviarel::EnemySpawner>> groups;
};
