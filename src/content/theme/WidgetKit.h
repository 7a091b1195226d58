#pragma once

#include "content/theme/Widget.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/widgets/Button.h"

/// Sizes and helpers shared by the files that build widgets.
namespace Wavebreak::WidgetKit {

inline constexpr Vec2 kButtonSize{380, 132};
inline constexpr float kIconButtonSize = 132;
inline constexpr Vec2 kPanelSize{900, 600};
inline constexpr Vec2 kBarSize{420, 40};
inline constexpr float kTitleHeight = 112;
inline constexpr float kTitleShare = 0.62f;
inline constexpr float kTextMargin = 16;
inline constexpr float kOutlineWidth = 3;
inline constexpr float kButtonBounce = 0.04f;

/// Marks the fill of a bar, whose track is what placing moves.
class BarFillMark : public Copyable<BarFillMark> {};

/// A new child of `parent` with a centred area of that size.
Object& NewElement(Object& parent, std::string name, Vec2 size);
/// Text as the theme draws it: bold, outlined in ink, with the chip picture at index 0.
Label& AddLabel(Object& element, const Caption& caption, float fontSize);
/// The tap sound, the press and disabled looks.
Button& AddButton(Object& element);

}  // namespace Wavebreak::WidgetKit
