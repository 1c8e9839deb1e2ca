#pragma once

#include "game/Game.h"
#include "game/startup/states/StateMachine.h"

namespace quillmoor {

class DecoChoiceManager;
class DecoChoicePurchasePopup;
class IDecoQuestionUI;

/// Decides what a press, a confirmation or a cancellation means in a decoration picker. The
/// picker keeps a stack of them and forwards every press to the top one.
class MetaDecoChoiceUIHandler : public State {
 public:
  MetaDecoChoiceUIHandler(Shared<MetaDecoService> metaDecoService,
                          Shared<DecoQuestion> decoQuestion, Shared<DecoChoice> decoChoice,
                          Ref<IDecoQuestionUI> decoQuestionUI);

  void Enter() override;
  void Exit() override;

  virtual void HandleOnConfirmPress(Shared<DecoChoice> decoChoice) {}
  virtual void HandleOnCancelPress() {}
  virtual void HandleOnDecoPress(Shared<DecoQuestion> decoQuestion, Shared<DecoChoice> decoChoice) {
  }

  const Shared<DecoChoice>& decoChoice() const { return _decoChoice; }

 protected:
  /// Pushes the handler of the pressed choice, when it has one.
  void PushResponseState(const Shared<DecoQuestion>& question, const Shared<DecoChoice>& choice);

  Shared<MetaDecoService> _metaDecoService;
  Shared<DecoQuestion> _decoQuestion;
  Shared<DecoChoice> _decoChoice;
  Ref<IDecoQuestionUI> _decoQuestionUI;
};

/// The bottom of the story picker: it previews the current pick and turns accept and cancel into
/// their outcomes.
class IdleDecoWindowUIHandler : public MetaDecoChoiceUIHandler {
 public:
  IdleDecoWindowUIHandler(Shared<MetaBlackboard> metaBlackboard,
                          Shared<MetaDecoService> metaDecoService,
                          Shared<DecoQuestion> decoQuestion, Shared<DecoChoice> decoChoice,
                          Ref<IDecoQuestionUI> decoQuestionUI);

  void Enable() override;
  void Disable() override;
  void HandleOnConfirmPress(Shared<DecoChoice> decoChoice) override;
  void HandleOnCancelPress() override;
  void HandleOnDecoPress(Shared<DecoQuestion> decoQuestion, Shared<DecoChoice> decoChoice) override;

  /// The recorded pick, else the question's default.
  Shared<DecoChoice> GetActiveDecoChoice() const;

 private:
  Shared<MetaBlackboard> _metaBlackboard;
};

/// The bottom of the store front: it only shows the store.
class IdleStoreFrontUIHandler : public MetaDecoChoiceUIHandler {
 public:
  using MetaDecoChoiceUIHandler::MetaDecoChoiceUIHandler;
  void Enable() override;
};

/// Previews an owned choice.
class StandardSelectDecoChoiceUIHandler : public MetaDecoChoiceUIHandler {
 public:
  using MetaDecoChoiceUIHandler::MetaDecoChoiceUIHandler;
  void Enable() override;
  void HandleOnConfirmPress(Shared<DecoChoice> decoChoice) override;
  void HandleOnCancelPress() override;
  void HandleOnDecoPress(Shared<DecoQuestion> decoQuestion, Shared<DecoChoice> decoChoice) override;
};

/// Reports an outcome to the picker and closes it, as soon as it is entered.
class OutcomeDecoChoiceUIHandler : public MetaDecoChoiceUIHandler {
 public:
  using MetaDecoChoiceUIHandler::MetaDecoChoiceUIHandler;
  void Enter() override;
  void Exit() override;

 protected:
  virtual void Report() = 0;

 private:
  void OnStateChanged(Shared<State> state);
};

class StandardConfirmDecoChoiceUIHandler : public OutcomeDecoChoiceUIHandler {
 public:
  using OutcomeDecoChoiceUIHandler::OutcomeDecoChoiceUIHandler;

 protected:
  void Report() override;
};

class StandardCancelDecoChoiceUIHandler : public OutcomeDecoChoiceUIHandler {
 public:
  using OutcomeDecoChoiceUIHandler::OutcomeDecoChoiceUIHandler;

 protected:
  void Report() override;
};

/// Runs the star purchase of a choice, from the purchase popup to the set's celebration.
class PurchasableDecoChoiceUIHandler : public MetaDecoChoiceUIHandler {
 public:
  PurchasableDecoChoiceUIHandler(Shared<InventoryService> inventoryService,
                                 Shared<MetaGameService> metaGameService,
                                 Shared<MetaDecoService> metaDecoService,
                                 Shared<DecoQuestion> decoQuestion, Shared<DecoChoice> decoChoice,
                                 Ref<IDecoQuestionUI> decoQuestionUI);

  void Enable() override;

 private:
  Task<> PurchaseFlow();
  void OnAccept();
  void OnDecline();
  Task<> CompletePurchase();
  Task<> Decline();
  Task<> NotEnoughStars();
  Task<> PlaySetCompletionCelebration(Shared<DecoSet> decoSet);

  Ref<DecoChoicePurchasePopup> _decoChoicePurchasePopup;
  Ref<DecoChoiceManager> _decoChoiceManager;
  Shared<InventoryService> _inventoryService;
  bool _purchaseSuccessful = false;
  bool _answered = false;  ///< The popup's accept and decline arrive once between them.
};

}  // namespace quillmoor
