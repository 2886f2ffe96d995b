#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>

#include "engine/core/math.h"
#include "engine/render/texture.h"

/// Where pictures are kept for drawing. Most share one GL texture, so that nothing breaks a batch:
/// they are packed into it as they are first used, and when it is full it is emptied and fills
/// again with what is still in use. Large baked pictures (a backdrop, a chapter's world) each
/// keep a texture of their own: they would take much of the shared room and waste more round
/// them, a frame shows few of them, and they can go in a band of rows at a time. A baked picture
/// that the window shows at half its size or less is kept without its full-size level.
class Atlas {
public:
    struct Place {
        unsigned texture = 0;
        Rect uv;
    };
    /// Where each level of a copy goes in its texture.
    using LevelCopy = std::function<void(int level, PixelRect at, std::span<const Pixel> pixels)>;

    Atlas();
    ~Atlas();

    /// While a picture is drawn: where to draw the texture from, its pixels copied in if need be.
    /// Nothing when it belongs in the shared texture and that has no room.
    std::optional<Place> Find(const Texture& texture);
    /// Sends the copies made since the last picture was drawn, ahead of the next. They wait for
    /// it: under software rendering a copy into a texture that the picture being painted reads
    /// would wait until it was finished.
    void SendWaiting();
    /// Copies a texture in ahead of its use, but never empties the shared texture, nor takes the
    /// rows kept for what frames draw unannounced. A large picture goes in as far as its first
    /// `pixels` of those kept reach, rounded up to whole rows; the rest is left for later.
    bool Preload(const Texture& texture, int64_t pixels);
    /// Copies in what was written to a texture that frames draw unannounced, such as a page of
    /// glyphs, in the room kept for those, ahead of the frame that draws it. Never empties the
    /// shared texture: what finds no room waits for that frame.
    void CopyIn(const Texture& texture);
    /// The window's pixels to a field pixel, which tells how much of each baked picture's detail
    /// is ever sampled. Empties the atlas when a picture in it would now be kept otherwise.
    void SetDetail(float windowPixelsPerFieldPixel);
    /// Of a texture, what is kept and copied in at the window's detail.
    int64_t KeptPixels(const Texture& texture) const;
    /// Empties the shared texture.
    void ClearShared();
    /// Empties the shared texture and lets go of the large pictures' own.
    void Clear();
    /// Copied in since the last call.
    int64_t TakePlacedPixels() { return std::exchange(placedPixels, 0); }

private:
    struct Packer;
    struct Apart;
    /// For the next picture: a level of a copy into a texture.
    struct Waiting {
        unsigned texture = 0;
        int level = 0;
        PixelRect at;
        std::vector<Pixel> pixels;
    };
    enum class When { Now, AtNextPicture };
    /// The room of a slot in the shared texture.
    struct Cells {
        int across = 0;
        int down = 0;
    };

    /// 1 for a picture kept without its full-size level, else 0.
    int DroppedLevels(const Texture& texture) const;
    /// Narrows the span of the window's details at which what is kept stays right to one that
    /// suits this picture too.
    void NoteKept(const Texture& texture);
    Cells CellsOf(const Texture& texture) const;
    /// A slot in `band`.
    bool Reserve(const Texture& texture, Packer& band);
    Apart& ApartOf(const Texture& texture);
    std::optional<Place> PlaceOf(const Texture& texture, When when);
    void Fill(Apart& apart, const Texture& texture, int rows, When when);
    /// Where the levels of a copy into `texture` go.
    LevelCopy CopyInto(unsigned texture, When when);

    unsigned name = 0;
    int width = 0;
    int height = 0;
    int generation = 0;
    /// Before the first frame, full detail.
    float detail = std::numeric_limits<float>::infinity();
    /// The window's details, above `keptAbove` and up to `keptUpTo`, at which every picture in
    /// is kept as it should be.
    float keptAbove = 0;
    float keptUpTo = std::numeric_limits<float>::infinity();
    int64_t placedPixels = 0;
    /// The rows that preloads fill, and those below, which frames fill first with what they draw
    /// unannounced, and then what room is left above.
    std::unique_ptr<Packer> ahead;
    std::unique_ptr<Packer> unannounced;
    std::unordered_map<const Texture*, Apart> aparts;
    std::vector<Waiting> waiting;
    size_t waitingPixels = 0;
};
