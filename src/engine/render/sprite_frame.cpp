/*
 * Reads the baker's index into a map from path to frame the first time a lookup needs it, then
 * answers each lookup from that map. No pixels are read here: a texture is only told its pack,
 * offset and length. The map is never changed after it is built, so the pointers handed out stay
 * good.
 */
#include "engine/render/sprite_frame.h"

#include <fstream>
#include <map>
#include <memory>

#include "engine/core/data_folder.h"
#include "engine/core/log.h"
#include "engine/resources/data.h"

namespace {

using Frames = std::map<std::string_view, std::unique_ptr<SpriteFrame>>;

/// The index is the baker's (bake/art): one line a sprite, its box with y pointing down.
Frames ReadIndex(const std::filesystem::path& folder) {
    Frames frames;
    std::ifstream index(folder / "index");
    if (!index) Log::Error("{}: the art has not been baked", folder.string());
    for (std::string pack; index >> pack;) {
        uint64_t offset = 0, length = 0;
        int width = 0, height = 0;
        Vec2 corner, size;
        SliceBorder border;
        std::string path;
        index >> offset >> length >> width >> height >> corner.x >> corner.y >> size.x >> size.y;
        index >> border.left >> border.top >> border.right >> border.bottom >> std::ws;
        // A missing or malformed number leaves the stream failed, so this one check covers the
        // whole line. The path comes last and runs to the line's end, so it may hold spaces.
        if (!std::getline(index, path)) {
            Log::Error("{}/index:{}: damaged", folder.string(), frames.size() + 1);
            break;
        }
        // Flips y: a corner at y -20 with a height of 30 spans -20 to 10 downwards, which becomes
        // -10 to 20 upwards.
        const Rect bounds{{corner.x, -corner.y - size.y}, {corner.x + size.x, -corner.y}};
        // A sliced picture's middle is drawn stretched, which samples its full detail at any
        // size of window: it keeps all of it.
        const float density = border == SliceBorder{} ? static_cast<float>(width) / size.x : 0;
        std::unique_ptr<SpriteFrame> frame(new SpriteFrame{
            path, bounds, border, Texture(width, height, density, folder / pack, offset, length)});
        // The key is a view of the frame's own `path`, which stays in place because the frame is
        // on the heap. Of two lines with one path, the first is kept.
        frames.try_emplace(frame->path, std::move(frame));
    }
    return frames;
}

const Frames& AllFrames() {
    static const Frames frames = ReadIndex(DataFolder() / "art");
    return frames;
}

}  // namespace

const SpriteFrame* SpriteFrame::Find(std::string_view path) {
    const auto found = AllFrames().find(path);
    return found == AllFrames().end() ? nullptr : found->second.get();
}

std::vector<const SpriteFrame*> SpriteFrame::FindAll(std::string_view folder) {
    std::string prefix(folder);
    // The slash keeps "enemies" from matching "enemies2/gunship". An empty folder selects every
    // frame.
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
    std::vector<const SpriteFrame*> found;
    for (auto entry = AllFrames().lower_bound(prefix);
         entry != AllFrames().end() && entry->first.starts_with(prefix); ++entry) {
        found.push_back(entry->second.get());
    }
    return found;
}

void FieldTraits<const SpriteFrame*>::Read(const SpriteFrame*& value, const Data& data,
                                           const ReadContext&) {
    value = SpriteFrame::Find(data.Text());
    // Nothing, or an empty text, means no sprite and is no fault.
    if (!value && !data.Text().empty()) data.Fail("there is no sprite '" + data.Text() + "'");
}
