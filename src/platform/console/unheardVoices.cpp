#include "platform/console/unheardVoices.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/console/aram.h"

using console::StereoPair;

namespace {

/// What a voice owes, and the voice as it was before it began to owe it.
struct Debt {
    AXVoice before;
    AXVoice::OwedSamples owed;
};

std::array<std::optional<Debt>, axVoiceCount> debts;

std::optional<Debt>& debtOf(const AXVoice& voice) {
    return debts[static_cast<std::size_t>(&voice - console::voices().data())];
}

/// A stream's data is written over as it plays, so a stream is always decoded.
bool mayOwe(const AXVoice& voice) {
    return voice.type == AXVoiceType::Normal;
}

/// Whether any of the frames from the one of nibble `first` to the one of `last` lies in the
/// `length` bytes from `start`.
bool framesMeet(u32 first, u32 last, u32 start, u32 length) {
    const u64 from = u64{first} / adpcm::frameNibbles * adpcm::frameBytes;
    const u64 pastLast = (u64{last} / adpcm::frameNibbles + 1) * adpcm::frameBytes;
    if (pastLast > arSize) {
        return true;  // The places wrap round the memory.
    }
    return from < u64{start} + length && start < pastLast;
}

/// Whether making what is owed would read any of the `length` bytes from `start`. A voice reads
/// from its place to its end, and then, if it loops, from its loop to its end.
bool readsFrom(const Debt& debt, u32 start, u32 length) {
    const AXAddresses& from = debt.before.addresses;
    return framesMeet(from.current, std::max(from.current, from.end), start, length) ||
           (from.loops && framesMeet(from.loop, std::max(from.loop, from.end), start, length));
}

/// The last sample of the last frame that the debt owes.
float lastSampleOf(const Debt& debt) {
    AXVoice made = debt.before;
    return made.makeOwed(debt.owed);
}

/// What a frame of output leaves of one side of the residue.
void decayLevel(float& level) {
    for (u32 index = 0; index < console::audioFrameSamples && level != 0.0f; ++index) {
        level *= console::residueDecayPerSample;
    }
    console::endResidue(level);
}

/// What happened to the residue while some of what was added to it is owed, in order.
struct ResidueEntry {
    enum class Kind : u8 { Added, Owed, Frames };

    Kind kind = Kind::Added;
    StereoPair added;  ///< Of `Added`.
    Debt debt;         ///< Of `Owed`: the voice as it was cut off,
    StereoPair gain;   ///< and the gain that it was cut off at.
    u32 frames = 0;    ///< Of `Frames`: how many went by.
};

/// No sample is louder than this, whatever the interpolation between two of them.
constexpr float loudestSample = 32768.0f;

/// How much a frame leaves of the residue at the most. Each of its steps rounds by at most a part
/// in 2^24, for which a tenth of a percent is ample room.
const double decayBoundPerFrame = [] {
    double bound = 1.001;
    for (u32 sample = 0; sample < console::audioFrameSamples; ++sample) {
        bound *= console::residueDecayPerSample;
    }
    return bound;
}();

struct ResidueLog {
    StereoPair start;  ///< The residue before the first entry.
    std::vector<ResidueEntry> entries;
    double mostLeft = 0.0;  ///< How far from 0 each side of the residue can be now.
    double mostRight = 0.0;

    bool isEmpty() const { return entries.empty(); }

    void begin(const StereoPair& residue) {
        start = residue;
        mostLeft = std::fabs(residue.left);
        mostRight = std::fabs(residue.right);
    }

    void addKnown(const StereoPair& added) {
        entries.push_back({.kind = ResidueEntry::Kind::Added, .added = added});
        mostLeft += std::fabs(added.left);
        mostRight += std::fabs(added.right);
    }

    void addOwed(const Debt& debt, const StereoPair& gain) {
        entries.push_back({.kind = ResidueEntry::Kind::Owed, .debt = debt, .gain = gain});
        mostLeft += loudestSample * std::fabs(gain.left);
        mostRight += loudestSample * std::fabs(gain.right);
    }

