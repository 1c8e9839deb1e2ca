#pragma once

#include "game/ui/screens/NivoraWindowLogic.h"

namespace quillmoor {

class PremiumDecoRewardData;

/// Grants any premium decoration of the game through the reward service, as a prize would.
class NivoraDebugGivePremiumDeco : public NivoraWindowLogic {
  ENGINE_TYPE(NivoraDebugGivePremiumDeco, NivoraWindowLogic)

 public:
  static constexpr char PREMIUM_DECOS_REWARD_DATAS[] = "Rewards";

  void WindowPreShow(Ref<Window> window, bool forward) override;
  void OnDropdownChanged(int index);
  void GivePremiumDeco();
  const Shared<PremiumDecoRewardData>& Chosen() const { return _decoChoiceReward; }

  /// Named so in its template though it lists decorations.
  Ref<Dropdown> _countryCodeDropDown;

 private:
  Task<> LoadAndFill();
  Task<> Give();

  /// By decoration-choice uid, in load order.
  std::vector<std::pair<std::string, Shared<PremiumDecoRewardData>>> _premiumDecos;
  Shared<PremiumDecoRewardData> _decoChoiceReward;
};

/// Loads the village again behind the loading screen with a quote the tester picks.
class NivoraDebugTestTumboQuotes : public NivoraWindowLogic {
  ENGINE_TYPE(NivoraDebugTestTumboQuotes, NivoraWindowLogic)

 public:
  void WindowPreShow(Ref<Window> window, bool forward) override;
  void OnDropdownChanged(int index);
  void TestTumboQuote();
  /// The chosen quote's text key; empty for a random one.
  const std::string& SelectedToken() const { return _selectedToken; }

  Ref<Dropdown> _tumboQuotesDropdown;
  std::vector<std::string> _tumboQuotesStrings;  ///< Text keys.

 private:
  std::vector<std::pair<std::string, std::string>> _tumboQuotes;  ///< Key by English text.
  std::string _selectedToken;
};

/// A stand for a page of the popup queue: it closes as soon as it is up.
class NivoraDebugPopupServiceController : public NivoraWindowLogic {
  ENGINE_TYPE(NivoraDebugPopupServiceController, NivoraWindowLogic)

 public:
  void WindowShown(Ref<Window> window) override;

  Ref<SceneObject> _screenContent;

 protected:
  void Awake() override;
};

}  // namespace quillmoor
