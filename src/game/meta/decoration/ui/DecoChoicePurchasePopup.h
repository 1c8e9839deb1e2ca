#pragma once

#include "game/Game.h"
#include "game/meta/world/groups/MetaGameObjectGroupManager.h"
#include "game/ui/screens/NivoraWindowLogic.h"

namespace quillmoor {

class DecoChoiceManager;
class IPoiBubble;
class PoiBuilder;
class PoiManager;

/// Turns the purchase of an estate choice into a moment in the room: the camera goes to the spot,
/// the choice is shown there, and a bubble over it offers the purchase.
class DecoChoicePurchasePopup : public NivoraWindowLogic {
  ENGINE_TYPE(DecoChoicePurchasePopup, NivoraWindowLogic)

 public:
  void Init(Ref<Window> window) override;
  void ExitButton() override;
  HudElement GetHudElementsForWindow() override { return HudElement::Stars; }

  /// Up to the moment the player can answer.
  Task<> ShowPurchasePoiFor(Ref<DecoChoiceManager> decoChoiceManager,
                            Shared<DecoQuestion> decoQuestion, Shared<DecoChoice> decoChoice,
                            Action<> onAccept, Action<> onDecline);
  Task<> PlayConsumeStarsAnimation();
  /// Ends when the bubble has gone.
  Task<> PlayOutro();
  void CloseUI();
  int GetPoiBubbleTransitionDelayInMiliseconds() const;
  Routine CompleteCameraFocus(float duration);

  bool isMovingCamera = false;

 private:
  void BringGroupsBack();
  void HandleOnPoiBubbleAction(std::string action);
  void HandleOnPoiCancelButtonPress();
  Task<> WaitForActivePoiCancelButton();

  float _afterCameraMoveDelay = 0;
  MetaGameObjectGroupsMask _objectGroupsToShow;

  Shared<DecoQuestion> _decoQuestion;
  Shared<DecoChoice> _decoChoice;
  Shared<IPoiBubble> _activePoiBubble;
  Action<> _onAcceptCallback;
  Action<> _onDeclineCallback;
  bool _hasOutroFinished = false;
  bool _groupsStepAside = false;  ///< The bubble has put the room's buttons aside.
  Shared<MetaDecoService> _metaDecoService;
  Ref<MetaGameController> _metaGameController;
  Ref<PoiBuilder> _poiBuilder;
  Ref<PoiManager> _poiManager;
  Shared<ChapterData> _activeChapterData;
  Shared<MetaGameObjectGroupManager> _objectGroupManager;
};

}  // namespace quillmoor
