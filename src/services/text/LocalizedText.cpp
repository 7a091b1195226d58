/*
 * Sets the label's text through the free `Translate` function; an object without a label is left
 * alone.
 */
#include "services/text/LocalizedText.h"

#include "engine/math/Color.h"
#include "engine/ui/Label.h"
#include "services/text/Translation.h"

namespace Wavebreak {

void LocalizedText::OnEnable() {
    if (Label* label = Get<Label>()) label->SetText(Translate(_localizationKey));
}

}  // namespace Wavebreak
