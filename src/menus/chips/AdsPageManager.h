#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "platform/Namespace.h"
#include "services/RewardedVideo.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace Wavebreak {

/// Chips for rewarded videos: six tiles, each paying its chips once its number of videos (1, 3, 6, 10, 15, 25) has
/// been watched. The counts are kept on the device. A payout the backend refuses leaves the count where it was.
class AdsPageManager : public Component {
public:
    static constexpr int kTiles = 6;

    /// Child 0 of a tile shows its reward; child 1 is its button, whose label shows the progress.
    struct Tile {
        Ref<Label> reward;
        Ref<Button> button;
        Ref<Label> progress;
    };

    Ref<Button> _closeButton, _promocodeButton, _toggleButton;
    Ref<Object> _promocodeWindow, _menuWindow, _donateWindow;
    std::vector<Tile> tiles;
    std::array<int, kTiles> _needCount{1, 3, 6, 10, 15, 25};

    /// The six rewards at a player level.
    static std::array<int, kTiles> Rewards(int gameLevel);
    /// Videos watched for tile `id` since its last payout; 0 for a tile beyond the six.
    static int Ads(int id);
    static void SetAds(int id, int value);

    void FillBoard();
    void ShowAd(int id);

private:
    void OnCreate() override;
    void OnEnable() override;
    void CheckVewcasc();
    void PayOut(size_t tile, int reward);
    void ShowProgress(size_t tile);

    std::array<int, kTiles> _rewards{};
    int currentAdId = 0;
    RewardedVideo video;
};

}  // namespace Wavebreak
