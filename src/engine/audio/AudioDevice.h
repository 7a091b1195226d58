#pragma once

#include <cstdint>

#include "engine/math/Vector.h"

namespace Engine {

class AudioClip;

/// The sound card, reached through a fixed pool of voices. Opened once and kept for the life of the process, so
/// the buffers that clips hold stay valid. Without a card every call is a harmless no-op and ids are 0: playback
/// state is kept by the sources themselves, so the game behaves the same either way.
namespace AudioDevice {

inline constexpr int kVoiceCount = 32;

/// Opens the default device if not yet tried; false when there is none (logged once).
bool Open();
bool Available();

uint32_t MakeBuffer(const AudioClip& clip);
void ReleaseBuffer(uint32_t buffer);

/// A free voice, or 0 when all are busy or there is no device.
uint32_t AcquireVoice();
/// Stops the voice and returns it to the pool.
void ReleaseVoice(uint32_t voice);

void Start(uint32_t voice, uint32_t buffer, float offsetSeconds, bool loop);
/// `position` is relative to the listener, in the engine's axes (x right, y up, z forward).
void Set(uint32_t voice, float gain, float pitch, Vec3 position, bool loop);
void Pause(uint32_t voice);
void Resume(uint32_t voice);

void SetMasterGain(float gain);

}  // namespace AudioDevice
}  // namespace Engine
