#pragma once

#include "sound/voices/PlatformVoice.h"

/// Plays a sound that lies whole in audio memory. It is free while it has no console voice.
class ResidentVoice final : public PlatformVoice {
public:
    void init(u32 voiceIndex);

    bool isActive() const override { return hasConsoleVoice(); }
    bool isSounding() const override { return hasConsoleVoice() && !paused; }

    bool start() override;
    void pause(bool paused) override;
    void stop() override { release(); }
    void update() override { iSndVolUpdate(); }
    void onAudioFrame() override;
    void onDropped() override;

private:
    void iSndPlaySound(const sDSPADPCM& sample);

    bool paused = false;
};
