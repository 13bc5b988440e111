#include "app/Wiring.h"

void WireGame() {}
