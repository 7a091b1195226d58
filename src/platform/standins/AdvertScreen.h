#pragma once

#include "engine/scene/Component.h"
#include "platform/Namespace.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace Wavebreak {

class PlaceholderAdverts;

/// Shows the placeholder advert while one plays: a dark sheet above everything, the words "Advert" and the seconds
/// left, and a close button that ends it early. Builds its own elements below its object, which it keeps across
/// scenes. LocalPlatform::Update moves the adverts along.
class AdvertScreen : public Component {
public:
    static constexpr int kSortOrder = 1000;

    /// The adverts it shows; the application sets it before the object is shown.
    PlaceholderAdverts* adverts = nullptr;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Build();

    Ref<Object> sheet;
    Ref<Label> countdown;
    Ref<Button> closeButton;
};

}  // namespace Wavebreak
