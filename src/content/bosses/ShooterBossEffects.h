#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/math/Color.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace Wavebreak {

/// The particles the shooting bosses fight with. Beams and turret streams collide with the world (not with bosses)
/// and carry a `ParticleCol`, which the boss arms with its damage; each particle dies where it hits. Beside each sits
/// an audio source with its shot's sound, which the boss plays as it fires.
namespace ShooterBossEffects {

/// The sounds of the shots: the beams' zap, a turret's crack and the skull's spit, made once per call.
Engine::ClipRef ZapSound();
Engine::ClipRef TracerSound();
Engine::ClipRef SpitSound();

/// A short burst of stretched bolts along the object's forward axis, played by the boss's eye event.
Engine::ParticleSystem& EyeBeam(Engine::Object& at, Engine::Color core, Engine::Color glow);
/// A turret that fires one heavy tracer each time it is emitted from, leaving sparks where it lands.
Engine::ParticleSystem& TurretStream(Engine::Object& at, Engine::Color core, Engine::Color glow);

/// The skull's eye shot: a rigid body without gravity, a trigger sphere the sweep uses, a glowing core with a trail,
/// a flash at launch and a splash where it lands.
Engine::Template EyeShotTemplate();

}  // namespace ShooterBossEffects

}  // namespace Wavebreak
