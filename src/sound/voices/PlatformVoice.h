#pragma once

#include <algorithm>

#include "platform/console/ax.h"
#include "sound/iSnd.h"

/// Where a 2D voice is heard. The two channels of a stereo sound are two voices, one at each side;
/// any other 2D voice is in the centre.
enum class StereoSide : u8 { Centre, Left, Right };

/// What resident and stream voices have in common: the console voice that stands behind one of the
/// sound layer's, with its mixer channel.
class PlatformVoice {
public:
    bool hasConsoleVoice() const { return consoleVoice != nullptr; }

    /// Whether the sound layer is to count the voice as playing.
    virtual bool isActive() const = 0;

    /// Whether it has begun, has not ended and is not paused.
    virtual bool isSounding() const = 0;

    virtual bool start() = 0;
    virtual void pause(bool paused) = 0;

    /// The rest are for a voice that has its console voice.
    virtual void stop() = 0;
    virtual void update() = 0;
    virtual void onAudioFrame() = 0;

    /// The console is taking its voice back.
    virtual void onDropped() = 0;

    /// Stops the console voice, or lets it go on if it should, without a change of state.
    void suspend(bool suspended);

    void setPitch(float semitones);

    /// Lasts until the sound layer starts another sound on the voice: a looping stream that starts
    /// again keeps its side. The mix of a 2D voice follows at once.
    void setStereoSide(StereoSide place);

    /// Volume and pan as for a 2D sound.
    void iSndCalcVol();

protected:
    ~PlatformVoice() = default;

    xSndVoiceInfo& info() const { return gSnd.voice[index]; }

    /// With a silent mixer channel. False when the console has no voice to give.
    bool acquire(u32 consolePriority);
    void setDecoder(const sDSPADPCM& sample);
    void run(bool running);
    void iSndVolUpdate();

    /// Stops the console voice and releases its channel.
    void silence();

    /// The same, and gives it back.
    void release();

    AXVoice* consoleVoice = nullptr;
    u32 index = 0;  ///< Of the sound layer's voice.
    StereoSide side = StereoSide::Centre;

private:
    void iSndCalcVol3d();
    void applyMix(float gain, s32 pan);
};

/// The one behind the sound layer's voice of that index.
PlatformVoice& iSndPlatformVoice(u32 index);

/// The sound layer's priorities, from 0 to 255, on the console's scale.
constexpr u32 consolePriorityOf(u32 priority) {
    return std::min(priority, xSndPriorityHighest) / 8;
}

AXAdpcmContext consoleContextOf(const StoredAdpcmContext& stored);
AXAdpcm consoleDecoderOf(const sDSPADPCM& sample);
