/*
 * Declares the popups that the estate mode offers to the popup queue. A shared base keeps the
 * decoration service and the popup's configuration and answers the queue's interface, while each
 * subclass supplies the name, the showing itself and the reset of visibility. Both subclasses also
 * override the location test, so each decides for itself where it may appear.
 * InitActionMetaDecoService creates one provider of each kind and registers them with the popup
 * service.
 */
#pragma once

#include "game/Game.h"
#include "game/ui/screens/popups/IPopupProvider.h"

namespace quillmoor {

// A forward declaration is enough, because the header holds this class through a shared pointer
// and calls nothing on it.
class VastmarkEstateIntroMoment;

/// A popup of the estate mode for the popup queue.
class MetaDecoServicePopupProvider : public Object, public IPopupProvider {
 public:
  MetaDecoServicePopupProvider(Shared<MetaDecoService> metaDecoService,
                               Shared<PopupInfoConfig> popupInfoConfig);

  bool HasPopupForLocation(PopupLocation popupLocation) override;
  Shared<PopupInfoConfig> GetPopupInfoConfig() override { return _popupInfoConfig; }
  void DisplayPopup(Action<bool> onDisplayCompleted) override;
  // One provider stands for exactly one popup, which is why both overrides of GetPopupName can
  // ignore their index.
  int GetPopupCount() const { return 1; }
  virtual std::string GetPopupName(int index) const = 0;

  // Pure virtual like the name and the reset, so a new provider must define all three before it
  // can be created.
  virtual Task<> ShowPopup() = 0;
  virtual void ResetPopupVisibility(int popupIndex) = 0;

 protected:
  Task<> DisplayPopupAsync(Action<bool> onDisplayCompleted);

  Shared<MetaDecoService> _metaDecoService;
  Shared<PopupInfoConfig> _popupInfoConfig;
};

/// Urges a player below the estate's level to keep playing, and warns of the active set's end.
class DecoSetPromoPopupProvider : public MetaDecoServicePopupProvider {
 public:
  DecoSetPromoPopupProvider(Shared<LocalizationService> localizationService,
                            Shared<MetaDecoService> metaDecoService,
                            Shared<PopupInfoConfig> popupInfoConfig, Shared<MemoryCard> memoryCard);

  bool HasPopupForLocation(PopupLocation popupLocation) override;
  Task<> ShowPopup() override;
  void ResetPopupVisibility(int popupIndex) override;
  std::string GetPopupName(int) const override { return "DecoSetPromoPopupProvider"; }

  bool ShowKeepGoingPopup();
  int GetNextWarningLevel();
  void RegisterWarningLevel();

 private:
  Shared<LocalizationService> _localizationService;
  Shared<MemoryCard> _memoryCard;
  int _nextWarningLevel = 0;
};

/// Introduces a new set with its letter and the store front, in the set's chapter.
class IntroMomentDecoSetPopupProvider : public MetaDecoServicePopupProvider {
 public:
  IntroMomentDecoSetPopupProvider(Shared<MetaGameService> metaGameService,
                                  Shared<MetaDecoService> metaDecoService,
                                  Shared<PopupInfoConfig> popupInfoConfig);

  bool HasPopupForLocation(PopupLocation popupLocation) override;
  Task<> ShowPopup() override;
  void ResetPopupVisibility(int popupIndex) override;
  std::string GetPopupName(int) const override { return "IntroMomentDecoSetPopupProvider"; }

 private:
  Shared<MetaGameService> _metaGameService;
  Shared<VastmarkEstateIntroMoment> _introMoment;
};

}  // namespace quillmoor
