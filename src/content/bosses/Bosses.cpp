/*
 * Gathers the boss templates into one static list, registering each as the list is built, and
 * picks the city's bosses out of it by name.
 */
#include "content/bosses/Bosses.h"

#include "content/bosses/ShooterBossTemplates.h"
#include "engine/scene/Resources.h"

namespace Wavebreak {

using namespace Engine;

std::vector<Template> BossTemplates() {
    // The lambda runs once, so repeated calls don't register again; callers get copies.
    static const std::vector<Template> templates = [] {
        std::vector<Template> made{DefaultBossTemplate(), ScientistTemplate(), SkullTemplate(), GiantGManTemplate(),
                                   CamouflageLeetTemplate()};
        for (const Template& each : made) Resources::AddTemplate(each);
        return made;
    }();
    return templates;
}

std::vector<Template> CityBossTemplates() {
    const std::vector<Template> all = BossTemplates();
    std::vector<Template> city;
    // A template renamed elsewhere would silently drop out here.
    for (const Template& each : all)
        if (each.name == "DefaultBosses" || each.name == "Scientist") city.push_back(each);
    return city;
}

}  // namespace Wavebreak
