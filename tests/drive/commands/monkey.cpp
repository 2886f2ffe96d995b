// Does whatever a player could, at random, and checks what must hold whatever a player does.

#include <deque>
#include <map>
#include <set>

#include <fmt/ranges.h>

#include "data/save/data_save_resources.h"
#include "drive/driver.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/hits.h"
#include "platform/clock.h"
#include "ui/frame/board_ui_manager.h"
#include "ui/frame/intruction_object.h"
#include "ui/frame/popup.h"

namespace {

using drive::Json;

// Counted in actions since the monkey last flew or stood on the bare map. Past half of it, 250,
// retreats begin to mix in.
constexpr int mostActionsAway = 500;
constexpr size_t trailLength = 30;

// A board on top or a stopped time scale means no, so a paused run does not count.
bool IsFlying() {
    return Scenes::Current() == "Play" && BoardUIManager::TopBoardName().empty() &&
           Time::Scale() > 0;
}

bool IsOnBareMap() {
    return BoardUIManager::TopBoardName() == BoardNames::boardHome &&
           Popup::OpenPopupCount() == 0 && !IntructionObject::IsBlockingUI();
}

// Acts and checks in turn. The commands that Do runs are noted in the trail first, and one that
// fails ends the test with a report quoting it. The random picks come from the seed, so the trail
// and the seed together tell how a failure came about.
class Monkey {
public:
    explicit Monkey(int seed) : random(seed) {}

    void Act();
    void Check();
    void PutThingsBack();

    std::set<std::string> boardsSeen;
    // Steers TapButton towards what it has tapped least. Its size is the number of different
    // buttons tapped.
    std::map<std::string, int> tapsByPath;

private:
    void TapButton();
    void TapAnywhere() { TapAt(AnyPoint()); }
    void Drag();
    void PressBack() { Do("key Back"); }
    void Retreat();
    void PressKey();
    void Wait() { Do(fmt::format("step {}", random.Range(30, 180))); }
    void PlayOn();
    void LoseFocus();
    void MoveClock();
    void UpsetService();

    void TapAt(Vec2 point);
    Vec2 AnyPoint();
    /// Everything goes through commands, so that a failure can be retold as a script.
    void Do(const std::string& line);
    [[noreturn]] void Report(const std::string& problem) const;

    static constexpr const char* services[] = {"database", "auth", "adverts", "analytics", "time"};

