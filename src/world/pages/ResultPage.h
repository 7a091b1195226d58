#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "platform/Namespace.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace Wavebreak {

/// A page that ends a run: one line on what it brought and a button back to the menu, which is the only way out.
/// Hidden until the run's end opens it.
class ResultPage : public Component {
public:
    Ref<Label> _gettedText;
    Ref<Button> _menuBtn;

protected:
    /// Shows the page reading `line`.
    void Open(const std::string& line);

private:
    void OnCreate() override;
};

}  // namespace Wavebreak
