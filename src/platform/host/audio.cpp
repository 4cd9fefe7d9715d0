#include "platform/host/audio.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "platform/host/WavFile.h"
#include "platform/host/host.h"
#include "platform/host/internal.h"

namespace host {
namespace {

constexpr u32 samplesIn(u32 milliseconds) {
    return audioRate / 1000 * milliseconds * audioChannels;
}

// Sound comes a frame's worth at a time, and the device has a clock of its own. So frames are
// made as the device asks for them: its queue is kept at 64 ms, which outlasts a frame of 50 ms and
// the device's own buffer, and which with that buffer is a delay of less than 80 ms. Should the
// device take less than it is given, what would grow the queue beyond 70 ms is left out.
constexpr u32 wantedQueueSamples = samplesIn(64);
constexpr u32 mostQueuedSamples = samplesIn(70);
constexpr u16 deviceBufferSamples = 256;  // 8 ms

SDL_AudioDeviceID device = 0;
std::optional<WavFile> wavFile;
std::function<void(std::span<const s16>)> audioListener;

/// On a machine without sound, the system's libraries complain at length.
class MutedStandardError {
public:
    MutedStandardError() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedStandardError() {
        dup2(original_, STDERR_FILENO);
        close(original_);
    }
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;

private:
    int original_ = dup(STDERR_FILENO);
};

void openDevice() {
    const MutedStandardError muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return;
    }
    const SDL_AudioSpec format = {.freq = audioRate,
                                  .format = AUDIO_S16SYS,
                                  .channels = audioChannels,
                                  .samples = deviceBufferSamples};
    device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device != 0) {
        SDL_PauseAudioDevice(device, 0);
        std::atexit([] { SDL_CloseAudioDevice(device); });
    }
}

std::size_t queuedSamples() {
    return SDL_GetQueuedAudioSize(device) / sizeof(s16);
}

void queueToDevice(std::span<const s16> samples) {
    if (queuedSamples() + samples.size() <= mostQueuedSamples) {
        SDL_QueueAudio(device, samples.data(), samples.size_bytes());
    }
}

}  // namespace

void startAudio() {
    if (!options().audioOut.empty()) {
        wavFile.emplace(options().audioOut);
    }
    if (!options().headless) {
        openDevice();
    }
}

void playAudio(std::span<const s16> samples) {
    if (device != 0) {
        queueToDevice(samples);
    }
    if (wavFile) {
        wavFile->append(samples);
    }
    if (audioListener) {
        audioListener(samples);
    }
}

std::optional<bool> audioDeviceWantsMore() {
    if (device == 0) {
        return std::nullopt;
    }
    return queuedSamples() < wantedQueueSamples;
}

void setAudioListener(std::function<void(std::span<const s16>)> listener) {
    audioListener = std::move(listener);
}

bool audioIsHeard() {
    return device != 0 || wavFile.has_value() || static_cast<bool>(audioListener);
}

}  // namespace host
