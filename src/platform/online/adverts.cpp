/*
 * Runs one advert at a time through a timed showing. A loaded advert waits until `Show` has
 * checked the service and put it in the shared `onScreen` slot. From then on the caller's `Play`
 * adds up the seconds, raises the reward and at last closes the advert, which frees the slot.
 */
#include "platform/online/adverts.h"

#include <algorithm>
#include <stdexcept>

#include "platform/online/service.h"

namespace platform {
namespace {

constexpr float rewardedSeconds = 5;
constexpr float interstitialSeconds = 3;
constexpr float lingerSeconds = 0.8f;  // long enough to read that the reward was earned

std::shared_ptr<Advert> onScreen;
int loaded = 0;

/// Each event is raised at most once.
template <class Event, class... Args>
void Raise(Event& event, const Args&... args) {
    // The handler is emptied before it runs, so even one that calls back into the advert cannot
    // raise its event twice.
    if (const Event handler = std::exchange(event, nullptr)) {
        handler(args...);
    }
}

}  // namespace

Task<std::shared_ptr<Advert>> Advert::Load(AdvertKind kind, const std::string& unitId) {
    return Request(Service::Adverts, [kind, unitId] {
        if (unitId.empty()) {
            throw std::runtime_error("The advert unit has no id");
        }
        return std::make_shared<Advert>(kind, loaded++);
    });
}

std::shared_ptr<Advert> Advert::OnScreen() { return onScreen; }

void Advert::Show(Events showEvents) {
    if (std::exchange(used, true)) {
        throw std::logic_error("An advert can be shown only once");
    }
    events = std::move(showEvents);
    CheckDependencies(Service::Adverts).Then([self = shared_from_this()](const Task<>& check) {
        if (!check.Succeeded() || onScreen) {
            Raise(self->events.failed, onScreen ? "Another advert is on screen" : check.Error());
            return;
        }
        onScreen = self;
        Raise(self->events.opened);
    });
}

float Advert::Length() const {
    return kind == AdvertKind::Rewarded ? rewardedSeconds : interstitialSeconds;
}

float Advert::SecondsLeft() const { return std::max(0.f, Length() - played); }

void Advert::Play(float seconds) {
    played += seconds;
    if (kind == AdvertKind::Rewarded && played >= Length()) {
        Raise(events.rewarded);
    }
    // A rewarded advert earns at 5 s and closes at 5.8 s.
    if (played >= Length() + lingerSeconds) {
        Close();
    }
}

void Advert::Close() {
    if (onScreen.get() == this) {
        // The slot may hold the last reference, so this one keeps the advert alive until the
        // `closed` handler returns.
        const auto keptAlive = std::exchange(onScreen, nullptr);
        // A `Play` after an early close must not earn the reward.
        events.rewarded = nullptr;
        Raise(events.closed);
    }
}

}  // namespace platform
