/*
 * Clones one button for each route point and joins neighbours with a lit and an unlit line. Both
 * lines are cut from a single spline through the whole route, so the legs meet without a kink.
 */
#include "screens/flow/menu/map/stage_route.h"

#include <algorithm>

#include "data/balance/data_balance_play.h"
#include "engine/animation/spline.h"
#include "engine/render/effects/stroke.h"
#include "screens/flow/menu/map/button_stage.h"

REGISTER_COMPONENT(StageRoute);

namespace {

Ref<Node> LayLine(const Ref<Node>& pattern, std::vector<Vec2> points) {
    const Ref<Node> line = pattern->Clone(pattern->Parent());
    line->Get<Line>()->points = std::move(points);
    return line;
}

}  // namespace

void StageRoute::Describe(Fields& fields) {
    fields("route", route)("stageTemplate", stageTemplate)("parentStages", parentStages);
    fields("lineOn", lineOn)("lineOff", lineOff);
}

void StageRoute::OnLoaded() {
    // CreateStages makes one button per point, so a route of another length would not match the
    // chapter's stages. It is refused on loading.
    if (std::ssize(route) != DataBalancePlay::stagesPerChapter) {
        throw std::runtime_error("a route needs a point for each stage of the chapter");
    }
}

std::vector<Ref<ButtonStage>> StageRoute::CreateStages() {
    const Spline curve = Spline::Through(route);
    // Returns an iterator into the curve's own points, so two results can bound a range. The curve
    // must outlive them.
    const auto pointNearest = [&curve](Vec2 place) {
        return std::ranges::min_element(curve.Points(), {},
                                        [place](Vec2 point) { return Distance(point, place); });
    };

    std::vector<Ref<ButtonStage>> buttons;
    for (size_t place = 0; place < route.size(); ++place) {
        const auto button = stageTemplate->Clone(parentStages)->Get<ButtonStage>();
        button->node->SetLocalPosition(route[place]);
        if (place + 1 < route.size()) {
            // The + 1 takes in the end point, where the next leg starts as well, so no gap is
            // left. Nearest points 4 and 9 give the six points 4 to 9. The route must run forward
            // along the curve, or the range would be reversed.
            const std::vector leg(pointNearest(route[place]), pointNearest(route[place + 1]) + 1);
            button->uiLine = LayLine(lineOn, leg);
            button->uiLineOff = LayLine(lineOff, leg);
        }
        buttons.push_back(button);
    }
    return buttons;
}
