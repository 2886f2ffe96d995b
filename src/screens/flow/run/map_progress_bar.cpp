/*
 * Animates the bar and its percentage from zero to the distance flown, one stride a frame.
 */
#include "screens/flow/run/map_progress_bar.h"

#include "engine/core/format.h"
#include "engine/text/label.h"
#include "engine/ui/slider.h"
#include "play/run/waves/map_movement.h"

REGISTER_COMPONENT(MapProgressBar);

Routine MapProgressBar::IEFill() {
    constexpr float stride = 60 * Time::stepLength;
    const Ref<MapMovement> map = MapMovement::Existing();
    // Without a map the range is 0 to 1 and the distance 0, so the bar shows 0% and stops at once.
    process->SetRange(0, map ? map->MaxLength : 1);
    const float flown = map ? map->Process : 0;
    for (float value = 0;; value = MoveTowards(value, flown, stride)) {
        process->SetValue(value);
        text->SetText(ToText(process->Fraction(), "0%"));
        if (value == flown) break;
        co_await NextFrame();
    }
}
