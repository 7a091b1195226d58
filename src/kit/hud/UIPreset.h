#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "kit/Namespace.h"
#include "kit/multiplayer/MultiplayerHelper.h"

namespace Engine {
class Button;
class Image;
class Label;
class LayoutGroup;
class UiRect;
}  // namespace Engine

namespace Halvorn::Brask::Scripts {

/// One row of a lobby or scoreboard list. A player row keeps itself as wide as the column it sits in (less the
/// column's inner margins), pinned at its top left; rows of other kinds keep their size.
class UIPreset : public Component {
public:
    Ref<UiRect> _rectTransform, _parentRectTransform;
    Ref<LayoutGroup> verticalLayoutGroup;
    MultiplayerHelper::ContentType ContentType = MultiplayerHelper::ContentType::Player;
    Ref<Label> KD, Rank, Score;
    Ref<Image> Icon;
    Color HighlightedColor{1, 1, 1, 1};
    Ref<Label> KillerName, VictimName;
    Ref<Image> ActionIcon;
    Ref<Label> Mode, Map, Count, requiredStatsAndStatus, Name;
    Ref<Image> ImagePlaceholder;
    Ref<Engine::Button> Button;
    Ref<Image> Background, SelectionIndicator;

private:
    void OnEnable() override { FitToColumn(); }
    void OnUpdate() override { FitToColumn(); }
    void FitToColumn();
};

}  // namespace Halvorn::Brask::Scripts
