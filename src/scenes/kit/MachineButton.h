#pragma once

#include <string>

#include "scenes/kit/Buttons.h"
#include "tables/widgets/UIMachineButton.h"

namespace kit {

/// A `Button` that a table enables and disables as a hand goes on. Its object also has the `PushButton`.
UIMachineButton& MachineButton(engine::SceneObject& parent, std::string name, const engine::RectTransform& rect,
                               const Face& face, engine::Callback<> onClick);

}  // namespace kit
