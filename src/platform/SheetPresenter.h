#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"

namespace platform {

/// The plain screen that a stand-in shows where the real service would show one of its own.
struct Sheet {
    /// The name of the button that the back key presses, on a sheet that has one.
    static constexpr const char* kCancel = "SheetCancel";
    static constexpr const char* kConfirm = "SheetConfirm";

    struct Choice {
        /// The name of its button.
        std::string name;
        std::string label;
    };

    /// Marks the sheet as a test: "Test store: nothing is charged".
    std::string notice;
    std::string title;
    std::string message;
    std::vector<Choice> choices;
    /// For a video: a bar runs for this many unscaled seconds, and only then can `kConfirm` be pressed.
    float playSeconds = 0;
};

/// Shows sheets over the whole game, one after another, whatever the scene and the time scale.
class SheetPresenter {
public:
    virtual ~SheetPresenter() = default;

    /// A press closes the sheet, and calls `onChoice` with the name of its button.
    virtual void Show(Sheet sheet, engine::Callback<const std::string&> onChoice) = 0;
};

}  // namespace platform
