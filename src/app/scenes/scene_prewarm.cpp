#include "app/scenes/scene_prewarm.h"

#include <optional>
#include <unordered_map>

#include "app/language/language_text.h"
#include "app/pool/pooling_manager.h"
#include "app/scenes/scenes_manager.h"
#include "app/scenes/screen_loading.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/enum_names.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_finder.h"
#include "engine/render/sprite_frame.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "engine/text/draw_text.h"
#include "engine/text/fonts.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "ui/frame/board_ui_manager.h"

namespace ScenePrewarm {
namespace {

/// About how many of the paths fall into one frame's share, as they are read.
constexpr size_t templatesPerTitleFrame = 18;
constexpr std::string_view scenesFolder = "Scenes";
/// What the boards show of the ships, their pilots and the gift boxes.
constexpr std::string_view skeletonsFolder = "Skeletons";
constexpr std::string_view interfaceFolder = "UI";
// Behind the cover a share is some 20 ms on a quiet machine.
constexpr int64_t pixelsPerCoveredFrame = 1'500'000;
/// What the load of a scene that goes on placing while it waits on its player places: what it
/// shows, in some four covered frames, and the rest in its idle frames. Any other scene, a stage,
/// places all it can draw behind its cover, as play has no idle frames: at 540 wide some 10 Mpx
/// kept, large pictures included, within the atlas's share for preloads, which leaves the rest of
/// it for a fight's glyphs and what code picks.
constexpr int64_t mostPixelsAheadOfIdle = 6'000'000;
/// What a scene that waits on its player places a frame, on average: a few milliseconds on top
/// of a frame of the menu, so that it stays within its sixtieth of a second.
constexpr int64_t pixelsPerIdleFrame = 250'000;
/// Under software rendering a frame's drawing costs the area it paints, 2 to 3 ms a view at
/// 540x960, and placing 0.1 Mpx well under a millisecond. So an idle frame places what the
/// last frame's painting leaves room for: the menu's home board paints four views or a little
/// more, the cover fading out over it or a popup's veil five or six, a popup whose backdrop hides
/// the board one or two. While the cover fades out over the menu, six views, nothing is placed.
/// Frames with more room catch up on what those placed less, so that the fill ends about when it
/// would with the same share in each; but by no more than some 2 ms of placing a frame: as a
/// picture is painted while the next frame's logic runs, a frame that paints little, such as one
/// under a popup, is as long as its logic, to which the idle fill's text adds as much again.
constexpr int64_t idleFrameRoom = 700'000;
constexpr int64_t pixelsPerViewPainted = 100'000;
constexpr int64_t leastPixelsPerIdleFrame = 50'000;
constexpr int64_t mostPixelsPerIdleFrame = 350'000;
/// Of large pictures, each on a texture of its own, placed while idle, in the pixels kept: at
/// 540 wide every one that the menu's boards draw, some 13.4 Mpx, some 70 MB with their levels;
/// the skies and worlds of every chapter are 8.7 Mpx of it. A larger window keeps more of each
/// picture, and the boards visited least then place theirs when first opened, rather than cost
/// more memory.
constexpr int64_t mostLargePixelsWhileIdle = 18'000'000;
/// Some 0.1 ms each at the sizes of a full screen, and as much again for the copy into the atlas;
/// in Chinese, Japanese and Korean 0.2 to 0.35 ms, which makes some 5 ms of a frame's logic.
constexpr int glyphsPerIdleFrame = 16;
/// While the cover fades out over the menu, which then paints six views: a few, as put off until
/// the fade had ended, the text of a Chinese menu crowded its pictures out of the atlas.
constexpr int glyphsPerCoveredIdleFrame = 8;
/// Drawing a glyph ahead costs about what placing this many pixels does, 0.1 to 0.35 ms on this
/// machine.
constexpr int64_t pixelsPerGlyphDrawn = 12'000;
/// Shaping a label costs a little even when all its glyphs are in, 0.1 to 0.2 ms.
constexpr int labelsPerIdleFrame = 12;
/// What code writes into many labels as they open: counts, prices, times and shares.
constexpr std::string_view figures = "0123456789 ,./:%+-x$";

struct Expected {
    std::vector<Ref<Node>> trees;
    std::vector<TextOfATemplate::Words> words;
    std::vector<const SpriteFrame*> sprites;
    std::optional<std::vector<const SpriteFrame*>> whileIdle;
};
auto& expected = *new Expected;
/// What the last load found and did not place, and what it was to place while idle: for
/// `IEWarmWhileIdle`, once the load is over.
auto& leftOver = *new std::vector<const SpriteFrame*>;
/// What `ExpectTextWhileIdle` named, for the next `IEWarmWhileIdle`.
auto& textWhileIdle = *new std::vector<TextOfATemplate>;

void PreloadClipsOnce() {
    static bool started = false;
    if (!started) started = Audio::Preload(AudioClip::All());
}

int64_t PixelsOf(const SpriteFrame& sprite) { return Renderer::KeptPixels(sprite.texture); }

/// A part of a canvas further beyond its edges than the canvas is long, such as the pages of the
/// home board's map two chapters or more from the one on show. What lies nearer may slide in as
/// the scene opens.
bool IsFarOutOfSight(const Node& node) {
    const Ref<Box> box = node.Get<Box>();
    const Ref<Canvas> canvas = node.GetInParents<Canvas>();
    if (!box || !canvas || canvas->node.Get() == &node) return false;
    const Rect view = Box::Of(*canvas->node).WorldBounds();
    const Vec2 length = view.Size();
    return !Rect{view.min - length, view.max + length}.Overlaps(box->WorldBounds());
}

/// What the expected templates and the scene can draw. For a scene that will go on while idle,
/// its hidden parts, and those far out of sight, are left for then, after what it named for
/// then.
std::vector<const SpriteFrame*> SpritesOfScene() {
    SpriteFinder finder;
    finder.treeOfNumber = [](int number) { return PoolingManager::TemplateOf(number).Get(); };
    finder.isOutOfSight = IsFarOutOfSight;
    Box::SettleAll();
    for (const SpriteFrame* sprite : std::exchange(expected.sprites, {})) finder.Add(sprite);
    for (const Ref<Node>& tree : std::exchange(expected.trees, {})) {
        if (tree) finder.AddWhole(*tree);
    }
    finder.Add(Scenes::Top());
    const auto shownCount = static_cast<std::ptrdiff_t>(finder.Found().size());
    finder.AddHidden();
    std::vector<const SpriteFrame*> found = finder.Found();
    if (expected.whileIdle) {
        expected.whileIdle->insert(expected.whileIdle->end(), found.begin() + shownCount,
                                   found.end());
        found.resize(shownCount);
    }
    return found;
}

/// A label of a template and the text it will show.
struct TextAhead {
    const Label* label = nullptr;
    std::string text;
};

/// What code writes into those labels.
void AppendWords(const std::vector<TextOfATemplate::Words>& words, std::vector<TextAhead>& texts) {
    for (const auto& [label, shown] : words) {
        if (!label) continue;  // gone since it was named
        for (const std::string& text : shown) texts.push_back({label.Get(), text});
    }
}

/// The labels of each template, each with its text in the current language, then the words that
/// code writes into some of them.
std::vector<TextAhead> TextsOf(const std::vector<TextOfATemplate>& templates) {
    std::vector<TextAhead> texts;
    for (const auto& [tree, words] : templates) {
        std::unordered_map<const Label*, std::string> translated;
        for (const Ref<LanguageText>& filler : tree->GetAllInChildren<LanguageText>(Search::All)) {
            if (const Label* label = filler->Target()) translated[label] = filler->Text();
        }
        for (const Ref<Label>& label : tree->GetAllInChildren<Label>(Search::All)) {
            const auto found = translated.find(label.Get());
            texts.push_back(
                {label.Get(), found != translated.end() ? found->second : label->Text()});
        }
        AppendWords(words, texts);
    }
    return texts;
}

/// Screen pixels to a pixel of a canvas, as the last picture drew them.
float ScreenPixelsPerCanvasPixel() {
    return Renderer::PixelsPerUnit() * Camera::View().Size().x / Canvas::width;
}

/// The text on show, which the fading cover will let through before anything else is drawn, and
/// that of the expected trees and words, which code shows as the scene starts.
void PrepareGlyphsOfScene() {
    std::vector<TextOfATemplate::Words> words = std::exchange(expected.words, {});
    const float pixelsPerUnit = Renderer::PixelsPerUnit();
    if (pixelsPerUnit <= 0) return;
    for (const Ref<Label>& label : Scenes::Top().GetAllInChildren<Label>(Search::Active)) {
        label->PrepareGlyphs(pixelsPerUnit);
    }
    std::vector<TextOfATemplate> trees;
    for (const Ref<Node>& tree : expected.trees) {
        if (tree) trees.push_back({tree, {}});
    }
    std::vector<TextAhead> texts = TextsOf(trees);
    AppendWords(words, texts);
    const float screenPixels = ScreenPixelsPerCanvasPixel();
    for (const auto& [label, text] : texts) label->PrepareGlyphsAhead(text, screenPixels);
    CopyGlyphsIn();
}

/// Goes through the labels of templates a share of glyphs at a time, drawing their glyphs ahead.
class TextDrawing {
public:
    explicit TextDrawing(std::vector<TextAhead> texts) : texts(std::move(texts)) {}

