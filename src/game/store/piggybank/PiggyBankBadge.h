/*
 * Declares the badge component and the controller that creates it, feeds it and lets it go. The
 * badge knows nothing of the controller and speaks only through its events, while the controller
 * holds at most one badge at a time and calls it directly. Show and Hide toggle the badge's parts
 * and can be repeated; Terminate is final.
 */
#pragma once

#include "engine/assets/Assets.h"
#include "engine/time/DateTime.h"
#include "game/Game.h"
#include "game/meta/world/IHideable.h"

namespace quillmoor {

class Counter;
class PiggyBankService;
class PiggyBankStageConfig;
class Product;
enum class PiggyBankCompletionStage;

/// The pig beside the screen: its coins once it can be opened, or "Full", and the time left. A
/// press opens the popup.
class PiggyBankBadge : public Component, public IHideable {
  ENGINE_TYPE(PiggyBankBadge, Component)

 public:
  Event<> OnBadgePressed, OnTimerCompleted, OnBadgeBeingTerminated;

  void Initialize(int accumulatedCoins, DateTime deadline,
                  PiggyBankCompletionStage completionStage);
  void StartTimer(DateTime deadline);
  void StopTimer();
  void Terminate();
  void ExecuteBadgePress() { OnBadgePressed(); }

  bool isHidden() const override { return _isHidden; }
  void Show() override { ChangeInternalComponentsEnabledState(true); }
  void Hide() override { ChangeInternalComponentsEnabledState(false); }

 protected:
  void OnDestroy() override;

 private:
  void ChangeInternalComponentsEnabledState(bool shown);
  void HandleTimerComplete() { OnTimerCompleted(); }

  Ref<Button> _interactionButton;
  Ref<Text> _accumulatedCoinsText;
  Ref<Counter> _accumulatedCoinsCounter;
  Ref<TimerWidget> _timerWidget;
  std::string _fullLocKey;
  std::vector<Ref<SceneObject>> _internalComponents;
  bool _isHidden = false;
  std::string _localizedDaysFormat;
  // Set by the first Terminate and not cleared again, so a terminated badge cannot be terminated a
  // second time.
  bool _isTerminating = false;
};

/// Keeps the one badge of the piggy bank on the screen that asked for it.
class PiggyBankBadgeController : public Object {
 public:
  explicit PiggyBankBadgeController(Shared<PiggyBankService> piggyBankService);
  ~PiggyBankBadgeController() override;

  Task<> CreateBadge(Ref<RectTransform> anchor, AssetReference piggyBankBadgeAssetReference);
  void SetupBadge(const Shared<PiggyBankStageConfig>& targetStageConfig);
  void SetTimer(DateTime deadline);
  void Terminate();
  // Null until CreateBadge has finished loading, and again once the badge has terminated, so test
  // it before use.
  Ref<PiggyBankBadge> badge() const { return _piggyBankBadge; }

 private:
  void HandlePiggyBankPurchaseSuccess(Shared<Product> product);
  void HandleBadgePressed();
  void HandleTimerCompleted();
  void HandleBadgeTermination();
  void TerminateIfNecessary();
  void Unsubscribe();

  Ref<PiggyBankService> _piggyBankService;
  Ref<PiggyBankBadge> _piggyBankBadge;
  // Compared with the requested reference in CreateBadge, and emptied on termination so that the
  // same badge can be asked for again.
  AssetReference _piggyBankBadgeAssetReference;
};

}  // namespace quillmoor
