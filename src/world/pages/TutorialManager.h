#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "platform/Namespace.h"

namespace Engine {
class Button;
class Toggle;
}  // namespace Engine

namespace Wavebreak {

/// The two-page tutorial that a level opens once it is ready, in Russian or in English. Game time stands still
/// while it is shown; a ticked box on its last page stops it for good.
class TutorialManager : public Component {
public:
    /// The scene's tutorial, set at its creation.
    static inline Ref<TutorialManager> Instance;

    /// Russian first and second page, then English first and second page.
    std::vector<Ref<Object>> _pages;
    /// Russian, English: the "do not show again" boxes, next buttons and OK buttons.
    std::vector<Ref<Toggle>> _toggles;
    std::vector<Ref<Button>> _nextBtns;
    std::vector<Ref<Button>> _okBtns;

    /// Shows the first page in the player's language, while the tutorial is still wanted.
    void Enable();

private:
    static constexpr int kPagesPerLanguage = 2;

    void OnCreate() override;
    void ShowPage(size_t index);
    void Finish(size_t language);
};

}  // namespace Wavebreak
