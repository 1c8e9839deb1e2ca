#pragma once

#include "game/Game.h"

namespace quillmoor {

class PoiManager;

/// A spot of a room where the story asks the player to act, known by its id.
class PoiTrigger : public Component {
  ENGINE_TYPE(PoiTrigger, Component)

 public:
  std::string eventId;  ///< One of the string set "triggerList".

  void RegisterTrigger();
  void UnregisterTrigger();

 protected:
  void Awake() override;

 private:
  bool _registerTrigger = true;
  Ref<PoiManager> _poiManager;
};

/// Asks for a bubble of its kind over the trigger on its object.
class POIUIInstantiator : public Component {
  ENGINE_TYPE(POIUIInstantiator, Component)

 public:
  void CreatePOIUI();

 protected:
  int _poiType = 1;  ///< A `PoiType`; star cost by default.
};

class POIUIInstantiatorOnAwake : public POIUIInstantiator {
  ENGINE_TYPE(POIUIInstantiatorOnAwake, POIUIInstantiator)

 protected:
  void Awake() override { CreatePOIUI(); }
};

/// Lets the canvas beside it work in screen pixels, whatever the screen.
class ResolutionCanvasScalerAssigner : public Component {
  ENGINE_TYPE(ResolutionCanvasScalerAssigner, Component)

 protected:
  void OnEnable() override;
};

/// A stepped mark of a bubble: a background, a checked background and a check mark.
class PoiSteppedMark : public Component {
  ENGINE_TYPE(PoiSteppedMark, Component)

 private:
  Ref<SceneObject> _uncheckedBackground, _checkedBackground, _checkMark;
};

}  // namespace quillmoor
