#include "scenes/tables/LobbyPopups.h"

void PlaceLobbyPopups(engine::SceneObject&, TableCore&, TableUIHandler&) {}
