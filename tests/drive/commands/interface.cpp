#include "app/scenes/screen_loading.h"
#include "drive/driver.h"
#include "engine/input/input.h"
#include "engine/input/raw_input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/hits.h"
#include "engine/ui/scroll_view.h"
#include "ui/frame/back_button.h"

namespace {

using drive::Json;

Json WindowRect(const Rect& world) {
    const Vec2 topLeft = Screen::ToWindow(Camera::WorldToScreen({world.min.x, world.max.y}));
    const Vec2 size = Screen::ToWindow(Camera::WorldToScreen({world.max.x, world.min.y})) - topLeft;
    return {RoundToInt(topLeft.x), RoundToInt(topLeft.y), RoundToInt(size.x), RoundToInt(size.y)};
}

bool IsReadable(Label& label) { return label.IsLive() && !label.Words().empty(); }

/// The smallest text a label may shrink to, in canvas pixels. The window is 540 wide by default,
/// half the canvas, which shows this at 12 screen pixels: the size of a desktop's smallest
/// interface text (9 points at 96 to an inch). Below it, accents and the strokes of Han and Thai
/// letters run together.
constexpr float readableSize = 24;

/// What is wrong with how a label shows its text, or nothing. A text key on screen is a text that
/// no language has.
std::string_view FaultOf(Label& label) {
    if (label.Text().find("txt_") != std::string::npos) return "a key shown";
    if (label.Overflows()) return "no room";
    if (label.WrapsInALowBox()) return "wrapped in a box of one line";
    const float shown = label.ShownFontSize();
    if (shown < label.FontSize() && shown < readableSize) return "shrunk below a readable size";
    return {};
}

std::string WordsInside(const Node& node) {
    std::string words;
    for (const auto& label : node.GetAllInChildren<Label>()) {
        if (IsReadable(*label)) words += (words.empty() ? "" : " ") + label->Words();
    }
    return words;
}

/// The node itself if it answers fingers; else the first button in it, or the button it is part of.
Ref<Node> TapTarget(const Ref<Node>& named) {
    if (!PointerHandler::On(*named).empty()) return named;
    Ref<Button> button = named->GetInChildren<Button>();
    if (!button) button = named->GetInParents<Button>();
    return button ? button->node : nullptr;
}

Vec2 PointOnControl(Node& target) {
    std::optional<Vec2> point = Hits::PointReaching(target);
    for (Ref<Node> above = target.Parent(); above && !point; above = above->Parent()) {
        const Ref<ScrollView> view = above->Get<ScrollView>();
        if (!view || !view->IsLive() || !target.IsInside(*view->Content().node)) continue;
        view->Reveal(Box::Of(target));
        point = Hits::PointReaching(target);
    }
    if (point) return *point;
    const Ref<Node> cover = Hits::TopAt(Box::Of(target).WorldBounds().Center());
    if (!cover || cover->IsInside(target)) drive::Fail(target.Path() + " is out of reach");
    drive::Fail(target.Path() + " is covered by " + cover->Path());
}

/// For things of the world, and for screens that take a tap anywhere.
Vec2 PointOnPlainNode(Node& named) {
    const Ref<Box> box = named.Get<Box>();
    const Vec2 point = box ? box->WorldBounds().Center() : named.Position();
    const Ref<Node> cover = Hits::TopAt(point);
    if (cover && !cover->IsInside(named) && !named.IsInside(*cover)) {
        drive::Fail(named.Path() + " is covered by " + cover->Path());
    }
    return point;
}

/// Of several with that name, a player means the one button that is in reach.
Ref<Node> FindToTap(const std::string& path) {
    auto buttons = drive::FindAllShown(path);
    std::erase_if(buttons, [](const Ref<Node>& node) { return !Hits::PointReaching(*node); });
    return buttons.size() == 1 ? buttons.front() : drive::FindShown(path);
}

Vec2 PointOn(const std::string& path) {
    const Ref<Node> named = FindToTap(path);
    const Ref<Node> target = TapTarget(named);
    return target ? PointOnControl(*target) : PointOnPlainNode(*named);
}

bool IsTappable(const std::string& path) {
    try {
        PointOn(path);
        return !ScreenLoading::IsCovering();
    } catch (const std::runtime_error&) {
        return false;
    }
}

/// Presses and lifts a finger there, and waits until the game has seen it lifted.
void TapAt(Vec2 point) {
    // Not one that a script or the pilot may be holding down.
    constexpr int finger = 9;
    RawInput::FingerDown(finger, Camera::WorldToScreen(point));
    RawInput::FingerUp(finger);
    constexpr int mostFrames = 8;  // earlier raw input is read first
    for (int frame = 0; frame < mostFrames; ++frame) {
        drive::Step();
        const Finger* seen = Input::FindFinger(finger);
        if (seen && seen->IsLifted()) break;
    }
}

/// Taps the close button that the back key would press, if a finger can reach one.
void TapTopmostCloseButton() {
    const Ref<Node> close = BackButton::FindTopmost();
    if (const std::optional<Vec2> point = close ? Hits::PointReaching(*close) : std::nullopt) {
        TapAt(*point);
    }
}

}  // namespace

