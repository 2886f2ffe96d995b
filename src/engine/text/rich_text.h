#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

/// A text taken apart into its characters and what its tags say about them:
///
///     <color=yellow> <color=#RRGGBB> <color=#RRGGBBAA>   <size=35> <size=80%> <size=1.5em>
///     <b> <i>   <space=20> <space=0.5em>   <sprite name=gold_icon>
///
/// Tags nest and need not be closed. Whatever is not a well-formed tag is shown as it stands.
struct RichText {
    struct Style {
        std::optional<Color> color;
        float scale = 1;  // of the label's font size
        bool bold = false;
        bool italic = false;

        friend bool operator==(const Style&, const Style&) = default;
    };

    /// The bytes of `characters` from the end of the span before up to `end`.
    struct Span {
        size_t end = 0;
        Style style;
        std::string sprite;
        std::optional<float> gap;  // in font sizes

        /// A sprite or a gap, for which `characters` holds one stand-in.
        bool IsInset() const { return gap || !sprite.empty(); }
    };

    std::string characters;
    std::vector<Span> spans;

    /// `fontSize` is what sizes without a unit are measured against.
    static RichText Parse(std::string_view markup, float fontSize);
    /// For what players wrote: no tags.
    static RichText Plain(std::string_view text);
    /// Changes the case of everything but the tags.
    static std::string ToUpper(std::string_view markup);

    /// What a reader would copy down: no tags and no sprites.
    std::string Words() const;
};
