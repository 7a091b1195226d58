// The session's creation and first frame: the HUD root, the hidden switching camera, the menu buttons, and the
// characters spawned at their zones.
#include "kit/session/GameManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "kit/Helper.h"
#include "kit/SpawnZone.h"
#include "kit/camera/CameraController.h"
#include "kit/controller/Controller.h"
#include "kit/hud/UIManager.h"
#include "kit/input/ProjectSettings.h"
#include "platform/Device.h"

namespace Halvorn::Brask::Scripts {
namespace {

/// The first character is turned to its zone's heading this long after the start, once its rig has settled.
constexpr float kTurnDelay = 0.1f;

// An empty reference is skipped, so a HUD may lack some of these buttons.
void Bind(const Ref<Button>& button, std::function<void()> action) {
    if (button) button->onClick.AddListener(std::move(action));
}

float Heading(const SpawnZone& zone) {
    return zone.GetTransform().EulerAngles().y;
}

}  // namespace

// The HUD comes first because the minimap flag, the activation and the button bindings all go
// through `currentUIManager`. A disabled manager leaves before `gameStarted` is set, and
// `OnUpdate` then does nothing.
void GameManager::OnCreate() {
    if (!Enabled()) return;
    FindOrMakeHud();
    projectSettings = ProjectSettings::Load();
    if (UIManager* hud = currentUIManager.Get()) {
        hud->useMinimap = minimapParameters.useMinimap;
        hud->ActivateCharacterUI();
    }
    gameStarted = true;
    MakeSwitchingCamera();
    BindMenuButtons();
}

void GameManager::FindOrMakeHud() {
    Scene& scene = Owner().OwnerScene();
    currentUIManager = scene.FindAnyOf<UIManager>(true);
    // A HUD already in the scene wins; the template is instantiated only when none is found. If
    // the template is missing too, the reference stays empty and the later steps test for that.
    if (!currentUIManager) {
        if (const Template& source = Resources::GetTemplate(UIManager::kResourceName))
            currentUIManager = scene.Instantiate(source).GetInChildren<UIManager>(true);
    }
    if (currentUIManager) currentUIManager->gameManager = this;
}

void GameManager::MakeSwitchingCamera() {
    Camera& camera = Helper::NewCamera("Camera for switching", GetTransform(), "GameManager");
    camera.GetTransform().SetLocalPosition(Vec3{0});
    camera.GetTransform().SetLocalEulerAngles(Vec3{0});
    // Hearing belongs to the first character's rig, so this camera must not carry a listener of
    // its own.
    if (auto* listener = camera.Owner().Get<AudioListener>()) Destroy(*listener);
    cameraForSwitching = &camera;
    if (defaultCamera) defaultCamera->Owner().SetActive(false);
    camera.Owner().SetActive(false);
}

void GameManager::BindMenuButtons() {
    UIManager* hud = currentUIManager.Get();
    if (!hud) return;
    // The buttons can outlive this component, so each action holds a reference and tests it at the
    // click instead of keeping a raw pointer.
    const Ref<GameManager> self = this;
    auto call = [self](void (GameManager::*action)()) {
        return [self, action] {
            if (self) (self.Get()->*action)();
        };
    };
    const auto& over = hud->SinglePlayerGame.SinglePlayerGameGameOver;
    const auto& pause = hud->SinglePlayerGame.SinglePlayerGamePause;
    Bind(over.Exit, call(&GameManager::ExitGame));
    Bind(over.Restart, call(&GameManager::RestartScene));
    // `Pause` is a toggle, so calling it from the open pause menu resumes. The argument matters
    // only when a call ends up pausing.
    Bind(pause.Resume, [self] {
        if (self) self->Pause(true);
    });
    Bind(pause.Exit, call(&GameManager::ExitGame));
    Bind(pause.Options, call(&GameManager::OptionsMenu));
    // Back and Options share one action because `OptionsMenu` flips between the two menus.
    Bind(hud->gameOptions.back, call(&GameManager::OptionsMenu));
}

void GameManager::OnStart() {
    if (Characters.empty()) {
        Log::Error("Game Manager hasn't any character.");
        return;
    }
    for (size_t i = 0; i < Characters.size(); ++i)
        if (Characters[i].characterPrefab) Spawn(i);
    if (Image* example = minimapParameters.mapExample.Get(); example && example->Owner().ActiveSelf())
        example->Owner().SetActive(false);
    CurrentCharacter = 0;
}

// Instantiates the entry's prefab, enables its controller and inventory, and records them for the
// frame code. Only index 0 becomes the active character. Without a zone the copy stands at the
// world origin, unturned.
void GameManager::Spawn(size_t index) {
    const Helper::CharacterInGameManager& entry = Characters[index];
    Vec3 position{0};
    Quat rotation = kIdentity;
    if (const SpawnZone* zone = entry.spawnZone.Get()) {
        position = CharacterHelper::GetRandomPointInRectangleZone(zone->GetTransform());
        // Only the heading is taken from the zone, so a tilted zone still gives an upright
        // character.
        rotation = Euler(0, Heading(*zone), 0);
    }
    Object& copy = Owner().OwnerScene().Instantiate(entry.characterPrefab, position, rotation);
    copy.name = entry.characterPrefab.name;
    Controller* controller = copy.GetInChildren<Controller>(true);
    if (!controller) return;
    controller->SetEnabled(true);
    if (controller->inventoryManager) controller->inventoryManager->SetEnabled(true);
    // The three lists grow together, so one index finds a character's controller, inventory and
    // rig. A copy without a controller has already returned and adds to none of them; a missing
    // rig still takes its place as an empty reference.
    controllers.push_back(controller);
    inventoryManager.push_back(controller->inventoryManager);
    // The controller links its rig only at its own first frame, so the rig is looked up in the copy.
    CameraController* rig = copy.GetInChildren<CameraController>(true);
    cameraController.push_back(rig);
    StartRoutine(rotationTimeout(), "rotationTimeout");
    controller->ActiveCharacter = index == 0;
    // `mobileDebug` brings up the touch buttons on a device that is not a phone.
    const bool mobile = Wavebreak::Device::IsPhone() || (projectSettings && projectSettings->mobileDebug);
    if (UIManager* hud = currentUIManager.Get(); mobile && hud && hud->UIButtonsMainObject)
        Helper::EnableAllParents(*hud->UIButtonsMainObject);
    // One listener stays on: with three characters, index 0 hears and the rigs of 1 and 2 are
    // silenced.
    if (auto* listener = rig ? rig->Owner().Get<AudioListener>() : nullptr) listener->SetEnabled(index == 0);
}

// Whichever spawn started it, this turns the first character only. Zone and controller are looked
// up after the wait, since either may be gone by then.
Routine GameManager::rotationTimeout() {
    co_await WaitForSeconds{kTurnDelay};
    const SpawnZone* zone = Characters.empty() ? nullptr : Characters[0].spawnZone.Get();
    Controller* first = controllers.empty() ? nullptr : controllers[0].Get();
    if (!zone || !first) co_return;
    const float heading = Heading(*zone);
    first->GetTransform().SetRotation(Euler(0, heading, 0));
    // The rig's stored look angle must match the body: a zone heading of 90 gives a body yaw of 90
    // and {90, 0} here. Index 0 exists because this list grows with `controllers`, which was just
    // found non-empty.
    if (CameraController* rig = cameraController[0].Get()) rig->_mouseAbsolute = {heading, 0};
}

}  // namespace Halvorn::Brask::Scripts
