#pragma once

/// Tells the engine how to build each of the game's scenes, and asks for the first.
void RegisterGameScenes();
