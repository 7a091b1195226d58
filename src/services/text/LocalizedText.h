#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "platform/Namespace.h"

namespace Wavebreak {

/// Writes the translation of its key into the label on the same object, each time it is shown.
class LocalizedText : public Component {
public:
    std::string _localizationKey;

private:
    void OnEnable() override;
};

}  // namespace Wavebreak
