#pragma once

#include "engine/core/Clock.h"
#include "engine/graphics/Text.h"

enum class FileType { NEW, LOCAL, CLOUD };

/// One of the two saves in the merge dialog.
class SaveGameBox : public engine::Component {
public:
    engine::Text* headLineText = nullptr;
    engine::Text* cashLineText = nullptr;
    engine::Text* timeLineText = nullptr;
    engine::SceneObject* startNewGame = nullptr;
    engine::SceneObject* timeStamp = nullptr;
    engine::SceneObject* mostRecent = nullptr;
    /// The cloud's box has none.
    engine::SceneObject* newGameButton = nullptr;
    engine::SceneObject* useButton = nullptr;

    /// A `NEW` box shows no amount and no time, and offers a new game in place of a save.
    void Setup(FileType fileType, double money, engine::DateTime saveTime, bool recent);
};