    bool IsDone() const { return next == texts.size(); }
    /// Answers how many it drew.
    int Draw(int glyphs) {
        const float screenPixels = ScreenPixelsPerCanvasPixel();
        if (screenPixels <= 0) next = texts.size();  // nothing is drawn, so nothing is wanted
        int drawn = 0;
        for (int labels = 0; labels < labelsPerIdleFrame && drawn < glyphs && !IsDone(); ++labels) {
            const TextAhead& ahead = texts[next];
            drawn += ahead.label->PrepareGlyphsAhead(ahead.text, screenPixels, glyphs - drawn);
            drawn += ahead.label->PrepareGlyphsAhead(figures, screenPixels, glyphs - drawn);
            // A label that takes more than the share goes on in the next frame, which finds
            // what this one drew.
            if (drawn < glyphs) ++next;
        }
        CopyGlyphsIn();
        return drawn;
    }

private:
    std::vector<TextAhead> texts;
    size_t next = 0;
};

/// Goes through a list of sprites a share of pixels at a time. Large pictures may take several.
/// While a frame goes on, the pictures of the next share are read and unpacked on another thread;
/// each frame still places its whole share, waiting for them if need be.
class Placing {
public:
    explicit Placing(std::vector<const SpriteFrame*> sprites) : sprites(std::move(sprites)) {}
    Placing(const Placing&) = delete;
    Placing& operator=(const Placing&) = delete;
    ~Placing() {
        for (size_t each = at.next; each < sprites.size(); ++each) {
            sprites[each]->texture.DropReadAhead();
        }
    }

