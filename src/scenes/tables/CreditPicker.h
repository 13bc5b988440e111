#pragma once

#include "tables/credit/SetBetOverlay.h"

/// The options of assets/config/credit_values.json, each with its chips.
const BetObjectsContainer& CreditValues();

/// Adds the picker, hidden, over all that `canvas` holds so far. Its chips are named "CreditValue0" and up, and the
/// dimmed background "Fader".
SetBetOverlay& BuildCreditPicker(engine::SceneObject& canvas, SetBetOverlay::GameType gameType);
