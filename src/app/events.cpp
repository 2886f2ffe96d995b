/*
 * Finds an event's signal in an array that is built on first use and emptied of listeners when a
 * scene unloads.
 */
#include "app/events.h"

#include "engine/scene/scenes.h"

Events::Channel& Events::ChannelOf(EventID id) {
    using Channels = std::array<Channel, static_cast<size_t>(EventID::BossAppear) + 1>;
    // `BossAppear` sizes the array, so it must stay the highest id.
    static Channels& channels = []() -> Channels& {
        Channels& all = *new Channels;
        Scenes::Unloaded().Add(nullptr, [&all] {
            for (Channel& channel : all) channel.Clear();
        });
        return all;
    }();
    return channels[static_cast<size_t>(id)];
}
