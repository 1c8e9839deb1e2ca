#pragma once

#include "engine/render/Sprite.h"
#include "game/Game.h"

namespace quillmoor {

class UICounter;

/// Owns one counter on the level's HUD, made from a template: shows a count against its target or
/// a text, and can be blocked (faded out).
class UICounterController {
 public:
  std::string uiCounterPrefabName;
  Shared<Sprite> tileSprite;
  Ref<Transform> followTransfom;
  Ref<UICounter> uiCounter;
  bool hideUi = false;
  bool isValid = false;

  void Init(Shared<Sprite> sprite, Ref<Transform> follow, std::string prefabName);
  void Init(std::string prefabName, Ref<Transform> follow);

  void SetPosition(float x, float y, float z);
  void UpdateUICounter(const DestroyTilesPair& goal);
  void UpdateUICounter(int current, int required);
  void UpdateUICounter(const std::string& text);
  /// Once hidden for good, the counter stays blocked.
  void BlockUI(bool value);
  Ref<UICounter> GetUICounter() const { return uiCounter; }
  void HideUIPermanently() { hideUi = true; }

 private:
  void CreateCounter();
};

}  // namespace quillmoor
