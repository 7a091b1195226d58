/*
 * Holds the tutorial's words as compile-time constants and picks the set that fits the device. The
 * goal pages are shared, and only the controls pages differ between touch and keyboard. The views
 * point at string literals, which live as long as the program, so pages can be copied freely.
 */
#include "content/levels/TutorialTexts.h"

namespace Wavebreak::LevelBuild {

namespace {

// The second page is the same on every platform: what a run is about.
constexpr TutorialPage kGoalRu{"Цель",
                               {"Подбирайте оружие, аптечки и кейсы на улицах.",
                                "Отбивайтесь от волн врагов и идите по точкам на карте к флажку финиша.",
                                "У финиша ждёт босс. Победите его и вернитесь на финиш!"},
                               "ОК"};
// Says the same as the Russian goal page line by line. The icons are chosen by line number for
// both languages, so a line moved in one must move in the other.
constexpr TutorialPage kGoalEn{"Your goal",
                               {"Pick up guns, medkits and cases along the streets.",
                                "Hold off the waves and follow the dotted way on the map to the finish flag.",
                                "A boss waits there. Beat it, then touch the finish again to win!"},
                               "OK"};

// The guns fire by themselves while the hero aims at an enemy, so the controls pages teach aiming, not a trigger.
constexpr TutorialPage kTouchRu{
    "Управление",
    {"Двигайтесь стиком в левой части экрана.",
     "Осматривайтесь, проводя пальцем справа. Кнопка с глазом включает и выключает прицел.",
     "Пока вы целитесь, оружие само стреляет по врагу в прицеле. Другие кнопки справа: прыжок, присесть, "
     "перезарядка."},
    "ДАЛЕЕ"};
constexpr TutorialPage kTouchEn{
    "Controls",
    {"Move with the stick on the left of the screen.",
     "Look around by dragging on the right. The eye button starts and stops aiming.",
     "While you aim, the gun fires by itself at an enemy under the crosshair. The other buttons on the right jump, "
     "crouch and reload."},
    "NEXT"};

// The key names are plain text with no link to the input tables, so a rebinding has to be repeated
// here and in the English page.
constexpr TutorialPage kKeysRu{
    "Управление",
    {"W A S D — движение, Shift — бег, C — присесть, пробел — прыжок, Esc — пауза.",
     "Мышь — обзор. Удерживайте правую кнопку, чтобы целиться; Alt освобождает курсор.",
     "Пока вы целитесь, оружие само стреляет по врагу в прицеле. R — перезарядка, E — сменить оружие."},
    "ДАЛЕЕ"};
constexpr TutorialPage kKeysEn{
    "Controls",
    {"W A S D move, Shift sprints, C crouches, Space jumps, Esc pauses.",
     "The mouse looks around. Hold the right button to aim; hold Alt to free the pointer.",
     "While you aim, the gun fires by itself at an enemy under the crosshair. R reloads, E swaps guns."},
    "NEXT"};

}  // namespace

// The tutorial builder finds a page at language times two, plus one for the goal, so Russian must
// stay first and controls before goal.
std::array<TutorialPage, 4> TutorialPages(bool phone) {
    if (phone) return {kTouchRu, kGoalRu, kTouchEn, kGoalEn};
    return {kKeysRu, kGoalRu, kKeysEn, kGoalEn};
}

// Indexed by the same language number as the pages, 0 being Russian.
std::array<std::string_view, 2> NeverAgainCaptions() {
    return {"Больше не показывать", "Don't show again"};
}

}  // namespace Wavebreak::LevelBuild
