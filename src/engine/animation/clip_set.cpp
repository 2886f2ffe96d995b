/*
 * Turns written clips into a ClipSet. ClipSetReader goes through the entries from top to bottom,
 * hands the set's pose to a TrackReader for the tracks, and adds the calls of events to the set.
 * The finished clips refer to properties and calls by index alone, which is what lets a copied set
 * share them while it has its own calls and pose. Indexes must therefore stay as they were given
 * out while reading.
 */
#include "engine/animation/clip_set.h"

#include "engine/animation/track_reader.h"
#include "engine/resources/asset.h"

namespace {

/// Clips that several templates share. Names in them mean nothing until a template takes them.
struct AnimationClips : Asset {
    void Read(const Data& data, const ReadContext&) override {
        clips = data;
        // These two keys belong to the file itself and would otherwise be read as clips.
        std::erase_if(clips.items, [](const Data& entry) {
            return entry.key == "asset" || entry.key == "extends";
        });
    }

    Data clips;
};

// A dot tells a track from an option: `Arm.x` is a track, `loop` is not.
bool IsTrack(const Data& entry) { return entry.key.find('.') != std::string::npos; }

// Good for one ReadAll, which moves the clips out. It keeps references, so the set, the data and
// the context must outlive it.
class ClipSetReader {
public:
    ClipSetReader(ClipSet& set, const Data& written, const ReadContext& context)
        : set(set), written(written), context(context) {}

    std::vector<Clip> ReadAll() {
        for (const Data& entry : written.Entries()) {
            // A plain name copies the whole earlier clip, with its events and options; the copy's
            // events use the same calls.
            Clip clip = entry.IsScalar() ? Earlier(entry) : Read(entry);
            clip.name = entry.key;
            clips.push_back(std::move(clip));
        }
        return std::move(clips);
    }

private:
    // The order matters: inherited tracks come first so that own ones replace them, and options
    // come last so that a written `length` overrides the one gathered from keys and events.
    Clip Read(const Data& data) {
        Clip clip;
        const Data* ease = data.Find("ease");
        const TrackReader reader{set.pose, context,
                                 ease ? TrackReader::ReadEase(*ease) : EaseType::easeInOutSine};
        if (const Data* base = data.Find("base")) Inherit(clip, *base);
        for (const Data& entry : data.Entries()) {
            if (!IsTrack(entry)) continue;
            for (Track& track : reader.Read(entry)) Put(clip, std::move(track));
        }
        if (const Data* events = data.Find("events")) ReadEvents(clip, *events);
        for (const Data& entry : data.Entries()) {
            if (!IsTrack(entry)) ReadOption(clip, entry);
        }
        return clip;
    }

    // Takes over tracks alone. Events and options of a base stay behind, and its length counts
    // just as far as its last keys reach.
    void Inherit(Clip& clip, const Data& names) const {
        for (const Data& name : names.IsList() ? names.items : std::vector{names}) {
            for (const Track& track : Earlier(name).tracks) Put(clip, track);
        }
    }

    static void Put(Clip& clip, Track track) {
        // One track per property, and the later one wins. The length does not shrink again:
        // replacing a track of 2 seconds by one of 1 second leaves 2.
        std::erase_if(clip.tracks,
                      [&](const Track& own) { return own.property == track.property; });
        clip.length = std::max(clip.length, track.keys.back().time);
        clip.tracks.push_back(std::move(track));
    }

    void ReadEvents(Clip& clip, const Data& events) {
        for (const Data& moment : events.Entries()) {
            // The entry's key is the time, so it is put in place of the text to be parsed as a
            // number.
            const float time = moment.WithText(moment.key).Float();
            for (const Data& call : moment.IsList() ? moment.items : std::vector{moment}) {
                // The size before the call is added is the index that the call will get.
                clip.events.push_back({time, static_cast<int>(set.calls.size())});
                set.calls.emplace_back(call, context);
            }
            clip.length = std::max(clip.length, time);
        }
        // The player walks the events with a single index, so they must be in order of time. At
        // equal times the call index decides, which keeps the written order.
        std::ranges::sort(clip.events);
    }

    void ReadOption(Clip& clip, const Data& entry) const {
        const std::string& key = entry.key;
        if (key == "length") {
            clip.length = entry.Float();
            // After sorting, the last event is the latest, so checking it covers them all. Keys
            // may lie beyond the end; they are just not reached.
            if (!clip.events.empty() && clip.events.back().time > clip.length) {
                entry.Fail("an event lies beyond the end");
            }
        } else if (key == "loop") {
            clip.passes = ReadPasses(entry);
        } else if (key == "blend") {
            clip.blend = entry.Float();
        } else if (key == "keep") {
            clip.keep = entry.Bool();
        } else if (key == "exit") {
            clip.exit = entry.Bool();
        } else if (key == "wait") {
            clip.wait = entry.Bool();
        } else if (key == "final") {
            clip.final = entry.Bool();
        } else if (key == "next") {
            clip.next = StateName(entry);
        } else if (key == "on") {
            for (const Data& way : entry.Entries())
                clip.transitions.push_back({way.key, StateName(way)});
        } else if (key != "ease" && key != "base" && key != "events") {
            // An unknown key fails, which catches misspelt options. The three keys excepted here
            // are handled in Read.
            entry.Fail("this is neither a track (Node.property) nor an option of a clip");
        }
    }

    // `true` gives endless, `false` gives 1 and 3 gives 3; 0 and negative numbers are raised to 1,
    // because 0 would mean endless.
    static int ReadPasses(const Data& loop) {
        if (loop.text == "true") return Clip::endless;
        return loop.text == "false" ? 1 : std::max(loop.Int(), 1);
    }

    // Searches everything written, not just what has been read, so a state may lead to a later
    // clip or to itself.
    const std::string& StateName(const Data& name) const {
        if (!written.Find(name.Text())) name.Fail("there is no clip '" + name.text + "'");
        return name.text;
    }

    // Searches the clips read so far, which rules out circles among bases. The reference holds
    // until the next clip is added.
    const Clip& Earlier(const Data& name) const {
        const auto found = std::ranges::find(clips, name.Text(), &Clip::name);
        if (found == clips.end()) name.Fail("there is no clip '" + name.text + "' above this one");
        return *found;
    }

    ClipSet& set;
    const Data& written;
    const ReadContext& context;
    std::vector<Clip> clips;
};

}  // namespace

REGISTER_ASSET(AnimationClips);

const Clip* ClipSet::Find(std::string_view name) const {
    const auto found = std::ranges::find(*clips, name, &Clip::name);
    return found == clips->end() ? nullptr : &*found;
}

void FieldTraits<ClipSet>::Read(ClipSet& set, const Data& data, const ReadContext& context) {
    // A scalar is the path of a shared asset, whose data is then read as if it stood here.
    const Data& written = data.IsScalar() ? ReadValue<const AnimationClips*>(data)->clips : data;
    // Starts afresh, or a second read would add to the old calls and properties.
    set = {};
    set.clips = std::make_shared<std::vector<Clip>>(ClipSetReader(set, written, context).ReadAll());
}

void FieldTraits<ClipSet>::Copy(ClipSet& to, const ClipSet& from, const CloneMap& copies) {
    to.clips = from.clips;
    // Calls and properties are tied to nodes and components, so unlike the clips they are carried
    // over to the clone's own.
    CopyValue(to.calls, from.calls, copies);
    to.pose = from.pose;
    to.pose.Remap(copies);
}
