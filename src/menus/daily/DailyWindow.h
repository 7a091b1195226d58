#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "menus/cases/RouletteItem.h"
#include "platform/Namespace.h"

namespace Engine {
class Button;
class Image;
class Label;
}  // namespace Engine

namespace Wavebreak {

class OpenCaseManager;

/// The daily reward, over the main menu: seven tiles for the days of the streak. Once a day, by the backend's
/// clock, the next tile opens a case of the day at once: standard on days 1 to 3, weapon on 4 to 6, premium from
/// day 7 on. Should the case's prize be refused, the claim is given back.
class DailyWindow : public Component {
public:
    /// Each tile is a button with an image; child 0 its day label, child 1 its status label, and its last child
    /// its reward effect.
    struct Tile {
        Ref<Button> button;
        Ref<Label> day, status;
        Ref<Object> effect;
    };

    Ref<Button> _backButton;
    /// Days 1 to 7.
    std::vector<Tile> tiles;
    Ref<OpenCaseManager> _openCasePage;
    Ref<Object> _menuPage;

    /// The case that the claim of the day after `streak` claims opens.
    static CaseType CaseForStreak(int streak);

    void Fill();
    void GetReward();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void MakeClaimable(const Tile& tile);
    void EnableRewardVfx(const Ref<Object>& vfx);
    static void ChangeAlphaImage(Image& image, bool isBackup);
    Routine DailyCountdown(Ref<Label> needText);

    RoutineHandle _countdownRoutine;
    Ref<Object> _activeVfx;
    /// Tiles faded by the last Fill, brightened again when the window closes.
    std::vector<Ref<Image>> faded;
};

}  // namespace Wavebreak
