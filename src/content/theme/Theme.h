#pragma once

// Everything needed to build a page. Canvases are at least 1920 by 1080 units: wider on long screens and taller on
// square ones, so pin things to the edge they belong to.
//
//     Widget page = Widget::Screen(root, SortOrder::kPages).Dialog("PausePage", {760, 620});
//     page.Title("Pause");
//     Widget buttons = page.Column("Buttons", 24);
//     pause.resume = buttons.TextButton("Resume", Tr("Resume"), Palette::kGreen).Shortcut(Key::Escape);
//     pause.health = hud.Bar("Health", Palette::kRed).At(Anchor::kTopLeft, {40, -40}, {420, 40});

#include "content/theme/Icons.h"
#include "content/theme/Palette.h"
#include "content/theme/Pictures.h"
#include "content/theme/Surfaces.h"
#include "content/theme/Widget.h"
#include "engine/ui/Label.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