    bool IsDone() const { return at.next == sprites.size(); }
    /// Places up to `share` pixels, but no more than `most` of large pictures in all, and reads
    /// ahead what a share of `nextShare` will place after them.
    void Place(int64_t share, int64_t nextShare,
               int64_t mostLarge = std::numeric_limits<int64_t>::max()) {
        Walk(at, share, mostLarge, [&](const Texture& texture, int64_t from, int64_t to) {
            Renderer::Preload(texture, to);  // nothing to do for what is in already
            if (to == Renderer::KeptPixels(texture)) texture.DropReadAhead();  // if not taken
            placed += to - from;
        });
        if (Renderer::PixelsPerUnit() <= 0) return;  // nothing is drawn, so nothing is copied
        Position ahead = at;
        Walk(ahead, nextShare, mostLarge, [](const Texture& texture, int64_t from, int64_t) {
            if (from == 0) texture.ReadAhead();
        });
    }
    int64_t Placed() const { return placed; }
    /// What is left, with what was read ahead of it, for another placing to take.
    std::vector<const SpriteFrame*> Rest() && {
        std::vector<const SpriteFrame*> rest(sprites.begin() + static_cast<std::ptrdiff_t>(at.next),
                                             sprites.end());
        sprites.clear();
        at = {};
        return rest;
    }

private:
    struct Position {
        size_t next = 0;
        int64_t ofNext = 0;  // of a large picture, what is in
        int64_t largePlaced = 0;
    };

