/*
 * Shapes marked-up text with Pango and finds the scale at which it fits a box. Shape hands
 * characters, attributes and wrap width to Pango, then LineReader copies the resulting runs into
 * glyphs and lines measured in font sizes. Fit calls Shape again for each scale it tries with
 * wrapping, and compares the sizes with the room. Colour, bold and italic are not given to Pango;
 * they travel in each glyph's style.
 */
#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/sprite_frame.h"
#include "engine/text/font_store.h"

namespace {

// In font sizes. The fallback fonts' own line heights differ by up to twice, which would make
// every screen jump with the language, so all lines use these.
constexpr float lineHeight = 1.2f;
// Lines and inline sprites are centred at this height above the baseline, multiplied by their
// scale.
constexpr float capitalMiddle = 0.33f;
constexpr float spriteHeight = 1.2f;
/// The air above and below the letters, which may stick out of a box without being noticed.
constexpr float spareHeight = 0.3f;
/// A box made to measure must not lose to rounding.
constexpr float slack = 0.01f;

constexpr float pangoUnits = FontStore::shapingPixels * PANGO_SCALE;

int ToPango(float length) { return RoundToInt(length * pangoUnits); }
float FromPango(int length) { return length / pangoUnits; }

const SpriteFrame* FindInlineSprite(const std::string& name) {
    return name.empty() ? nullptr : SpriteFrame::Find("inline/" + name);
}

// Meant for insets only, as a plain span would log a warning. A sprite keeps its proportions: one
// of 64 by 32 at scale 1 is 1.2 high and 2.4 wide.
float InsetWidth(const RichText::Span& span) {
    if (span.gap) return *span.gap;
    const SpriteFrame* sprite = FindInlineSprite(span.sprite);
    if (!sprite) Log::Warning("No inline sprite is called \"{}\"", span.sprite);
    return sprite ? span.style.scale * spriteHeight * sprite->Size().x / sprite->Size().y : 0;
}

/// Spacing would pull joined letters apart.
bool HasJoinedLetters(const std::string& text) {
    for (const char* next = text.c_str(); *next; next = g_utf8_next_char(next)) {
        if (g_unichar_get_script(g_utf8_get_char(next)) == G_UNICODE_SCRIPT_ARABIC) return true;
    }
    return false;
}

void SetAttributes(PangoLayout* pango, const RichText& text, float letterSpacing) {
    PangoAttrList* list = pango_attr_list_new();
    // Otherwise Pango may add a hyphen where it breaks a word, a glyph the text does not have.
    pango_attr_list_insert(list, pango_attr_insert_hyphens_new(false));
    if (letterSpacing != 0 && !HasJoinedLetters(text.characters)) {
        pango_attr_list_insert(list, pango_attr_letter_spacing_new(ToPango(letterSpacing)));
    }

    size_t begin = 0;
    for (const RichText::Span& span : text.spans) {
        PangoAttribute* attribute = nullptr;
        if (span.IsInset()) {
            const PangoRectangle room{.width = ToPango(InsetWidth(span))};
            attribute = pango_attr_shape_new(&room, &room);
        } else if (span.style.scale != 1) {
            attribute = pango_attr_size_new_absolute(std::max(ToPango(span.style.scale), 1));
        }
        if (attribute) {
            attribute->start_index = begin;
            attribute->end_index = span.end;
            pango_attr_list_insert(list, attribute);
        }
        begin = span.end;
    }
    pango_layout_set_attributes(pango, list);
    pango_attr_list_unref(list);
}

/// Reads Pango's lines into a layout.
class LineReader {
public:
    LineReader(const RichText& text, const TextLayout::Options& options)
        : text(text), options(options) {}

    // Takes two passes, because aligning a line needs the width of the widest, known only after
    // all are read. The result is moved out, so a reader serves for one call.
    TextLayout Read(PangoLayout* pango) {
        std::vector<Row> rows;
        for (GSList* line = pango_layout_get_lines_readonly(pango); line; line = line->next) {
            rows.push_back(ReadLine(*static_cast<PangoLayoutLine*>(line->data)));
            layout.size.x = std::max(layout.size.x, rows.back().width);
        }
        for (const Row& row : rows) Place(row);
        return std::move(layout);
    }

private:
    /// A line before its place is known.
    struct Row {
        size_t firstGlyph = 0;
        size_t endGlyph = 0;
        int firstCharacter = 0;
        bool isRightToLeft = false;
        float width = 0;
        float scale = 0;  // of its largest letter
    };

