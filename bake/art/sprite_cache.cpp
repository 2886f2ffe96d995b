/*
 * Bakes drawings into packs of compressed pixels and keeps them in a folder on disk, so that
 * unchanged art is not rendered again. Bake makes a job of each sprite and runs the jobs on
 * several threads; the one that finishes a drawing's last sprite writes its pack, then its list.
 * Both files are named after the drawing's fingerprint, so changed sources get new files. Sprites
 * reads the list, and Unpack uses its offsets to find a sprite in the pack, so both need a
 * finished Bake.
 */
#include "sprite_cache.h"

#include <atomic>
#include <deque>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <glib.h>
#include <zstd.h>

namespace fs = std::filesystem;

namespace {

std::string Compress(std::vector<uint32_t> pixels) {
    SwapRedAndBlue(pixels);
    const size_t size = pixels.size() * sizeof(uint32_t);
    // Room for the worst case, cut to the real length after compression.
    std::string bytes(ZSTD_compressBound(size), 0);
    bytes.resize(ZSTD_compress(bytes.data(), bytes.size(), pixels.data(), size, 3));
    return bytes;
}

/// Runs every job, even after one has thrown, and then throws all their messages together.
void RunInParallel(const std::vector<std::function<void()>>& jobs) {
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        std::string errors;
        // The shared counter hands each index to exactly one worker. Those that come too late for
        // a job return at once.
        for (size_t job = next++; job < jobs.size(); job = next++) {
            try {
                jobs[job]();
            } catch (const std::exception& error) {
                errors += fmt::format("\n{}", error.what());
            }
        }
        return errors;
    };
    std::vector<std::future<std::string>> workers(
        std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    std::string errors;
    for (auto& worker : workers) errors += worker.get();
    // Each message starts with a line break; the first one is dropped.
    if (!errors.empty()) throw std::runtime_error(errors.substr(1));
}

}  // namespace

/// A drawing being baked. Whoever renders its last sprite stores it.
struct SpriteCache::Work {
    explicit Work(const Drawing& drawing)
        : drawing(drawing), sprites(drawing.sprites.size()), remaining(sprites.size()) {}

    const Drawing& drawing;
    // Sized up front, so that each job fills its own slot without a lock. Must be declared before
    // `remaining`, which is initialized from its size.
    std::vector<std::pair<PackedSprite, std::string>> sprites;
    std::atomic<size_t> remaining;
};

// Twelve numbers in the order in which Sprites reads them back; the two have to change together.
std::string PackedSprite::Figures() const {
    return fmt::format("{} {} {} {} {} {} {} {} {}", offset, length, width, height, box.x, box.y,
                       box.width, box.height, fmt::join(border, " "));
}

SpriteCache::SpriteCache() : folder(fs::path(g_get_user_cache_dir()) / "aviarel2" / "art") {
    std::error_code unwritable;
    fs::create_directories(folder, unwritable);
    // Without a usable cache folder of the user's, one in the working directory serves. If that
    // fails too, this throws.
    if (unwritable) fs::create_directories(folder = fs::current_path() / "art-cache");
}

void SpriteCache::Bake(const std::vector<const Drawing*>& drawings) const {
    // The jobs hold references to these, and a deque does not move its elements as it grows.
    std::deque<Work> works;
    std::vector<std::function<void()>> jobs;
    for (const Drawing* drawing : drawings) {
        if (fs::exists(List(*drawing)) && fs::exists(Pack(*drawing))) continue;
        // Checked before any job runs. A drawing without sprites would have no job to store it.
        if (drawing->sprites.empty()) FailAt(drawing->file, 1, "no viewBox and no <g id>");
        drawing->CheckReferences();
        Work& work = works.emplace_back(*drawing);
        for (size_t index = 0; index < work.sprites.size(); ++index) {
            jobs.emplace_back([this, &work, index] {
                const SpriteRecipe& recipe = work.drawing.sprites[index];
                Picture picture = Render(work.drawing, recipe);
                work.sprites[index] = {{.suffix = recipe.id.empty() ? "" : "/" + recipe.id,
                                        .width = picture.width,
                                        .height = picture.height,
                                        .box = picture.box,
                                        .border = recipe.border},
                                       Compress(std::move(picture.pixels))};
                // Only one job can bring the count to zero, and by then all slots are filled. If a
                // sprite throws, the count stays above zero and its drawing is not stored.
                if (--work.remaining == 0) Store(work);
            });
        }
    }
    RunInParallel(jobs);
}

void SpriteCache::Store(const Work& work) const {
    std::string pack;
    std::string list;
    for (auto [sprite, bytes] : work.sprites) {
        // The offset is the pack's length so far: sprites of 100 and 40 bytes start at 0 and 100.
        sprite.offset = pack.size();
        sprite.length = bytes.size();
        pack += bytes;
        list += sprite.Figures() + sprite.suffix + "\n";
    }
    WriteWhole(Pack(work.drawing), pack);
    WriteWhole(List(work.drawing), list);
}

fs::path SpriteCache::Pack(const Drawing& drawing) const {
    return folder / (drawing.Fingerprint() + ".pack");
}

fs::path SpriteCache::List(const Drawing& drawing) const {
    return Pack(drawing).replace_extension("list");
}

std::vector<PackedSprite> SpriteCache::Sprites(const Drawing& drawing) const {
    std::vector<PackedSprite> sprites;
    std::ifstream list(List(drawing));
    for (PackedSprite sprite; list >> sprite.offset >> sprite.length;) {
        list >> sprite.width >> sprite.height;
        list >> sprite.box.x >> sprite.box.y >> sprite.box.width >> sprite.box.height;
        for (double& side : sprite.border) list >> side;
        // The suffix follows the last number directly, as in "0/wing". Reading the number stops at
        // the slash, and the rest of the line, perhaps nothing, is the suffix.
        std::getline(list, sprite.suffix);
        sprites.push_back(sprite);
    }
    return sprites;
}

Picture SpriteCache::Unpack(const Drawing& drawing, const PackedSprite& sprite) const {
    // Offset and length cut one sprite's bytes out of the pack, which is read anew on each call.
    const std::string bytes = ReadWhole(Pack(drawing)).substr(sprite.offset, sprite.length);
    Picture picture{sprite.box, sprite.width, sprite.height};
    picture.pixels.resize(static_cast<size_t>(sprite.width) * sprite.height);
    ZSTD_decompress(picture.pixels.data(), picture.pixels.size() * sizeof(uint32_t), bytes.data(),
                    bytes.size());
    SwapRedAndBlue(picture.pixels);
    return picture;
}

std::string ReadWhole(const fs::path& file) {
    std::ostringstream contents;
    // A file that cannot be opened gives an empty string, not an error.
    contents << std::ifstream(file, std::ios::binary).rdbuf();
    return contents.str();
}

void WriteWhole(const fs::path& file, const std::string& contents) {
    // GLib writes a temporary file and renames it, so a file that exists is a complete one. Bake
    // relies on that when it skips drawings.
    if (!g_file_set_contents(file.c_str(), contents.data(), std::ssize(contents), nullptr)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}
