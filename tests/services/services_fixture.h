#pragma once

#include <sstream>

#include <gmock/gmock.h>

#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/online/analytics.h"
#include "platform/online/service.h"
#include "platform/preferences.h"
#include "platform/storage/json.h"
#include "support/scene_test.h"

/// A capable device at noon on 3 March 2026, with empty scenes.
class ServicesTest : public SceneTest {
protected:
    using Texts = std::vector<std::string>;

    ServicesTest() {
        platform::Clock::UseVirtualTime();
        SetClock(3, 12);
        platform::Device().memoryMb = 8000;
    }

    static void SetClock(int day, int hour, int minute = 0) {
        platform::Clock::Set(platform::DateTime(2026, 3, day, hour, minute));
    }

    static void Enter(const std::string& scene) {
        Resources::Define("Scenes/" + scene, "active: true");
        Scenes::LoadNow(scene);
    }

    /// One of the platform's data files as it stands, each line a record for a ".jsonl".
    /// A log's lines, the older file's first.
    static std::vector<platform::Json> FileRecords(const std::string& file) {
        std::vector<platform::Json> records;
        std::istringstream lines(platform::Files::Read(file + ".old").value_or("") +
                                 platform::Files::Read(file).value_or(""));
        for (std::string line; std::getline(lines, line);)
            records.push_back(platform::Json::parse(line));
        return records;
    }

    /// One parameter of each event of that name, as text. Lets analytics start first.
    static Texts Sent(const std::string& name, const std::string& key) {
        RunFrames();
        Texts values;
        for (const auto& event : platform::Analytics::RecentEvents()) {
            for (const auto& parameter : event.parameters) {
                if (event.name != name || parameter.key != key) continue;
                values.push_back(
                    std::visit([](auto& v) { return fmt::to_string(v); }, parameter.value));
            }
        }
        return values;
    }
};

using platform::Service;
using platform::ServiceMode;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
