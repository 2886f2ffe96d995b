/*
 * Eases a sideways scroll view until one page is centred and then keeps it there. Drags, the wheel
 * and `NextScreen` end in `ScrollTo`, which starts a `Glide` and has `Select` record the goal. The
 * glide reads `page` afresh in each frame, so it heads for the page selected last. While no glide
 * runs and no finger drags, `Coast` holds the content on that page.
 */
#include "engine/ui/pager.h"

#include "engine/ui/box.h"

REGISTER_COMPONENT(Pager);

namespace {

/// The share of the remaining way covered in a frame.
constexpr float glideRate = 0.2f;
/// Canvas pixels a second at which letting go turns the page however short the drag was.
constexpr float flickSpeed = 400;

}  // namespace

void Pager::Describe(Fields& fields) {
    ScrollView::Describe(fields);
    fields("NextScreen", &Pager::NextScreen)("PreviousScreen", &Pager::PreviousScreen);
}

void Pager::ScrollTo(int index, std::function<void()> done) {
    if (!node->IsShown()) {
        JumpTo(index);
        if (done) done();
        return;
    }
    Stop();
    // `gliding` is set before `Select` tells the listeners, so one that moves the pager again
    // stops this glide and not its own.
    gliding = Run(Glide(std::move(done)));
    Select(index);
}

void Pager::JumpTo(int index) {
    Stop();
    MoveTo(PageOffset(index));
    Select(index);
}

void Pager::Stop() {
    ScrollView::Stop();
    gliding.Stop();
}

void Pager::OnDragEnd() {
    ScrollView::OnDragEnd();
    const int nearest = NearestPage(Offset());
    // On page 2, a short drag let go at 500 goes on to page 3, and at -500 back to page 1. A drag
    // that already reached another page gets no extra one.
    const bool isFlick = nearest == page && std::abs(velocity) > flickSpeed;
    ScrollTo(isFlick ? page + static_cast<int>(Sign(velocity)) : nearest);
}

// Inside a list the wheel belongs to the list.
bool Pager::OnWheel(float notches) {
    const Ref<Node> parent = node->Parent();
    if (parent && parent->GetInParents<ScrollView>()) return false;
    ScrollTo(page - static_cast<int>(Sign(notches)));
    return true;
}

float Pager::Clamped(float offset) {
    return Clamp(offset, PageOffset(0), PageOffset(PageCount() - 1));
}

// At rest it keeps to its page, whatever becomes of the pages round it.
void Pager::Coast() {
    if (!gliding.IsRunning() && PageCount() > 0) JumpTo(page);
}

Routine Pager::Glide(std::function<void()> done) {
    do {
        co_await NextFrame();
        // From 100 pixels away it goes to 80, then to 64. Shares alone would never arrive, so the
        // last pixel is jumped.
        MoveTo(Lerp(Offset(), PageOffset(page), glideRate));
    } while (std::abs(Offset() - PageOffset(page)) > 1);
    MoveTo(PageOffset(page));
    if (done) done();
}

std::vector<Box*> Pager::Pages() const {
    std::vector<Box*> pages;
    for (const auto& child : Content().node->Children()) {
        Box* box = child->IsActive() ? child->Get<Box>().Get() : nullptr;
        if (box && !box->IsLoose()) pages.push_back(box);
    }
    return pages;
}

float Pager::PageOffset(int index) {
    const auto pages = Pages();
    if (pages.empty()) return 0;
    return CenteringOffset(*pages[Clamp(index, 0, static_cast<int>(pages.size()) - 1)]);
}

int Pager::NearestPage(float offset) {
    const auto gap = [&](int index) { return std::abs(PageOffset(index) - offset); };
    int nearest = 0;
    for (int index = 1; index < PageCount(); ++index) {
        if (gap(index) < gap(nearest)) nearest = index;
    }
    return nearest;
}

void Pager::Select(int index) {
    const int wanted = Clamp(index, 0, std::max(PageCount() - 1, 0));
    // Stored before the signal goes out, so listeners already read the new `Page`.
    if (std::exchange(page, wanted) != wanted) pageChanged(wanted);
}
