#pragma once

/// The console's voices. Each plays ADPCM from audio memory at a rate of its own, and every 5 ms
/// they are all mixed into the output. How loud a voice is, and where, is the mixer's business.

#include <array>

#include "platform/console/adpcm.h"

constexpr u32 axVoiceCount = 64;
constexpr u32 axHighestPriority = 31;
constexpr u32 axOutputRate = 32'000;  ///< Samples a second.

struct AXVoice;

enum class AXVoiceState : u8 { Stopped = 0, Running = 1 };

enum class AXVoiceType : u8 {
    Normal = 0,  ///< Takes its loop context each time round.
    Stream = 1,  ///< Decodes on across the loop, as the data there is new.
};

enum class AXSrcType : u8 { Nearest = 0, Linear = 1 };

/// In nibbles. The sample at `end` is the last to be played. Then a looping voice goes on from
/// `loop`; any other falls silent and reports `loop` as its place until it gets new addresses.
struct AXAddresses {
    bool loops = false;
    u32 loop = 0;
    u32 end = 0;
    u32 current = 0;
};

/// The decoder's state at some place in a sound.
struct AXAdpcmContext {
    u8 header = 0;
    adpcm::History history;
};

struct AXAdpcm {
    std::array<adpcm::Predictor, adpcm::predictorCount> predictors;
    AXAdpcmContext context;
};

/// The output needs no start of its own.
inline void AIInit() {}

void AXInit();
void AXQuit();

/// `callback` runs at interrupt time after each audio frame. Null for none.
void AXRegisterCallback(void (*callback)());

/// A stopped voice. When none is free, the least important one below `priority` is taken from its
/// holder, whose `onDropped` is called first. Null when there is no such voice either.
AXVoice* AXAcquireVoice(u32 priority, void (*onDropped)(AXVoice* voice), u32 userValue);
void AXFreeVoice(AXVoice* voice);

void AXSetVoiceState(AXVoice* voice, AXVoiceState state);
void AXSetVoiceType(AXVoice* voice, AXVoiceType type);
void AXSetVoiceAdpcm(AXVoice* voice, const AXAdpcm& decoder);
void AXSetVoiceAdpcmLoop(AXVoice* voice, const AXAdpcmContext& context);
void AXSetVoiceSrcType(AXVoice* voice, AXSrcType type);

/// Samples played for each one of the output, in 16.16 fixed point and at most 16. At 0 the voice
/// stays where it is and makes no sound.
void AXSetVoiceSrcRatio(AXVoice* voice, u32 ratio);

void AXSetVoiceAddr(AXVoice* voice, const AXAddresses& addresses);
void AXSetVoiceLoop(AXVoice* voice, bool loops);
void AXSetVoiceLoopAddr(AXVoice* voice, u32 address);
void AXSetVoiceEndAddr(AXVoice* voice, u32 address);

const AXAddresses& axGetVoiceAddr(const AXVoice* voice);
u32 axGetVoiceUserValue(const AXVoice* voice);
