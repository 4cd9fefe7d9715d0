#pragma once

/// What the host's modules call of each other.

union SDL_Event;

namespace host {

void startClock();
void startInput();
void startAudio();

/// Everything that the host does once a frame.
void serviceRetrace();
void refreshDisplay();
void refreshRumble();

void handleInputEvent(const SDL_Event& event);

/// Ends the program with exit code 1 if a screenshot is still to be written.
void requireScreenshotsTaken();

}  // namespace host
