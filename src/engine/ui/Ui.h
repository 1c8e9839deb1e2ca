#pragma once

// The parts of the canvas that most screens use, for their .cpp files. See docs/ui.md.

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
