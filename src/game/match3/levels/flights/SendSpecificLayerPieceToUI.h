#pragma once

#include "game/match3/levels/flights/GoalFlightSender.h"
#include "game/match3/levels/goals/layers/LayerClearPair.h"

namespace quillmoor {

/// Flies the layers of one name as they are cleared. Those of one frame leave one after another.
class SendSpecificLayerPieceToUI : public GoalFlightSender {
  ENGINE_TYPE(SendSpecificLayerPieceToUI, GoalFlightSender)

 public:
  using FlightEvent = Event<Ref<SendSpecificLayerPieceToUI>, Ref<Match3BoardPiece>>;

  static inline Event<Ref<SendSpecificLayerPieceToUI>, Shared<LayerClearPair>>
      OnSpecificSenderToUINeedsToShutDown;
  static inline FlightEvent OnSpecificBoardPieceLaunchedToUI;
  static inline FlightEvent OnSpecificBoardPieceReachedUI;

  /// Shuts down every sender of that entry's layer.
  static void ShutDownSpecificTileSenderToUI(Shared<LayerClearPair> entry);

  std::string layerName;
  CountBehavior countBehavior = CountBehavior::Combined;

  void ManualSendToUI(Ref<Match3BoardPiece> piece);

 protected:
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  void HandleIndividualLayerCleared(Ref<Match3BoardPiece> piece, const std::string& name,
                                    int layerNumber);
  void HandleFullLayerCleared(Ref<Match3BoardPiece> piece, const std::string& name);
  void HandleShutDown(Ref<SendSpecificLayerPieceToUI> sender, Shared<LayerClearPair> entry);
  /// `spriteIndex` is held within the layer kind's sprites.
  void FakeTileAndSendToUI(Ref<Match3BoardPiece> piece, int spriteIndex,
                           Ref<SceneObject> arriveEffect = nullptr);
  float NextStartDelay();

  float _maxBulkTime = 0.015f;
  float _bulkStartDelay = 0.07f;
  int _maxBulkCount = 7;
  float _bulkTimeStart = 0;
};

}  // namespace quillmoor
