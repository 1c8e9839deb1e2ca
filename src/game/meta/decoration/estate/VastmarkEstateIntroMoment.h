#pragma once

#include "game/Game.h"
#include "game/meta/world/groups/MetaGameObjectGroupManager.h"
#include "game/ui/screens/NivoraWindowLogic.h"
#include "game/ui/windows/window/WindowViewConfiguration.h"

namespace quillmoor {

class DecoSetStoreFrontPopup;
class LoadImageFromAddressables;

/// Presents a new decoration set: its letter, then the store front scrolled once through it.
class VastmarkEstateIntroMoment : public Object {
 public:
  VastmarkEstateIntroMoment(Shared<MetaGameService> metaGameService,
                            Shared<MetaDecoService> metaDecoService);

  /// Ends when the letter has been put away.
  Task<> StartIntroMoment();
  /// Ends when the store is open and its list has scrolled back to the start.
  Task<> OpenTheDecoStoreFront();
  Task<> AwaitOnDecoStoreClosing();

 private:
  Shared<MetaGameService> _metaGameService;
  Shared<MetaDecoService> _metaDecoService;
  Ref<DecoSetStoreFrontPopup> _storeFrontPopup;
};

/// The letter that tells of a new decoration set.
class DecoSetIntroMomentPopup : public NivoraWindowLogic {
  ENGINE_TYPE(DecoSetIntroMomentPopup, NivoraWindowLogic)

 public:
  static constexpr char ZURA_ID_CONTEXT_COPY[] = "context_copy_viewed";
  static constexpr char ZURA_DESC[] = "vastmark_estate";

  class PopupConfiguration : public WindowViewConfiguration {
    ENGINE_TYPE(PopupConfiguration, WindowViewConfiguration)

   public:
    PopupConfiguration() = default;
    explicit PopupConfiguration(Shared<DecoSet> decoSet) : decoSet(std::move(decoSet)) {}
    Shared<DecoSet> decoSet;
  };

  void Init(Ref<Window> window) override;
  void WindowPreShow(Ref<Window> window, bool forward) override;
  void WindowShown(Ref<Window> window) override;
  void WindowHidden(Ref<Window> window) override;
  /// The letter's button.
  void DisposeLetter();
  /// Animation events of the letter.
  void HandleLetterOpened();
  void HandleLetterDisposed();
  void CloseUI();

 private:
  Ref<Text> _messageText;
  MetaGameObjectGroupsMask _objectGroupsToHide;
  Ref<Animator> _innerPopupAnimator;
  std::string _openLetterTrigger = "Open";
  std::string _disposeLetterTrigger = "Dispose";
  std::vector<Ref<LoadImageFromAddressables>> _imageLoaders;
  Shared<MetaGameObjectGroupManager> _objectGroupManager;
};

}  // namespace quillmoor
