#pragma once

/// Fills the slots through which lower floors call higher ones, and runs what must run before the first scene.
void WireGame();