    RandomSource random;
    std::deque<std::string> trail;
    int actionsAway = 0;
};

void Monkey::Act() {
    // The shares add up to 100. One that is raised must be paid for by another, or the last
    // actions are cut short.
    constexpr std::pair<int, void (Monkey::*)()> percentages[] = {
        {66, &Monkey::TapButton}, {8, &Monkey::TapAnywhere}, {7, &Monkey::Drag},
        {6, &Monkey::PressBack},  {3, &Monkey::PressKey},    {5, &Monkey::Wait},
        {1, &Monkey::LoseFocus},  {1, &Monkey::MoveClock},   {3, &Monkey::UpsetService}};
    // Returns without the closing pause, since playing on steps many frames itself.
    if (IsFlying() && random.Value() < 0.15f) return PlayOn();
    if (actionsAway > mostActionsAway / 2 && random.Value() < 0.5f) return Retreat();
    int roll = random.Range(0, 100);
    for (const auto& [percent, action] : percentages) {
        // Takes off each share until the roll drops below zero: 70 - 66 = 4 passes TapButton, then
        // 4 - 8 = -4 picks TapAnywhere.
        if ((roll -= percent) >= 0) continue;
        (this->*action)();
        break;
    }
    // Often too soon for the screen to have settled.
    constexpr int pauses[] = {1, 2, 6, 20, 20, 30};
    Do(fmt::format("step {}", random.Pick(pauses)));
}

void Monkey::Check() {
    using namespace DataSaveResources;
    if (std::min({Gold(), Ruby(), ArenaMedal()}) < 0) Report("a currency is below zero");
    if (drive::HasLoggedError()) Report("an error was logged");
    const std::string top = BoardUIManager::TopBoardName();
    if (!top.empty()) boardsSeen.insert(top);
    // Either place counts as a way out and starts the count again.
    actionsAway = IsFlying() || IsOnBareMap() ? 0 : actionsAway + 1;
    if (actionsAway > mostActionsAway) Report("there is no way out of '" + top + "'");
}

void Monkey::PutThingsBack() {
    for (const char* service : services) Do(fmt::format("service {} ok", service));
}

/// Mostly one of those it has tapped least, so that it gets around.
void Monkey::TapButton() {
    std::vector<std::pair<int, Ref<Node>>> buttons;
    for (const auto& button : Scenes::FindAll<Button>()) {
        if (!button->IsLive() || !button->interactable) continue;
        const auto taps = tapsByPath.find(button->node->Path());
        buttons.emplace_back(taps == tapsByPath.end() ? 0 : taps->second, button->node);
    }
    // Buttons with equal taps would otherwise come in no useful order. In the other three cases of
    // ten the shuffled order stands as it is.
    random.Shuffle(buttons);
    if (random.Value() < 0.7f) {
        std::ranges::sort(buttons, {}, [](const auto& button) { return button.first; });
    }
    for (const auto& [taps, node] : buttons) {
        const Rect area = Box::Of(*node).WorldBounds();
        const Vec2 point = area.min + area.Size() * Vec2{random.Value(), random.Value()};
        // The button's own node has to receive the point, so one that is covered there is passed
        // over for the next. If none qualifies, this turn taps nothing.
        if (!Camera::View().Contains(point) || Hits::ReceiverAt(point) != node) continue;
        ++tapsByPath[node->Path()];
        // The finger command holds only numbers, so this line tells the reader of the trail which
        // button was meant.
        trail.push_back("# " + node->Path());
        return TapAt(Screen::ToWindow(Camera::WorldToScreen(point)));
    }
}

void Monkey::Drag() {
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    Do(fmt::format("down {:.0f} {:.0f}", from.x, from.y));
    // Goes by way of the middle with frames in between, so the game sees the finger travel and not
    // jump.
    for (const Vec2 point : {Lerp(from, to, 0.5f), to}) {
        Do("step 3");
        Do(fmt::format("move {:.0f} {:.0f}", point.x, point.y));
    }
    Do("step 1");
    Do("up");
}

void Monkey::Retreat() {
    PressBack();
    Do("step 20");
}

void Monkey::PressKey() {
    constexpr const char* lines[] = {"key Z",     "key X",     "key C",          "key P",
                                     "key Space", "key Enter", "type '<b>{0} é'"};
    // Passed on without formatting, so the braces in the typed line arrive as they are.
    Do(random.Pick(lines));
}

/// Left to its taps it would pause and leave every run, and never see how one ends.
void Monkey::PlayOn() {
    constexpr int mostSeconds = 150;
    const bool isDoomed = random.Value() < 0.5f;
    Do("pilot on");
    // At most 150 rounds of 60 frames, 9000 in all, and fewer once the flight stops.
    for (int second = 0; second < mostSeconds && IsFlying(); ++second) {
        // Goes past Do, which would report the failure and end the test.
        if (isDoomed) drive::Execute("hurt 1");  // fails while there is no ship
        Do("step 60");
    }
    Do("pilot off");
}

void Monkey::LoseFocus() {
    Do("background on");
    // Half the time the clock also jumps while the game is in the background.
    if (random.Value() < 0.5f) MoveClock();
    Do("background off");
}

void Monkey::MoveClock() {
    // Negative hours turn the clock back. 25 stands twice among the eight, so a jump just over a
    // day comes up in a quarter of the picks.
    constexpr double hours[] = {-30, -1, 1, 7, 25, 25, 24 * 8, 24 * 35};
    const auto time = platform::Clock::Now().AddSeconds(random.Pick(hours) * 3600);
    Do("clock " + time.Format("%Y-%m-%dT%H:%M:%S"));
}

void Monkey::UpsetService() {
    if (random.Value() < 0.4f) return PutThingsBack();
    constexpr const char* modes[] = {"fail", "hang", "offline", "cancel", "delay 0.5", "delay 4"};
    const char* service = random.Pick(services);
    Do(fmt::format("service {} {}", service, random.Pick(modes)));
}

void Monkey::TapAt(Vec2 point) {
    Do(fmt::format("down {:.0f} {:.0f}", point.x, point.y));
    Do("up");
    Do("step 1");
}

Vec2 Monkey::AnyPoint() {
    // In window coordinates, which the finger commands turn back into screen ones.
    return Screen::ToWindow({random.Value() * Screen::Width(), random.Value() * Screen::Height()});
}

void Monkey::Do(const std::string& line) {
    // Noted before it runs, so a failing line is the last in the trail. The oldest lines go once
    // there are more than 30.
    trail.push_back(line);
    while (trail.size() > trailLength) trail.pop_front();
    const Json answer = drive::Execute(line);
    if (answer["ok"] == false) Report(answer["error"]);
}

void Monkey::Report(const std::string& problem) const {
    drive::Fail(
        fmt::format("{}, at frame {} after: {}", problem, Time::Frame(), fmt::join(trail, "; ")));
}

}  // namespace

DRIVER_COMMAND(monkey) {
    Monkey monkey(command.Int(0));
    // Counts frames, not actions. The end is looked at only between actions, so a long one can run
    // past it.
    const auto end = Time::Frame() + command.Int(1);
    // Deleting the account closes the game.
    while (Time::Frame() < end && !Engine::IsQuitRequested()) {
        monkey.Act();
        monkey.Check();
    }
    // Leaves every service it may have upset answering normally.
    monkey.PutThingsBack();
    command.answer["boards"] = monkey.boardsSeen;
    command.answer["buttons"] = monkey.tapsByPath.size();
}