    Row ReadLine(const PangoLayoutLine& line) {
        const char* characters = text.characters.c_str();
        Row row{.firstGlyph = layout.glyphs.size(),
                .firstCharacter = static_cast<int>(g_utf8_strlen(characters, line.start_index)),
                .isRightToLeft = line.resolved_dir == PANGO_DIRECTION_RTL};
        for (GSList* run = line.runs; run; run = run->next) {
            ReadRun(*static_cast<PangoGlyphItem*>(run->data), line.start_index, row);
        }
        row.endGlyph = layout.glyphs.size();
        // An empty line has no letters to measure and gets the height of one at normal size.
        if (row.scale == 0) row.scale = 1;
        return row;
    }

    // Pango lists runs and glyphs from left to right whatever the script's direction, so the
    // running width serves as the pen position.
    void ReadRun(const PangoGlyphItem& run, int lineStart, Row& row) {
        const PangoAnalysis& analysis = run.item->analysis;
        const int face = analysis.font ? FontStore::Get().FaceIndex(analysis.font) : -1;
        for (int index = 0; index < run.glyphs->num_glyphs; ++index) {
            const PangoGlyphInfo& info = run.glyphs->glyphs[index];
            const int byte = run.item->offset + run.glyphs->log_clusters[index];
            // Finds the first span whose end lies beyond the byte: with ends 5 and 9, byte 5
            // belongs to the second. The spans must cover every byte, or this would dereference
            // the end.
            const RichText::Span& span =
                *std::ranges::upper_bound(text.spans, size_t(byte), {}, &RichText::Span::end);
            const bool isMissing = info.glyph & PANGO_GLYPH_UNKNOWN_FLAG;
            const bool isBlank = span.IsInset() || isMissing || info.glyph == PANGO_GLYPH_EMPTY;
            const int column = g_utf8_strlen(&text.characters[lineStart], byte - lineStart);

            // Pango's y points down and the layout's up, hence the minus. The pen is relative to
            // the row until Place moves it.
            layout.glyphs.push_back({
                .pen = {row.width + FromPango(info.geometry.x_offset),
                        -FromPango(info.geometry.y_offset)},
                .advance = FromPango(info.geometry.width),
                .style = span.style,
                .character = row.firstCharacter + column,
                .isRightToLeft = analysis.level % 2 == 1,
                .face = isBlank ? -1 : face,
                .shape = info.glyph,
                .sprite = FindInlineSprite(span.sprite),
            });
            layout.missingGlyphs += isMissing;
            row.width += FromPango(info.geometry.width);
            row.scale = std::max(row.scale, span.style.scale);
        }
    }

    void Place(const Row& row) {
        const float height = row.scale * lineHeight;
        // Extra spacing goes above each line but the first: at spacing 1.5 and scale 1 it adds
        // 0.6.
        if (!layout.lines.empty()) layout.size.y += height * (options.lineSpacing - 1);

        // A right-to-left paragraph is ragged on the left.
        const bool keepsRight = options.align == TextAlign::Right || row.isRightToLeft;
        const float share = options.align == TextAlign::Center ? 0.5f : (keepsRight ? 1 : 0);
        // At scale 1 the first baseline lies 0.6 + 0.33 = 0.93 below the top, which puts the point
        // capitalMiddle above it at the line's centre.
        const Vec2 start{(layout.size.x - row.width) * share,
                         -(layout.size.y + height / 2 + capitalMiddle * row.scale)};
        for (size_t index = row.firstGlyph; index < row.endGlyph; ++index) {
            layout.glyphs[index].pen += start;
        }
        layout.lines.push_back({row.firstCharacter, start});
        layout.size.y += height;
    }

    const RichText& text;
    const TextLayout::Options& options;
    TextLayout layout;
};

/// The largest scale at which `layout` fits `room`.
float ScaleToFit(const TextLayout& layout, Vec2 room) {
    // A room 5 wide gives text 10 wide a ratio of 5.01 / 10 = 0.501. Text without extent fits at
    // any scale.
    const auto ratio = [](float has, float needs) {
        return needs > 0 ? (has + slack) / needs : TextLayout::unbounded;
    };
    return std::min(ratio(room.x, layout.size.x), ratio(room.y, layout.size.y - spareHeight));
}

}  // namespace