DRIVER_COMMAND(fits) {
    std::string faults;
    for (const auto& label : Scenes::FindAll<Label>()) {
        if (!label->IsLive()) continue;
        const std::string_view fault = FaultOf(*label);
        if (fault.empty()) continue;
        faults += "; " + std::string(fault) + " in " + label->node->Path() + " (" + label->Words() +
                  ", " + std::to_string(RoundToInt(label->ShownFontSize())) + " pixels)";
    }
    if (!faults.empty()) drive::Fail("labels that do not fit" + faults);
}

DRIVER_COMMAND(tap) {
    const std::string& path = command.Text(0);
    if (command.Has(1)) {
        drive::StepUntil([&] { return IsTappable(path); }, command.Float(1), "a way to " + path);
    }
    TapAt(PointOn(path));
}

/// `dismiss PATH`: taps the close button of whatever comes up, until PATH has been left in peace a
/// while.
DRIVER_COMMAND(dismiss) {
    constexpr int framesPerLook = 45;
    constexpr int calmLooks = 3;
    constexpr int mostLooks = 100;
    for (int look = 0, calm = 0; calm < calmLooks; ++look) {
        // By then the tap's own failure names what is in the way.
        if (look >= mostLooks) PointOn(command.Text(0));
        drive::Step(framesPerLook);
        calm = IsTappable(command.Text(0)) ? calm + 1 : 0;
        if (calm == 0) TapTopmostCloseButton();
    }
}

DRIVER_COMMAND(ui) {
    Json& buttons = command.answer["buttons"] = Json::array();
    for (const auto& button : Scenes::FindAll<Button>()) {
        if (!button->IsLive()) continue;
        Node& node = *button->node;
        buttons.push_back({{"path", drive::PathOf(node)},
                           {"rect", WindowRect(Box::Of(node).WorldBounds())},
                           {"handler", button->onClick ? button->onClick.Name() : ""},
                           {"text", WordsInside(node)},
                           {"tappable", button->interactable && Hits::PointReaching(node)}});
    }
    Json& labels = command.answer["labels"] = Json::array();
    for (const auto& label : Scenes::FindAll<Label>()) {
        if (!IsReadable(*label)) continue;
        const Rect covered = label->TextBounds();
        labels.push_back({{"path", drive::PathOf(*label->node)},
                          {"rect", WindowRect(label->node->ToWorld().Bounds(covered))},
                          {"text", label->Words()},
                          {"size", RoundToInt(label->ShownFontSize())},
                          {"overflows", label->Overflows()},
                          {"fault", std::string(FaultOf(*label))}});
    }
}

DRIVER_CONDITION(shown) {
    return [name] { return !drive::FindAllShown(name).empty(); };
}
