#include "content/bosses/Bosses.h"

#include "content/bosses/ShooterBossTemplates.h"
#include "engine/scene/Resources.h"

namespace Wavebreak {

using namespace Engine;

std::vector<Template> BossTemplates() {
    static const std::vector<Template> templates = [] {
        std::vector<Template> made{DefaultBossTemplate(), ScientistTemplate(), SkullTemplate(), GiantGManTemplate(),
                                   CamouflageLeetTemplate()};
        for (const Template& each : made) Resources::AddTemplate(each);
        return made;
    }();
    return templates;
}

}  // namespace Wavebreak