    /// Goes a share on from `position`, telling `reach` of each picture reached how far in its
    /// kept pixels the share takes it, from where.
    template <typename Reach>
    void Walk(Position& position, int64_t share, int64_t mostLarge, const Reach& reach) const {
        while (share > 0 && position.next < sprites.size()) {
            const Texture& texture = sprites[position.next]->texture;
            const int64_t size = PixelsOf(*sprites[position.next]);
            const int64_t from = position.ofNext;
            if (texture.IsLarge() && position.largePlaced + size - from > mostLarge) {
                texture.DropReadAhead();  // never to be placed
                ++position.next;
                continue;
            }
            const int64_t taken = texture.IsLarge() ? std::min(share, size - from) : size;
            reach(texture, from, from + taken);
            position.ofNext += taken;
            share -= taken;
            if (texture.IsLarge()) position.largePlaced += taken;
            if (position.ofNext == size) ++position.next, position.ofNext = 0;
        }
    }

    std::vector<const SpriteFrame*> sprites;
    Position at;
    int64_t placed = 0;
};

/// What this idle frame may place, from what the last one painted.
int64_t IdleShare() {
    const auto painted = static_cast<int64_t>(Renderer::ViewsPainted() * pixelsPerViewPainted);
    return std::clamp(idleFrameRoom - painted, leastPixelsPerIdleFrame, mostPixelsPerIdleFrame);
}

/// The same paths in an order in which neighbours, such as the boards or a folder of bosses, each
/// dearer than most, fall into different frames' shares.
std::vector<std::string> Spread(std::vector<std::string> paths) {
    const size_t frames = (paths.size() + templatesPerTitleFrame - 1) / templatesPerTitleFrame;
    std::vector<std::string> spread;
    spread.reserve(paths.size());
    for (size_t first = 0; first < frames; ++first) {
        for (size_t each = first; each < paths.size(); each += frames) {
            spread.push_back(std::move(paths[each]));
        }
    }
    return spread;
}

/// What the scene after the title reads as it starts, from its own template on: the menu's, as a
/// new player's first run loads behind a cover of its own. The boards come after the pieces they
/// are built of, so that no one frame reads a whole board and all it names; they share their
/// frames with the pool's templates.
std::vector<std::string> ReadByTheNextScene() {
    std::vector<std::string> paths{fmt::format("{}/{}", scenesFolder, EnumName(Scene::Menu))};
    const std::vector<std::string> skeletons = Resources::List(skeletonsFolder);
    paths.insert(paths.end(), skeletons.begin(), skeletons.end());
    std::vector<std::string> boardsAndPool;
    for (std::string& path : Resources::List(interfaceFolder)) {
        (path.starts_with(BoardUIManager::boardsFolder) ? boardsAndPool : paths)
            .push_back(std::move(path));
    }
    const std::vector<std::string> pool = Resources::List(PoolingManager::templatesFolder);
    boardsAndPool.insert(boardsAndPool.end(), pool.begin(), pool.end());
    for (std::string& path : Spread(std::move(boardsAndPool))) paths.push_back(std::move(path));
    return paths;
}

}  // namespace

Routine IEReadAhead() {
    PreloadClipsOnce();
    Fonts::OpenNextScript();  // Latin, which the title's own text needs
    // Parsing from here on leaves the first picture the processors.
    co_await EndOfFrame();
    const std::vector<std::string> paths = ReadByTheNextScene();
    Resources::ParseAhead(paths);
    co_await NextFrame();
    // The title's text, set as its first frame ended: its glyphs go in before this frame draws,
    // and the parser has the frame to get ahead of the first share.
    PrepareGlyphsOfScene();
    co_await NextFrame();
    int64_t share = 0;
    for (const std::string& path : paths) {
        const int64_t written = Resources::WrittenSize(path);
        if (written > writtenPerTitleFrame) continue;
        if (share > 0 && share + written > writtenPerTitleFrame) {
            co_await NextFrame();
            share = 0;
        }
        Resources::Template(path);
        share += written;
    }
    co_await NextFrame();
    // The dearest scripts cost as much as a share of templates, so each has a frame to itself.
    while (Fonts::OpenNextScript()) co_await NextFrame();
}

void Expect(Ref<Node> tree) {
    if (ScenesManager::IsLoading()) expected.trees.push_back(std::move(tree));
}

void Expect(const SpriteFrame* sprite) {
    if (ScenesManager::IsLoading()) expected.sprites.push_back(sprite);
}

void Expect(TextOfATemplate::Words words) {
    if (ScenesManager::IsLoading()) expected.words.push_back(std::move(words));
}

void ExpectWhileIdle(std::vector<const SpriteFrame*> sprites) {
    if (ScenesManager::IsLoading()) expected.whileIdle = std::move(sprites);
}

void ExpectTextWhileIdle(std::vector<TextOfATemplate> templates) {
    if (ScenesManager::IsLoading()) textWhileIdle = std::move(templates);
}

Routine IEWarm() {
    PreloadClipsOnce();
    PrepareGlyphsOfScene();
    Placing placing(SpritesOfScene());
    const int64_t most =
        expected.whileIdle ? mostPixelsAheadOfIdle : std::numeric_limits<int64_t>::max();
    while (!placing.IsDone() && placing.Placed() < most) {
        // Of a scene that goes on while idle, the last covered share reads ahead the first idle
        // one.
        const int64_t leftAfter = most - placing.Placed() - pixelsPerCoveredFrame;
        placing.Place(pixelsPerCoveredFrame,
                      std::clamp(leftAfter, pixelsPerIdleFrame, pixelsPerCoveredFrame));
        co_await NextFrame();
    }
    std::vector<const SpriteFrame*> rest = std::move(placing).Rest();
    leftOver = std::exchange(expected.whileIdle, {}).value_or(std::vector<const SpriteFrame*>{});
    leftOver.insert(leftOver.begin(), rest.begin(), rest.end());
}

Routine IEWarmWhileIdle() {
    while (ScenesManager::IsLoading()) co_await NextFrame();
    SpriteFinder finder;  // each once
    for (const SpriteFrame* sprite : std::exchange(leftOver, {})) finder.Add(sprite);
    Placing placing(finder.Found());
    TextDrawing text(TextsOf(std::exchange(textWhileIdle, {})));
    int64_t owed = 0;  // of the pixels the frames so far would each have placed
    while (!placing.IsDone() || !text.IsDone()) {
        owed += pixelsPerIdleFrame;
        const bool covered = ScreenLoading::IsCovering();
        const int drawn = text.Draw(covered ? glyphsPerCoveredIdleFrame : glyphsPerIdleFrame);
        if (covered) {
            // Nothing goes in under the fading cover, but what the first frame after it places
            // is read ahead, as that frame would otherwise unpack it itself.
            placing.Place(0, mostPixelsPerIdleFrame, mostLargePixelsWhileIdle);
        } else {
            // The glyphs just drawn take their part of the frame's room.
            const int64_t room = IdleShare() - drawn * pixelsPerGlyphDrawn;
            const int64_t share = std::clamp(room, int64_t{0}, owed);
            owed -= share;
            placing.Place(share, std::min(owed + pixelsPerIdleFrame, mostPixelsPerIdleFrame),
                          mostLargePixelsWhileIdle);
        }
        co_await NextFrame();
    }
    // Text that no one foresaw, which code writes as a board opens, finds a page waiting.
    for (;; co_await NextFrame()) CopyGlyphsIn();
}

}  // namespace ScenePrewarm
