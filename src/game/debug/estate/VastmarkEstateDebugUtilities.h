#pragma once

#include "game/Game.h"

namespace quillmoor {

class WindowViewConfiguration;

/// The estate's debug menu, drawn as a debug window: replays the estate's intro, opens a set's
/// intro and promotion windows, plays its celebration, unlocks its choices and clears its
/// experiment key.
class VastmarkEstateDebugUtilities : public Object {
 public:
  enum class VastmarkEstateDebugActions {
    SelectDecoSet,
    OpenIntroPopup,
    OpenPromoPopup,
    RunIntroSequence
  };

  Event<VastmarkEstateDebugActions> OnDebugActionExecuted;

  VastmarkEstateDebugUtilities(Shared<MetaDecoService> metaDecoService,
                               Shared<MetaGameService> metaGameService);

  /// One pass of the menu.
  void DrawGUILayout();

  const std::vector<Shared<DecoSet>>& DecoSets() const { return _decoSets; }
  void SelectDecoSet(Shared<DecoSet> set);

  void StartIntroSequence();
  /// Unlocks the set's choices from the first, all of them or all but the last.
  static void PurchaseAllDecoOptions(const DecoSet& decoSet, MetaDecoService& metaDecoInventory,
                                     int modifier);
  Task<> OpenWindow(std::string windowId, Shared<WindowViewConfiguration> configuration);
  Task<> PlaySetCompleteCongratulationsMoment();

 private:
  void DrawConstantButtons();
  void DrawSelectionBubble(const Shared<DecoSet>& set);
  void DrawOpenWindowCommand(const std::string& label, const std::string& windowId,
                             Shared<WindowViewConfiguration> configuration,
                             VastmarkEstateDebugActions thisAction);
  void SetupConfigurations();

  Shared<MetaDecoService> _metaDecoService;
  Shared<MetaGameService> _metaGameService;
  std::vector<Shared<DecoSet>> _decoSets;
  Shared<DecoSet> _selectDecoSet;
  Vec2 _decoSetsScrollPosition{};
  Vec2 _commandsScrollPosition{};
  bool _isOpeningWindow = false;
  Shared<WindowViewConfiguration> _introPopupConfiguration;
  Shared<WindowViewConfiguration> _promoPopupConfiguration;
};

/// Hosts the estate's debug menu on the screen, with a red "X" that closes it. It lasts across
/// scenes and closes itself whenever the menu opens a window or runs the intro.
class VastmarkEstateDeviceDebugger : public Component {
  ENGINE_TYPE(VastmarkEstateDeviceDebugger, Component)

 public:
  const Shared<VastmarkEstateDebugUtilities>& Utilities() const {
    return _vastmarkEstateDebugUtilities;
  }
  void CloseWindow();

  Rect areaScopeRect{40, 110, 880, 560};
  Rect menuScopeRect{56, 170, 868, 630};
  Rect closeScopeRect{870, 116, 44, 36};

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnDebugActionExecuted(VastmarkEstateDebugUtilities::VastmarkEstateDebugActions action);
  void DrawDeviceGUILayout();

  Shared<VastmarkEstateDebugUtilities> _vastmarkEstateDebugUtilities;
  int _pass = 0;
};

}  // namespace quillmoor
