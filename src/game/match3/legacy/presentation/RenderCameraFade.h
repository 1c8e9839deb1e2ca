#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Fades its renderer in as a board is shown and out as it is hidden, in levels whose boards
/// change by fading.
class RenderCameraFade : public Component {
  ENGINE_TYPE(RenderCameraFade, Component)

 public:
  bool startFadeIn = false;
  bool startFadeOut = false;
  float timeToFade = 0;
  float timeCounter = 0;
  Shared<Material> material;  ///< The renderer's own; carries "_Alpha".

  void DoFadeIn(float durationTime);
  void DoFadeOut(float durationTime);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void HandleOnShowBoard(float delayedTime, float durationTime);
  void HandleOnHideBoard(float delayedTime, float durationTime);
  Routine FadeIn(float time, float durationTime);
  Routine FadeOut(float time, float durationTime);
  bool Step(bool& running, bool outwards);
};

/// Follows the launches and arrivals of a goal-tile flyer on the same object; it plays nothing.
class SendSpecificTileToUISound : public Component {
  ENGINE_TYPE(SendSpecificTileToUISound, Component)

 public:
  Ref<SendSpecificTileToUI> mySendSpecific;
  std::vector<std::string> tileReachedClipAudioEvents;
  std::string tileLaunchedClipAudioEvent;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void HandleOnTileReached(Ref<SendSpecificTileToUI> flyer, const ObjectiveTileIdentity&);
  void HandleOnTileLaunched(Ref<SendSpecificTileToUI> flyer, const ObjectiveTileIdentity&);
};

}  // namespace quillmoor
