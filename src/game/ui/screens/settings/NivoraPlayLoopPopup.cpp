#include "engine/reflect/Describe.h"
#include "game/ui/screens/NivoraWindowLogic.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

/// "NivoraPlayLoopPopup": how stars are won and spent. A tap closes it once its intro has played.
class NivoraPlayLoopPopup : public NivoraWindowLogic {
  ENGINE_TYPE(NivoraPlayLoopPopup, NivoraWindowLogic)

 public:
  void WindowPreShow(Ref<Window> window, bool forward) override {
    Base::WindowPreShow(window, forward);
    _readyToDismiss = false;
  }
  /// Once the entry animation has played.
  void WindowShown(Ref<Window> window) override {
    Base::WindowShown(window);
    OnIntroAnimationComplete();
  }
  void OnIntroAnimationComplete() { _readyToDismiss = true; }
  void TapToContinue() {
    if (_readyToDismiss) WindowManager::Instance()->ClosePopup("NivoraPlayLoopPopup");
  }
  void AndroidEscapeButtonPressed() override { TapToContinue(); }

 private:
  bool _readyToDismiss = false;
};

ENGINE_DESCRIBE(NivoraPlayLoopPopup) { ENGINE_METHODS(OnIntroAnimationComplete, TapToContinue); }

}  // namespace quillmoor
