#pragma once

#include "content/theme/Theme.h"
#include "menus/cases/PrizeTables.h"
#include "menus/pages/PageHeader.h"

/// Pieces that several of the menu's pages share.
namespace Wavebreak::MenuBuild {

/// The top of a page: a back button (Escape) at the top left, the level and experience beside it with
/// `withLevel`, and with `withChips` the chips balance at the top right, which is a button to the chip shop.
struct PageTop {
    PageHeader header;
    Ref<Button> back, money;
};
PageTop AddPageTop(Widget page, bool withLevel = true, bool withChips = true);

/// A left-aligned text.
Widget LeftText(Widget parent, std::string name, const Caption& caption, float fontSize = FontSize::kBody);

/// The portrait on a skins-shop tile: tiles 0 to 12 are those skins, tile 13 the last hero.
Sprite HeroPortrait(int tile);

/// The pictures of the prizes: the upgrade, chips and experience badges, the six guns and the thirteen heroes.
PrizeSprites PrizePictures();

}  // namespace Wavebreak::MenuBuild
