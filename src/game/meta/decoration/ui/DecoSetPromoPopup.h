/*
 * Declares the set promotion popup and the configuration its opener fills in. The configuration
 * carries the set and the services, and the popup keeps the set it loaded and the response chosen
 * for its button.
 */
#pragma once

#include "game/Game.h"
#include "game/ui/screens/NivoraWindowLogic.h"
#include "game/ui/windows/window/WindowViewConfiguration.h"

namespace quillmoor {

class DecoSetSkinImage;
class GradientImage;
class LoadImageFromAddressables;

/// The promotion of the estate's active set: a countdown to its end, or, below the estate's level,
/// how many levels are still to go.
class DecoSetPromoPopup : public NivoraWindowLogic {
  ENGINE_TYPE(DecoSetPromoPopup, NivoraWindowLogic)

 public:
  class DecoSetPromoConfiguration : public WindowViewConfiguration {
    ENGINE_TYPE(DecoSetPromoConfiguration, WindowViewConfiguration)

   public:
    // Required: without a set the popup neither fills nor shows its content.
    Shared<DecoSet> decoSet;
    Shared<MetaDecoService> metaDecoService;
    // May be left empty; PopulateWindow then asks Service for it.
    Shared<LocalizationService> localizationService;
    Ref<MetaGameController> metaGameController;
  };

  void WindowPreShow(Ref<Window> window, bool forward) override;
  void WindowHidden(Ref<Window> window) override;
  void HandleOkayButtonPress();
  void Show();
  void Hide();

 private:
  Task<> PopulateWindow();
  Task<> LoadSetChapter();
  void StartLevel();

  Ref<TimerWidget> _timerWidget;
  Ref<Text> _message;
  Ref<Text> _title;
  Ref<Text> _buttonText;
  std::string _messageLocKeyVEActive;
  std::string _messageLocKeyVEInactive;
  std::string _okayButtonLocKey;
  std::string _goToVESectionButtonLocKey;
  Ref<LoadImageFromAddressables> _backgroundImageLoader;
  Ref<GradientImage> _background;
  std::vector<Ref<DecoSetSkinImage>> _decosetSkinImages;
  Ref<CanvasGroup> _canvasGroup;

  Shared<DecoSetPromoConfiguration> _decoSetPromoConfiguration;
  // Set once the set has loaded, and emptied by WindowHidden after unloading it.
  Shared<DecoSet> _heldDecoSet;
  // What the button does, chosen anew by each run of PopulateWindow.
  Action<> _onOkayButtonPressResponse;
};

}  // namespace quillmoor
