#pragma once

#include "engine/ui/scroll_view.h"

/// A sideways scroll view that comes to rest with one page in its middle. The pages are the active
/// children of its content.
class Pager : public ScrollView {
public:
    Pager() { horizontal = true; }

    void Describe(Fields& fields) override;

    int PageCount() const { return static_cast<int>(Pages().size()); }
    /// The page it shows or is on its way to.
    int Page() const { return page; }
    /// Glides there, even while disabled; jumps if hidden. `done` is dropped if it is interrupted.
    void ScrollTo(int index, std::function<void()> done = {});
    void JumpTo(int index);
    void NextScreen() { ScrollTo(page + 1); }
    void PreviousScreen() { ScrollTo(page - 1); }

    void Reveal(Box& item) override { JumpTo(NearestPage(CenteringOffset(item))); }
    void Stop() override;

    /// With the new `Page`.
    Signal<int> pageChanged;

    void OnDragEnd() override;
    bool OnWheel(float notches) override;

private:
    float Clamped(float offset) override;
    void Coast() override;
    Routine Glide(std::function<void()> done);
    std::vector<Box*> Pages() const;
    float PageOffset(int index);
    int NearestPage(float offset);
    void Select(int index);

    int page = 0;
    RoutineHandle gliding;
};
