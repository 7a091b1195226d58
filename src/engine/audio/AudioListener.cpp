/*
 * Keeps the list of enabled listeners and the global pause and volume. Enabling appends a listener
 * and disabling or destroying it removes it, so if A and then B are enabled, B is heard until it
 * goes, and then A again.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <vector>

namespace Engine {
namespace {

bool paused = false;
float volume = 1;

// Live listeners in the order they were enabled; the last is heard.
std::vector<AudioListener*>& Live() {
    static std::vector<AudioListener*> live;
    return live;
}

}  // namespace

AudioListener::~AudioListener() {
    // Removed here as well, so `Current` cannot return a destroyed listener.
    std::erase(Live(), this);
}

AudioListener* AudioListener::Current() {
    return Live().empty() ? nullptr : Live().back();
}

void AudioListener::OnEnable() {
    // Enabling twice moves the listener to the end without a duplicate entry.
    std::erase(Live(), this);
    Live().push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(Live(), this);
}

void AudioListener::SetPaused(bool value) {
    paused = value;
}
bool AudioListener::Paused() {
    return paused;
}
void AudioListener::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
}
float AudioListener::Volume() {
    return volume;
}

}  // namespace Engine
