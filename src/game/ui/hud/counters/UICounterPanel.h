#pragma once

#include "game/Game.h"

namespace quillmoor {

class UICounterPanelData;

/// The panel of a board actor's turns and tiles.
class UICounterPanel : public Component {
 public:
  void InitComponent(Shared<UICounterPanelData> /*panelData*/) { NotBuiltYet("characters"); }
};

}  // namespace quillmoor
