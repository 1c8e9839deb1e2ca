#pragma once

#include "engine/ui/events/PointerEvent.h"
#include "game/Game.h"

namespace quillmoor {

class AbstractLevelButtonRenderer;
class LevelNodeInfo;
struct MapNodePosition;

/// The button on a level node of the map: it builds the node's pin, keeps the level's lock state
/// and stars, shrinks with the distance from the map camera, and opens the level's pre-level
/// window when tapped.
class AbstractLevelButton : public Component, public IPointerClickHandler {
  ENGINE_TYPE(AbstractLevelButton, Component)

 public:
  static inline Event<int> OnButtonClicked;
  static inline Event<int> OnNewAnimatedStars;

  Ref<SceneObject> levelbuttonRenderer;
  std::string windowIdPopup;
  Ref<AbstractLevelButtonRenderer> abtractLevelButtonRenderer;
  float fallof = 48;
  float threshold = 3;
  Vec3 originalScale{1, 1, 1};
  Vec3 minScale{0.001f, 0.001f, 0.001f};
  int stars = 0;
  int levelDifficulty = 0;
  bool wasAlreadyCompleted = false;
  bool isUnlocked = false;
  bool isActive = false;
  bool isVisible = false;
  bool isInitialized = false;

  /// The level number, read from the node's name; -1 when it has none.
  int levelNumber();
  int Stars() const { return stars; }

  void OnPointerClick(const PointerEvent& event) override;
  virtual void InitComponent(std::string windowIdPopup);
  void InitNode() { isInitialized = true; }

  void SetIsUnlocked(bool unlocked);
  void SetIsActive(bool active);
  void SetIsVisible(bool visible);
  void SetUnlockedWithoutAnimation() { isUnlocked = true; }
  void SetNumberOfStars(int number, bool animated);
  void OpenButtonLevelInfo() { GotoGame(); }
  MapNodePosition GetCurrentMapNodePosition() const;

  virtual void Activate();
  virtual void CheckTiers();
  virtual Task<> GotoGame();
  virtual void CheckLevelData();
  virtual void ConfigureButton() {}
  virtual void ConfigureBlackboard() = 0;
  virtual void Desactivate();
  virtual void Unlock();
  virtual void Lock();
  virtual void Enable();
  virtual void Disable();
  virtual void SetAsPurchasable();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  virtual void OpenLevelInfo();

 private:
  void OnTap(const InputEventArgs& args);

  int _levelNumber = -1;
  bool _levelNumberRead = false;
};

/// The level button of a planet's map.
class PlanetLevelButton : public AbstractLevelButton {
  ENGINE_TYPE(PlanetLevelButton, AbstractLevelButton)

 public:
  static inline Event<int> OnOpenedLevelInfo;

  Shared<LevelNodeInfo> _abstractLevel;
  bool hasLevelInfo() const { return bool(_abstractLevel); }

  void ConfigureButton() override;
  void ConfigureBlackboard() override;
  void Activate() override;

 protected:
  void OpenLevelInfo() override;
};

}  // namespace quillmoor
