/*
 * Creates one object per service and hands the music, interface and enemy sound managers their
 * clips. The music and interface objects also get an audio source here, added before the manager
 * that shares the object.
 */
#include "content/scenes/SceneServices.h"
#include "content/enemies/EnemySounds.h"
#include "content/sound/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "services/CoroutineRunner.h"
#include "services/sound/EnemySoundManager.h"
#include "services/sound/MusicManager.h"
#include "services/sound/PlayerSoundManager.h"
#include "services/sound/UiSoundManager.h"
#include "services/text/Translation.h"

namespace Wavebreak::SceneBuild {
namespace {

// Turns off playing on enable, so the source does not start by itself when its object comes alive.
AudioSource& Speaker(Object& owner) {
    AudioSource& source = owner.Add<AudioSource>();
    source.playOnEnable = false;
    return source;
}

}  // namespace

void AddServices(Scene& scene) {
    scene.CreateObject("Translation").Add<Translation>();
    scene.CreateObject("CoroutineRunner").Add<CoroutineRunner>();

    Object& music = scene.CreateObject("MusicManager");
    // Songs are short rendered clips, so the source repeats them.
    Speaker(music).loop = true;
    MusicManager& songs = music.Add<MusicManager>();
    // Each song is rendered on its first request in the process; scenes built later get the same
    // clip again without that cost.
    songs._menuMusic = Sounds::MenuSong();
    songs._gameMusic = Sounds::GameSong();

    Object& interface = scene.CreateObject("UiSoundManager");
    Speaker(interface);
    Sounds::FillUiSounds(interface.Add<UiSoundManager>());

    // The hero's clips come with the levels; the manager is already the process's.
    scene.CreateObject("PlayerSoundManager").Add<PlayerSoundManager>();
    FillEnemySounds(scene.CreateObject("EnemySoundManager").Add<EnemySoundManager>());
}

}  // namespace Wavebreak::SceneBuild
