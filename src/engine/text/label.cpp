#include "engine/text/label.h"

#include "engine/render/camera.h"

REGISTER_COMPONENT(Label);

namespace {

constexpr float smallestSize = 0.01f;  // a clip may drive the size to nothing

float OrUnbounded(float limit) { return limit > 0 ? limit : TextLayout::unbounded; }

/// 0, a half or 1: how much of the spare room goes before the text.
template <class Align>
float ShareOf(Align align) {
    return static_cast<int>(align) / 2.f;
}

}  // namespace

void Label::Describe(Fields& fields) {
    fields("text", text)("size", size)("minSize", minSize)("color", color);
    fields("align", align)("valign", valign)("wrap", wrap)("rich", rich)("room", room);
    fields("edge", edge)("edgeColor", edgeColor)("spacing", spacing)("lineSpacing", lineSpacing);
    fields("visibleCharacters", visibleCharacters);
    Drawable::Describe(fields);
}

void Label::Wake() {
    if (node->GetInParents<Box>()) Box::Of(*node);
}

void Label::OnFieldAnimated() {
    size = std::max(size, smallestSize);
    if (size != parsedSize) Invalidate();
}

void Label::Draw(Painter& painter) {
    if (color.a <= 0 || (text.empty() && !caret)) return;
    // Rows that are scrolled out of view are not even shaped.
    if (node->Get<Box>() && !painter.IsVisible(Area().Grown(size))) return;

    const Rect bounds = TextBounds();
    TextInk ink{color, edgeColor, edge};
    if (visibleCharacters >= 0) ink.visibleCharacters = visibleCharacters;
    DrawText(painter, Fitted().layout, {bounds.min.x, bounds.max.y}, ShownFontSize() * Unit(), ink);
    if (caret) painter.FillRect(CaretBounds(*caret), color);
}

void Label::PrepareGlyphs(float pixelsPerUnit) {
    if (color.a <= 0 || text.empty()) return;
    const Affine& world = node->ToWorld();
    // Like a drawing, it leaves out what lies out of view, such as the map's other pages.
    if (!Camera::View().Overlaps(world.Bounds(Area().Grown(size)))) return;
    TextInk ink{color, edgeColor, edge};
    if (visibleCharacters >= 0) ink.visibleCharacters = visibleCharacters;
    // The size a painter in this node's space will ask of the glyphs.
    PrepareText(Fitted().layout, ShownFontSize() * Unit() * world.LargestScale() * pixelsPerUnit,
                ink);
}

int Label::PrepareGlyphsAhead(std::string_view shown, float screenPixels, int mostGlyphs) const {
    if (color.a <= 0 || shown.empty() || mostGlyphs <= 0) return 0;
    const RichText parsed = rich ? RichText::Parse(shown, size) : RichText::Plain(shown);
    // Shrunk to fit as it will be, which picks the size of its glyphs; a template's box that takes
    // its size from a parent not laid out yet has none, and then the text shows at full size.
    const Vec2 space = Room();
    const FittedText laidOut = space.x > 0 && space.y > 0
                                   ? Fit(parsed, space)
                                   : FittedText{TextLayout::Shape(parsed, Options())};
    return PrepareText(laidOut.layout, size * laidOut.scale * screenPixels,
                       {color, edgeColor, edge}, mostGlyphs);
}

void Label::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    Invalidate();
}

void Label::SetAlign(TextAlign value) {
    align = value;
    Invalidate();
}

void Label::SetRich(bool value) {
    rich = value;
    Invalidate();
}

float Label::NaturalWidth() {
    return std::min(TextLayout::Shape(Parsed(), Options()).size.x * size, OrUnbounded(room.x));
}

float Label::NaturalHeight(float width) {
    TextLayout::Options options = Options();
    constexpr float slack = 0.01f;  // a box made to measure must not wrap its text
    if (wrap) options.wrapWidth = width / size + slack;
    options.breaksWords = true;
    return std::min(TextLayout::Shape(Parsed(), options).size.y * size, OrUnbounded(room.y));
}

bool Label::WrapsInALowBox() {
    return Fitted().layout.lines.size() > 1 &&
           !FittedText::HoldsTwoLines(Room() / size, lineSpacing);
}

std::string Label::Words() { return Parsed().Words(); }

Rect Label::TextBounds() {
    const Rect area = Area();
    const Vec2 extent = Fitted().layout.size * ShownFontSize() * Unit();
    const Vec2 corner =
        area.min + (area.Size() - extent) * Vec2{ShareOf(align), 1 - ShareOf(valign)};
    return {corner, corner + extent};
}

Rect Label::CaretBounds(int characters) {
    constexpr Rect bar{{-0.02f, -0.2f}, {0.05f, 0.85f}};  // in font sizes, round the baseline
    const Rect bounds = TextBounds();
    const float em = ShownFontSize() * Unit();
    const Vec2 foot = Vec2{bounds.min.x, bounds.max.y} + Fitted().layout.Caret(characters) * em;
    return {foot + bar.min * em, foot + bar.max * em};
}

void Label::Invalidate() {
    parsed.reset();
    fitted.reset();
    if (const auto box = node->Get<Box>()) box->Invalidate();
}

const RichText& Label::Parsed() {
    if (!parsed) parsed = rich ? RichText::Parse(text, size) : RichText::Plain(text);
    parsedSize = size;
    return *parsed;
}

const FittedText& Label::Fitted() {
    const Vec2 space = Room();
    if (!fitted || space != fittedRoom) {
        fittedRoom = space;
        fitted = Fit(Parsed(), space);
    }
    return *fitted;
}

Vec2 Label::Room() const {
    const auto box = node->Get<Box>();
    return box ? box->Size() : Vec2{OrUnbounded(room.x), OrUnbounded(room.y)};
}

FittedText Label::Fit(const RichText& text, Vec2 space) const {
    const float smallestScale = Clamp(minSize.value_or(size / 2) / size, 0.1f, 1);
    return FittedText::Fit(text, Options(), space / size, wrap, smallestScale);
}

TextLayout::Options Label::Options() const {
    return {.align = align, .letterSpacing = spacing / size, .lineSpacing = lineSpacing};
}

float Label::Unit() const { return node->GetInParents<Box>() ? 1 : 1 / pixelsPerUnit; }

Rect Label::Area() const {
    const auto box = node->Get<Box>();
    return box ? box->Bounds() : Rect::Around({}, room * Unit());
}