Rect TextLayout::Glyph::SpriteArea() const {
    return Rect::Around(pen + Vec2{advance / 2, capitalMiddle * style.scale},
                        {advance, spriteHeight * style.scale});
}

TextLayout TextLayout::Shape(const RichText& text, const Options& options) {
    constexpr float widestWrap = 10000;  // beyond this Pango's units overflow
    PangoLayout* pango = FontStore::Get().Layout();
    pango_layout_set_text(pango, text.characters.data(), static_cast<int>(text.characters.size()));
    SetAttributes(pango, text, options.letterSpacing);
    // Pango counts the spacing at the ends of a line when it wraps, and trims it afterwards.
    const float width = std::max(options.wrapWidth + options.letterSpacing, 0.f);
    // A width of -1 turns wrapping off, which is also what an unbounded wrap width ends up as.
    pango_layout_set_width(pango, width < widestWrap ? ToPango(width) : -1);
    pango_layout_set_wrap(pango, options.breaksWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
    return LineReader(text, options).Read(pango);
}

bool FittedText::HoldsTwoLines(Vec2 room, float lineSpacing) {
    // Whole lines, their air included: a box lower than that was made for one line, even where
    // two squeeze in.
    return room.y + slack >= lineHeight * (1 + lineSpacing);
}

Vec2 TextLayout::Caret(int characters) const {
    // The last line that begins at or before the position: with lines starting at 0 and 3,
    // position 3 gives the second. There must be a line, and the first must start at 0, or the
    // index -1 would reach before the beginning.
    const Line& line =
        std::ranges::upper_bound(lines, std::max(characters, 0), {}, &Line::firstCharacter)[-1];
    Vec2 caret = line.start;
    int nearest = line.firstCharacter;
    for (const Glyph& glyph : glyphs) {
        // Keeps the glyph of the highest character before the position, in whatever order the
        // glyphs come; zero-width ones are passed over.
        if (glyph.character < nearest || glyph.character >= characters || glyph.advance == 0) {
            continue;
        }
        nearest = glyph.character;
        caret.x = glyph.pen.x + (glyph.isRightToLeft ? 0 : glyph.advance);
    }
    return caret;
}

FittedText FittedText::Fit(const RichText& text, TextLayout::Options options, Vec2 room, bool wraps,
                           float smallestScale) {
    const auto fitted = [&](TextLayout layout, float scale) {
        const bool overflows = ScaleToFit(layout, room) < scale;
        return FittedText{std::move(layout), scale, overflows};
    };
    const auto wrappedAt = [&](float scale) {
        // Layouts are in font sizes, so a smaller scale makes the room wider: 10 at scale 0.5
        // wraps at 20.
        options.wrapWidth = room.x / scale;
        return fitted(TextLayout::Shape(text, options), scale);
    };

    // Most texts fit as they are, and are shaped once.
    options.wrapWidth = TextLayout::unbounded;
    TextLayout unwrapped = TextLayout::Shape(text, options);
    const float unwrappedScale = Clamp(ScaleToFit(unwrapped, room), smallestScale, 1);
    FittedText best = fitted(std::move(unwrapped), unwrappedScale);
    if (!wraps || (best.scale == 1 && !best.overflows)) return best;

    if (FittedText full = wrappedAt(1); !full.overflows) return full;
    // Full size has failed with and without wrapping. If the unwrapped text overflows even at the
    // smallest scale, wrapping there is tried next, then breaking words, whose result is returned
    // even if it overflows.
    if (best.overflows) best = wrappedAt(smallestScale);
    if (best.overflows) {
        options.breaksWords = true;
        return wrappedAt(smallestScale);
    }

    // A caption looks better on one line than on two that are only a little larger.
    constexpr float leastGain = 1.2f;
    if (best.layout.lines.size() == 1 && wrappedAt(best.scale * leastGain).overflows) return best;

    constexpr float precision = 0.02f;
    // Halves the range between a scale that fits and one known to overflow, starting at 1, which
    // was tried above. From 0.5 that takes five shapings, as 0.5 / 32 is below 0.02.
    for (float tooLarge = 1; tooLarge - best.scale > precision;) {
        FittedText attempt = wrappedAt((best.scale + tooLarge) / 2);
        if (attempt.overflows) {
            tooLarge = attempt.scale;
        } else {
            best = std::move(attempt);
        }
    }
    return best;
}