    /// Returns whether the residue is certainly gone, every entry with it.
    bool addFrame() {
        if (entries.back().kind == ResidueEntry::Kind::Frames) {
            ++entries.back().frames;
        } else {
            entries.push_back({.kind = ResidueEntry::Kind::Frames, .frames = 1});
        }
        mostLeft *= decayBoundPerFrame;
        mostRight *= decayBoundPerFrame;
        return mostLeft < console::residueFloor && mostRight < console::residueFloor;
    }

    StereoPair replayed() const {
        StereoPair level = start;
        for (const ResidueEntry& entry : entries) {
            switch (entry.kind) {
                case ResidueEntry::Kind::Added:
                    level.left += entry.added.left;
                    level.right += entry.added.right;
                    break;
                case ResidueEntry::Kind::Owed: {
                    const float lastSample = lastSampleOf(entry.debt);
                    level.left += lastSample * entry.gain.left;
                    level.right += lastSample * entry.gain.right;
                    break;
                }
                case ResidueEntry::Kind::Frames:
                    for (u32 frame = 0; frame < entry.frames; ++frame) {
                        decayLevel(level.left);
                        decayLevel(level.right);
                    }
                    break;
            }
        }
        return level;
    }
};

ResidueLog residueLog;

}  // namespace

void console::unheard::reset() {
    debts = {};
    residueLog.entries.clear();
}

void console::unheard::skipFrame(AXVoice& voice) {
    if (!mayOwe(voice)) {
        voice.lastSample = voice.renderLastSample();
        return;
    }
    std::optional<Debt>& debt = debtOf(voice);
    if (!debt) {
        debt = Debt{.before = voice};
    }
    voice.skipFrame(debt->owed);
}

void console::unheard::settle(AXVoice& voice) {
    std::optional<Debt>& debt = debtOf(voice);
    if (!debt) {
        return;
    }
    AXVoice made = debt->before;
    voice.lastSample = made.makeOwed(debt->owed);
    assert(made.addresses.current == voice.addresses.current && made.ended == voice.ended);
    voice.decoder.context = made.decoder.context;
    voice.neighbours = made.neighbours;
    debt.reset();
}

void console::unheard::forget(const AXVoice& voice) {
    debtOf(voice).reset();
}

void console::unheard::addResidue(StereoPair& residue, const AXVoice& voice) {
    const std::optional<Debt>& debt = debtOf(voice);
    if (!debt && residueLog.isEmpty()) {
        residue.left += voice.lastSample * voice.lastGain.left;
        residue.right += voice.lastSample * voice.lastGain.right;
        return;
    }
    if (residueLog.isEmpty()) {
        residueLog.begin(residue);
    }
    if (debt) {
        residueLog.addOwed(*debt, voice.lastGain);
    } else {
        residueLog.addKnown({voice.lastSample * voice.lastGain.left,
                             voice.lastSample * voice.lastGain.right});
    }
}

void console::unheard::decayResidue(StereoPair& residue) {
    if (residueLog.isEmpty()) {
        decayLevel(residue.left);
        decayLevel(residue.right);
    } else if (residueLog.addFrame()) {
        residueLog.entries.clear();
        residue = {};
    }
}

void console::unheard::settleAll(StereoPair& residue) {
    for (AXVoice& voice : console::voices()) {
        settle(voice);
    }
    if (!residueLog.isEmpty()) {
        residue = residueLog.replayed();
        residueLog.entries.clear();
    }
}

void console::unheard::beforeMemoryChanges(u32 start, u32 length) {
    for (AXVoice& voice : console::voices()) {
        const std::optional<Debt>& debt = debtOf(voice);
        if (debt && readsFrom(*debt, start, length)) {
            settle(voice);
        }
    }
    for (ResidueEntry& entry : residueLog.entries) {
        if (entry.kind == ResidueEntry::Kind::Owed && readsFrom(entry.debt, start, length)) {
            const float lastSample = lastSampleOf(entry.debt);
            entry = {.kind = ResidueEntry::Kind::Added,
                     .added = {lastSample * entry.gain.left, lastSample * entry.gain.right}};
        }
    }
}
