// bake-waves TABLE WAVE_FILE...: writes how many enemies each wave holds, and which hold a boss.

#include <filesystem>
#include <fstream>
#include <iostream>

#include <yaml-cpp/yaml.h>

namespace {

void AddWave(YAML::Node& table, const std::filesystem::path& file) {
    const std::string name = file.stem();
    int enemies = 0;
    for (const YAML::Node& group : YAML::LoadFile(file)["groups"]) {
        // A group on both sides counts double: a count of 3 adds 6, and one without a count adds
        // 2.
        const int sides = group["side"].as<std::string>("") == "Both" ? 2 : 1;
        enemies += group["count"].as<int>(1) * sides;
        // The first push makes "bosses" a list; without a boss in the waves the key is absent.
        if (group["boss"]) table["bosses"].push_back(name);
    }
    table["enemies"][name] = enemies;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    YAML::Node table;
    table["asset"] = "WaveMetaTable";
    for (int index = 2; index < argc; ++index) {
        try {
            AddWave(table, argv[index]);
        } catch (const YAML::Exception& fault) {
            std::cerr << argv[index] << ": " << fault.what() << '\n';
            // Leaves before the output is opened, so an earlier table survives a faulty wave.
            return 1;
        }
    }
    const std::filesystem::path output = argv[1];
    std::filesystem::create_directories(output.parent_path());
    // The flush comes before the test, so a failed write also gives exit code 1.
    return std::ofstream(output) << table << std::endl ? 0 : 1;
}
