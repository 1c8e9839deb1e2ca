#pragma once

#include "engine/tween/Tween.h"
#include "game/Game.h"

namespace quillmoor {

class LayerClearPair;
class SendSpecificLayerPieceToUI;

/// One goal: its icon, how many are still needed, and a check mark. With a win condition it follows
/// the board, and a collected piece counts only once it has flown here. Without one it is a plain
/// picture, or the coin counter at the end of a level.
class ObjectiveInfoView : public Component {
  ENGINE_TYPE(ObjectiveInfoView, Component)

 public:
  using ViewEvent = Event<Ref<ObjectiveInfoView>>;
  static inline ViewEvent OnGoalFrameReady, OnGoalCompleted, OnGoalUpdated;
  static inline Event<int, int> OnGoalRaised;  ///< The tile type and the amount.
  static inline Event<Ref<ObjectiveInfoView>, int> OnGoalDecreasedMultipleTimes;

  Ref<AbstractWinCondition> objectiveWinCondition;
  int lastCollectedAmount = 1;  ///< What the tile that reached it last counted for.

  /// Right after it is created, before it starts.
  void Initialize(Shared<Sprite> sprite, std::string text,
                  Shared<DestroyTilesPair> tilesPair = nullptr,
                  Shared<LayerClearPair> layerPair = nullptr,
                  Ref<AbstractWinCondition> winCondition = nullptr, bool isCounter = false);
  /// Only for a counter.
  void Increment(int amount);
  /// These two are for a view that collects tiles.
  void IncreaseObjectiveCount(int amount);
  void DecreaseObjectiveCountMultipleTimes(int amount);

  Ref<Image> objectiveImage() const { return _objectiveImage; }
  const Shared<Sprite>& sprite() const { return _sprite; }
  const std::string& objectiveText() const { return _textToDisplay; }
  bool hasReachedZero() const { return _hasReachedZero; }
  /// The view's own copies of the condition's entries.
  const Shared<DestroyTilesPair>& destroyTilesPair() const { return _destroyTilesPair; }
  const Shared<LayerClearPair>& layerClearPair() const { return _layerClearPair; }

 protected:
  void Start() override;

 private:
  void FollowCondition(Shared<DestroyTilesPair> tilesPair, Shared<LayerClearPair> layerPair);
  void FollowStep(Shared<DestroyTilesPair> step);
  void TakeOnNextBoardsShare();
  void InitializeSendSpecificTile();
  void InitializeSendSpecificBoardPiece();
  void HandleOnSpecificTileLaunchedToUI(Ref<SendSpecificTileToUI> sender,
                                        const ObjectiveTileIdentity& identity);
  void HandleOnSpecificTileReachedUI(Ref<SendSpecificTileToUI> sender,
                                     const ObjectiveTileIdentity& identity);
  void HandleBoardPieceLaunchedToUI(Ref<SendSpecificLayerPieceToUI> sender);
  void HandleBoardPieceReachedUI(Ref<SendSpecificLayerPieceToUI> sender);
  void HandleLayerClearGoalUpdate(Shared<LayerClearPair> entry);
  void TileRequirementChanged();
  void HandleOnUpdateGoalInfo(Ref<AbstractWinCondition> condition, const std::string& text,
                              const std::string& decrementText, Ref<AbstractTile> tile);
  void HandleOnWinGame();
  void HandleOnDestroyMatch(Ref<AbstractTile> tile);

  void Show(std::string text);
  void ShowAndPunch(int count);
  void MarkDone(bool popCheckMark);
  void ScaleFrame();
  void punchCheckmark();
  Task<> SpawnBurstEffectForTile(int tileType);
  void PlayAudioEvent(const std::string& key) const;

  Ref<Image> _objectiveImage;
  Ref<Text> _objectiveText;
  Ref<Image> _checkMark;
  Ref<SendSpecificTileToUI> _sendSpecificTileToUI;
  Ref<SendSpecificLayerPieceToUI> _sendSpecificLayerPieceToUI;
  Ref<Transform> _burstParent;
  float _checkmarkTweenDuration = 0.8f;
  tween::Tween _tweener;
  Vec3 _punch{};
  float _tweenTime = 1;
  int _vibrato = 10;
  float _elasticity = 1;
  std::string _completeAudioKey;
  bool _isCounter = false;
  Shared<Sprite> _sprite;
  std::string _textToDisplay;
  Shared<DestroyTilesPair> _destroyTilesPair;
  Shared<LayerClearPair> _layerClearPair;
  bool _hasReachedZero = false;
  int _counter = 0;
};

}  // namespace quillmoor
