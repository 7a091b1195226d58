/*
 * Runs the tutorial from an object that starts hidden: OnCreate registers the instance and wires
 * the buttons, Enable opens the first page and stops time, and Finish hides the object and starts
 * time again. The widget lists are read by language index, 0 or 1, so their order must match those
 * constants.
 */
#include "world/pages/TutorialManager.h"

#include "engine/core/Time.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "services/profile/PlayerUpdate.h"
#include "services/profile/PreferenceStore.h"
#include "services/text/Translation.h"

namespace Wavebreak {

namespace {

constexpr size_t kRussian = 0, kEnglish = 1;

template <class T>
T* At(const std::vector<Ref<T>>& list, size_t index) {
    // A list that is too short gives null, so a missing button is simply not wired.
    return index < list.size() ? list[index].Get() : nullptr;
}

}  // namespace

void TutorialManager::OnCreate() {
    Instance = this;
    Owner().SetActive(false);
    for (size_t language : {kRussian, kEnglish}) {
        // Index of the language's second page: 0 * 2 + 1 = 1 for Russian, 1 * 2 + 1 = 3 for
        // English.
        const size_t second = language * kPagesPerLanguage + 1;
        if (Button* next = At(_nextBtns, language)) next->onClick.AddListener([this, second] { ShowPage(second); });
        if (Button* ok = At(_okBtns, language)) ok->onClick.AddListener([this, language] { Finish(language); });
    }
}

void TutorialManager::Enable() {
    if (PlayerUpdate::NeedTutorial() == 0) return;
    Owner().SetActive(true);
    // Any stored value other than "RU" leads to the English pages.
    const bool russian = Preferences().GetString(Translation::KEY_LANGUAGE) == "RU";
    ShowPage((russian ? kRussian : kEnglish) * kPagesPerLanguage);
    Time::SetTimeScale(0);
}

void TutorialManager::ShowPage(size_t index) {
    for (size_t i = 0; i < _pages.size(); ++i)
        if (Object* page = _pages[i].Get()) page->SetActive(i == index);
}

void TutorialManager::Finish(size_t language) {
    const Toggle* box = At(_toggles, language);
    // A missing box counts as not ticked, so the tutorial stays wanted.
    if (box && box->IsOn()) PlayerUpdate::SetNeedTutorial(0);
    Owner().SetActive(false);
    Time::SetTimeScale(1);
}

}  // namespace Wavebreak
