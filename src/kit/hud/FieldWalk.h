#pragma once

#include <string_view>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/TextField.h"
#include "kit/Helper.h"
#include "kit/Namespace.h"

/// Showing and hiding every element of a menu record by walking its fields in declaration order. A record lists
/// its fields through `template <class F> void Fields(F&& visit)`, calling `visit` on each; scene objects, labels,
/// buttons, pictures, scroll views and text fields are walked, every other kind (lists, sprites, colours, numbers,
/// nested records) is passed over, and so is an empty field. Showing an element shows its ancestors too.
namespace Halvorn::Brask::Scripts::UIHelper {

/// A button whose object carries this name marks the gamepad's choice and is never shown by a walk.
inline constexpr std::string_view kSelectedButtonName = "currentSelectedButton";

namespace Detail {

inline void Show(Object& element) {
    Helper::EnableAllParents(element);
}
inline void Hide(Object& element) {
    element.SetActive(false);
}

template <bool show>
struct Walker {
    void operator()(const Ref<Object>& element) const { Apply(element.Get()); }
    void operator()(const Ref<Label>& element) const { Apply(element ? &element->Owner() : nullptr); }
    void operator()(const Ref<Image>& element) const { Apply(element ? &element->Owner() : nullptr); }
    void operator()(const Ref<ScrollView>& element) const { Apply(element ? &element->Owner() : nullptr); }
    void operator()(const Ref<TextField>& element) const { Apply(element ? &element->Owner() : nullptr); }
    void operator()(const Ref<Button>& element) const {
        if (!element) return;
        if (show && element->Owner().name == kSelectedButtonName) return;
        Apply(&element->Owner());
    }
    template <class Other>
    void operator()(const Other&) const {}

    static void Apply(Object* element) {
        if (!element) return;
        if constexpr (show) {
            Show(*element);
        } else {
            Hide(*element);
        }
    }
};

}  // namespace Detail

template <class Record>
void ActivateAll(Record& record) {
    record.Fields(Detail::Walker<true>{});
}

template <class Record>
void DisableAll(Record& record) {
    record.Fields(Detail::Walker<false>{});
}

}  // namespace Halvorn::Brask::Scripts::UIHelper
