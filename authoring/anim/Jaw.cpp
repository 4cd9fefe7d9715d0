/*
 * Samples how far a mouth opens into a track of bytes and collects the tracks of a package. Each
 * call adds to the package's JawTracks table, whose addTo joins them into a single asset: the
 * count, the entries, then the tracks.
 */
#include "authoring/anim/Jaw.h"

#include "platform/base/convert.h"
#include "render/anim/xJaw.h"

namespace authoring {
namespace {

class JawTracks : public Table {
public:
    void add(u32 soundId, const Bytes& track) {
        // The offset is the size before the track is added, counted from the first track.
        entries_.push_back(
            {soundId, static_cast<u32>(tracks_.size()), static_cast<u32>(track.size())});
        tracks_.add(track);
    }

    void addTo(Package& package) const override {
        const be<u32> count = static_cast<u32>(entries_.size());
        package.add(AssetType::JawData, package.code() + " JAW TRACKS",
                    Bytes::of(count).addAll(entries_).add(tracks_));
    }

private:
    std::vector<xJawEntry> entries_;
    Bytes tracks_;
};

}  // namespace

void addJawTrack(Package& package, const Name& sound, float duration,
                 const std::function<float(float time)>& opening) {
    // One more than the steps, so that both ends are sampled: 2.5 steps round up to 3 and give 4
    // samples, the last of them past the end.
    const u32 count = saturate<u32>(std::ceil(duration * xJawTrack::samplesPerSecond)) + 1;
    Bytes track = Bytes::of(xJawTrack{count});
    for (u32 sample = 0; sample < count; ++sample) {
        const float time = static_cast<float>(sample) / xJawTrack::samplesPerSecond;
        track.add(saturate<u8>(std::round(255.0f * opening(time))));
    }
    package.table<JawTracks>().add(sound.id, track);
}

}  // namespace authoring
