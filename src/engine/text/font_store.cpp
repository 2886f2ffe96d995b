#include "engine/text/font_store.h"

#include <algorithm>
#include <string_view>
#include <thread>
#include <utility>

#include <fontconfig/fontconfig.h>

#include "engine/core/background.h"
#include "engine/text/fonts.h"

namespace {

// The system adds the CJK face that suits the language, and whatever else a player may type.
constexpr const char* families = "Play,Noto Sans,Noto Sans Arabic,Noto Sans Thai,sans-serif";

/// A few letters of each script that the faces above cover, with the accents that Play lacks,
/// each some 3 to 7 ms to open. The accents and Cyrillic, some 3 ms each, go together. Han
/// characters before kana: they open the CJK face, and the kana then add a few milliseconds, where
/// Japanese first costs some 10 to 14 ms, the dearest of all, and Chinese next almost none.
constexpr std::string_view scripts[] = {
    "Aa09", "ạảấệỹđơư ăâ ğış čřž Пп", "ไทย", "简体中文", "日本語かカ", "한국어", "عربي",
};
constexpr std::string_view thai = scripts[2];

/// What the first text in any script waits for and no font map holds, so that any thread may do
/// it: fontconfig loading its configuration and its caches of the system's fonts, some 10 ms, and
/// the dictionary by which Thai lines break, some 6 ms.
void LoadWhatEveryThreadShares() {
    FcInit();
    PangoLogAttr breaks[thai.size() + 1];
    pango_get_log_attrs(thai.data(), static_cast<int>(thai.size()), -1,
                        pango_language_from_string("th"), breaks,
                        static_cast<int>(std::size(breaks)));
}

/// Joined by the first text, or at the end if no text ever came.
struct Loading {
    std::jthread thread;
    Background::Enrolment enrolment{[this] { Finish(); }};

    void Finish() {
        if (thread.joinable()) thread.join();
    }
};

Loading& TheLoading() {
    static Loading loading;
    return loading;
}

void FinishLoading() { TheLoading().Finish(); }

PangoContext* MakeContext() {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    pango_context_set_language(context, pango_language_from_string("en"));
    pango_context_set_round_glyph_positions(context, false);

    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);

    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, families);
    pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(font, FontStore::shapingPixels * PANGO_SCALE);
    pango_context_set_font_description(context, font);
    pango_font_description_free(font);
    return context;
}

}  // namespace

FontStore::FontStore() {
    // So that fontconfig loads once, and Thai is never broken on two threads at once.
    FinishLoading();
    PangoContext* context = MakeContext();
    layout = pango_layout_new(context);
    g_object_unref(context);
}

FontStore& FontStore::Get() {
    static FontStore store;
    return store;
}

int FontStore::FaceIndex(PangoFont* font) {
    cairo_font_face_t* face =
        cairo_scaled_font_get_font_face(pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)));
    const size_t index = std::ranges::find(faces, face) - faces.begin();
    if (index == faces.size()) faces.push_back(cairo_font_face_reference(face));
    return static_cast<int>(index);
}

void Fonts::LoadAhead() {
    static bool started = false;
    if (std::exchange(started, true) || Background::HasEnded()) return;
    TheLoading().thread = std::jthread(LoadWhatEveryThreadShares);
}

bool Fonts::OpenNextScript() {
    static size_t next = 0;
    if (next == std::size(scripts)) return false;
    // Shaping finds the faces, and reading the lines makes Pango open each.
    PangoLayout* layout = FontStore::Get().Layout();
    pango_layout_set_attributes(layout, nullptr);
    pango_layout_set_width(layout, -1);
    const std::string_view sample = scripts[next++];
    pango_layout_set_text(layout, sample.data(), static_cast<int>(sample.size()));
    pango_layout_get_lines_readonly(layout);
    return true;
}

void Fonts::SetLanguage(const std::string& tag) {
    pango_context_set_language(pango_layout_get_context(FontStore::Get().Layout()),
                               pango_language_from_string(tag.c_str()));
}
