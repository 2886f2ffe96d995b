#pragma once

#include "data/stages/data_balance_maps.h"
#include "engine/behaviour.h"

struct LisMap {
    DataBalanceMaps::WaveIds lisWave;
};

/// Regroups the campaign's waves into new stages, first in their order and then at random, and
/// prints them. Each switch is a command that clears itself.
class CreatMap : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    std::vector<LisMap> lisLisMap;

private:
    void BuildStages();
    void PrintStages() const;

    bool SetUpMapWaveRandom = false;
    bool ShowDebugLisWaveRandom = false;
    bool ShowDebugWaveInData = false;
};
