#pragma once

#include "ui/sound_queue.h"

struct xBase;
struct zNPCCommon;

/// A voice line, as a "sound" tag gives it.
struct SoundContext {
    enum class Action : u8 { Replace, Add, RemoveOldest };

    // Any other speaker is a scene object's identifier.
    static constexpr u32 nobody = 0;
    static constexpr u32 player = 1;
    static constexpr u32 partner = 2;  ///< The conversation's NPC.

    u32 id = 0;
    Action action = Action::Replace;
    bool streamed = false;
    s32 anim = -1;  ///< The mouth animation; -1 leaves the choice to the speaker.
    float volume = 1.0f;
    u32 speaker = partner;
};

/// The lines that a conversation is playing, and whose mouth moves to them.
class TalkVoices {
public:
    /// Scales every line.
    static inline float volume = 2.0f;

    /// Lines take turns on two streams, so that one can start while the last is still ending.
    void lockStreams();
    void unlockStreams();

    /// The newest line has been started, but its first data has yet to come from the disc.
    bool streamLoading() const;

    void play(const SoundContext& line, zNPCCommon* partner);
    void silence();

    bool empty() const { return lines_.size() == 0; }
    bool anyFinished() const { return !streamLoading() && !lines_.playing(-1, true); }

private:
    struct Stream {
        bool locked = false;
    };

    void stopSpeaking();

    std::array<Stream, 2> streams_;  ///< Their addresses are the owners of the locks.
    int nextStream_ = 0;
    sound_queue<4> lines_;
    xBase* speaker_ = nullptr;
};
