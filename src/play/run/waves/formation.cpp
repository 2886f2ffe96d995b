/*
 * Works out a member's place from its index, the count and the gap alone, so the same member
 * always gets the same offset.
 */
#include "play/run/waves/formation.h"

Vec2 Formation::OffsetOf(int member) const {
    constexpr float slope = 0.7f;
    // Spreads places evenly about zero: four with a gap of 1.5 stand at -2.25, -0.75, 0.75 and
    // 2.25.
    const auto centred = [this](int place, int places) {
        return (static_cast<float>(place) - static_cast<float>(places - 1) / 2) * gap;
    };
    const float across = centred(member, count);
    const float along = static_cast<float>(member) * gap;
    const float length = static_cast<float>(count) * gap;

    switch (shape) {
        case Shape::Stream: return {};
        case Shape::Row: return {across, 0};
        case Shape::Column: return {0, along};
        case Shape::Vee: return {across, std::abs(across) * slope};
        case Shape::Cup: return {across, (centred(count - 1, count) - std::abs(across)) * slope};
        case Shape::Stairs: return {across, along * slope};
        // The gap is measured along the circle: 8 members with a gap of 1.5 make a length of 12,
        // hence a radius of about 1.91 and steps of 45 degrees.
        case Shape::Ring: return HeadingVector(180 + 360 * along / length) * length / (2 * pi);
        case Shape::Grid: {
            const int row = member / columns;
            return {centred(member % columns, columns), static_cast<float>(row) * gap};
        }
    }
    return {};
}
