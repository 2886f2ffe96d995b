#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/online/task.h"

namespace platform {

enum class AdvertKind { Rewarded, Interstitial };

/// A loaded advert, good for one showing. Whoever draws it moves it on with `Play`.
class Advert : public std::enable_shared_from_this<Advert> {
public:
    struct Events {
        std::function<void()> opened;
        std::function<void()> rewarded;  // watched to its end; always before `closed`
        std::function<void()> closed;
        std::function<void(const std::string& error)> failed;  // in place of all the others
    };

    static Task<std::shared_ptr<Advert>> Load(AdvertKind kind, const std::string& unitId);
    /// Null when there is none.
    static std::shared_ptr<Advert> OnScreen();

    Advert(AdvertKind kind, int number) : kind(kind), number(number) {}

    bool CanShow() const { return !used; }
    /// It opens, or fails to, in a later frame. Throws when it was shown before.
    void Show(Events events);

    AdvertKind Kind() const { return kind; }
    /// Counts the adverts loaded, so that they need not all look alike.
    int Number() const { return number; }
    float Length() const;
    float SecondsLeft() const;
    /// Plays on; a moment after its end it closes by itself.
    void Play(float seconds);
    void Close();

private:
    AdvertKind kind;
    int number;
    bool used = false;
    float played = 0;
    Events events;
};

}  // namespace platform
