#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "rules/PaytableRow.h"

class UIPaytableModule;

/// The paytable beside the cards: a badge for each row with its pay at the current bet, in two columns that are scaled
/// to the room that the screen leaves them.
class GamePaytable : public engine::Component {
public:
    engine::Prefab paytableModuleTemplate;
    engine::SceneObject* leftContainer = nullptr;
    engine::SceneObject* rightContainer = nullptr;
    engine::SceneObject* MainCanvas = nullptr;

    void Init(const PaytableRows& rows, int bet);
    void ShowPaytableModules();
    void UpdateBet(int bet);

private:
    void ScaleToCanvas();

    PaytableRows paytable_;
    std::vector<UIPaytableModule*> paytableModules_;
};
