#pragma once

// The whole widget kit, and the art that goes with it, for a file that builds a screen.

#include "engine/ui/Canvas.h"
#include "scenes/art/Cards.h"
#include "scenes/art/Palette.h"
#include "scenes/art/Pictures.h"
#include "scenes/art/Theme.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Effects.h"
#include "scenes/kit/Grid.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Logo.h"
#include "scenes/kit/Popup.h"
#include "scenes/kit/Surfaces.h"
