#include "content/levels/TutorialTexts.h"

namespace Wavebreak::LevelBuild {

namespace {

// The second page is the same on every platform: what a run is about.
constexpr TutorialPage kGoalRu{"Цель",
                               {"Подбирайте оружие, аптечки и кейсы на улицах.",
                                "Отбивайтесь от волн врагов и идите к финишу по стрелке на карте.",
                                "У финиша ждёт босс. Победите его и вернитесь на финиш!"},
                               "ОК"};
constexpr TutorialPage kGoalEn{"Your goal",
                               {"Pick up guns, medkits and cases along the streets.",
                                "Hold off the waves and follow the map's arrow to the finish.",
                                "A boss waits there. Beat it, then touch the finish again to win!"},
                               "OK"};

constexpr TutorialPage kTouchRu{"Управление",
                                {"Двигайтесь стиком в левой части экрана.", "Осматривайтесь, проводя пальцем справа.",
                                 "Кнопки справа: огонь, прицел, прыжок и перезарядка."},
                                "ДАЛЕЕ"};
constexpr TutorialPage kTouchEn{
    "Controls",
    {"Move with the stick on the left of the screen.", "Look around by dragging on the right.",
     "The buttons on the right fire, aim, jump and reload."},
    "NEXT"};

constexpr TutorialPage kKeysRu{"Управление",
                               {"W A S D — движение, Shift — бег, C — присесть, пробел — прыжок.",
                                "Мышь — обзор, правая кнопка — прицел, левая — огонь, R — перезарядка.",
                                "Esc — пауза. Удерживайте Alt, чтобы освободить курсор."},
                               "ДАЛЕЕ"};
constexpr TutorialPage kKeysEn{
    "Controls",
    {"W A S D move, Shift sprints, C crouches, Space jumps.",
     "The mouse looks, the right button aims, the left fires, R reloads.", "Esc pauses. Hold Alt to free the pointer."},
    "NEXT"};

}  // namespace

std::array<TutorialPage, 4> TutorialPages(bool phone) {
    if (phone) return {kTouchRu, kGoalRu, kTouchEn, kGoalEn};
    return {kKeysRu, kGoalRu, kKeysEn, kGoalEn};
}

std::array<std::string_view, 2> NeverAgainCaptions() {
    return {"Больше не показывать", "Don't show again"};
}

}  // namespace Wavebreak::LevelBuild
