#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/text/label.h"

struct SpriteFrame;

/// Does ahead of time what the first use of a pooled template, a short clip or a sprite would
/// otherwise do inside a frame of play: a little in each frame while the title waits, the most
/// behind the cover of each load, where a long frame goes unseen, and in a scene that waits on
/// its player the rest a little in each of its frames. Each frame's share is counted in templates
/// and pixels rather than measured, so a run takes the same frames on any machine; in a scene that
/// waits, the share of pixels is smaller where the last frame painted more and where the frame
/// draws glyphs ahead. Clips are decoded, the files of the templates parsed and the pictures of the
/// next share unpacked, on threads of their own.
namespace ScenePrewarm {

/// What a frame of the title builds, in the text that its templates are written in with what they
/// extend (`Resources::WrittenSize`), the files parsed ahead: some 5 ms of building at the most on
/// a quiet machine, 7 with a boss, so that the frame stays within its sixtieth, and all is built
/// in some 35 frames, and the fonts of every script opened in the six after, before a player who
/// goes on at once leaves the title (after its shortest stay and the cover's fade, some fifty
/// frames). A template written at greater length is left to the load that reads it, behind its
/// cover: the menu's largest boards and its map, 10 to 17 ms each to build.
constexpr int64_t writtenPerTitleFrame = 80'000;

/// A template whose labels a scene that waits on its player will show later, such as a board, and
/// the texts that code writes into some of them as it shows, such as the names that it picks by a
/// number, which the template does not hold.
struct TextOfATemplate {
    struct Words {
        Ref<Label> label;
        std::vector<std::string> texts;
    };

    Ref<Node> tree;
    std::vector<Words> words;
};

/// Starts decoding the clips and parsing the files of the templates that the scene after the
/// title reads as it starts (its boards and what they are built of, and the pool's), builds a few
/// of those a frame, and opens the fonts of a script a frame. Run on the title.
Routine IEReadAhead();
/// Names a tree that the scene being loaded will show, hidden parts and all, its text too: a
/// template, such as a stage's enemy, or a hidden part of the scene that code shows as it starts.
/// Outside a load it does nothing.
void Expect(Ref<Node> tree);
/// Names a picture that code will pick, which no template names.
void Expect(const SpriteFrame* sprite);
/// Names what code will write into a label of the scene as it starts, such as the name of an item
/// that it picks by a number. Outside a load it does nothing.
void Expect(TextOfATemplate::Words words);
/// After the new scene has started: draws the glyphs of its text, and places in the atlas what
/// the expected templates and the scene can draw; of a scene that waits on its player, what it
/// shows first.
Routine IEWarm();
/// Names what a scene that waits on its player, such as the menu, will draw later: the boards
/// that its buttons open. That load then places only what the scene shows and what it expects;
/// `IEWarmWhileIdle` places these and then the rest. Outside a load it does nothing.
void ExpectWhileIdle(std::vector<const SpriteFrame*> sprites);
/// Names what `IEWarmWhileIdle` is to draw the glyphs of ahead, in the language of the moment,
/// the first named first. Outside a load it does nothing.
void ExpectTextWhileIdle(std::vector<TextOfATemplate> templates);
/// Once the load has ended, places what `ExpectWhileIdle` named and what the load left of the
/// scene, and draws the glyphs of what `ExpectTextWhileIdle` named, a small share of each in each
/// frame; then keeps a page for new glyphs waiting in the atlas. Run on the scene, whose end stops
/// it.
Routine IEWarmWhileIdle();

}  // namespace ScenePrewarm
