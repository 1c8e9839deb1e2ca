#pragma once

#include "game/match3/characters/UIObject.h"

namespace quillmoor {

/// A counter that a board character or mechanic places on the HUD. Its setters are ignored while it
/// is blocked.
class UICounter : public UIObject {
  ENGINE_TYPE(UICounter, UIObject)

 public:
  bool isBlocked = false;

  void Init() override { NotBuiltYet("characters"); }
  void FadeIn() override { NotBuiltYet("characters"); }
  void FadeOut() override { NotBuiltYet("characters"); }
  void SetImage(Shared<Sprite> /*picture*/) { NotBuiltYet("characters"); }
  void SetText(const std::string& /*text*/) { NotBuiltYet("characters"); }
  void SetProgress(float /*value*/) { NotBuiltYet("characters"); }
  void SetPosition(float /*x*/, float /*y*/, float /*z*/) { NotBuiltYet("characters"); }
};

}  // namespace quillmoor
