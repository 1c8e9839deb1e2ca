/*
 * Runs three debug windows. The decoration and quote windows fill a dropdown when they are about
 * to show and keep a list of pairs beside it. Option 0 is the blank or the random entry, so option
 * n stands for list entry n - 1. A change handler turns the index into a stored choice, which the
 * action method uses before it leaves the window. The third window hides its content at Awake and
 * goes back once shown.
 */
#include "game/debug/popups/NivoraDebugSmallPopups.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Dropdown.h"
#include "game/economy/rewards/RewardService.h"
#include "game/economy/rewards/records/PremiumDecoRewardData.h"
#include "game/meta/decoration/model/DecoChoice.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/loading/LoadingScreen.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(NivoraDebugGivePremiumDeco) {
  ENGINE_FIELDS(_countryCodeDropDown);
  ENGINE_METHODS(GivePremiumDeco);
}
ENGINE_DESCRIBE(NivoraDebugTestTumboQuotes) {
  ENGINE_FIELDS(_tumboQuotesDropdown, _tumboQuotesStrings);
  ENGINE_METHODS(TestTumboQuote);
}
ENGINE_DESCRIBE(NivoraDebugPopupServiceController) { ENGINE_FIELDS(_screenContent); }

namespace {

constexpr char kRandomQuote[] = "Random Quote";

// A plain search along a vector of pairs. The vector keeps insertion order, which the change
// handlers need because they look entries up by position.
template <class Value>
bool Holds(const std::vector<std::pair<std::string, Value>>& entries, const std::string& key) {
  return std::ranges::any_of(entries, [&](const auto& entry) { return entry.first == key; });
}

}  // namespace

void NivoraDebugGivePremiumDeco::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  // The load is not awaited here, so this method does not wait for the dropdown to be filled.
  LoadAndFill();
}

Task<> NivoraDebugGivePremiumDeco::LoadAndFill() {
  const std::vector<Shared<PremiumDecoRewardData>> rewards =
      co_await Assets::LoadLabel<PremiumDecoRewardData>(PREMIUM_DECOS_REWARD_DATAS);
  // Cleared after the await rather than before it. Nothing suspends from here on, so the list and
  // the options are rebuilt together even if two loads overlap.
  _premiumDecos.clear();
  for (const Shared<PremiumDecoRewardData>& reward : rewards) {
    if (!reward || !reward->decoChoice) continue;
    const std::string& uid = reward->decoChoice->uid();
    // When two rewards share a uid, the first one loaded stays and the later one is dropped.
    if (!Holds(_premiumDecos, uid)) _premiumDecos.emplace_back(uid, reward);
  }
  std::vector<std::string> options = {""};
  for (const auto& [uid, reward] : _premiumDecos) options.push_back(uid);
  if (_countryCodeDropDown) _countryCodeDropDown->SetOptions(std::move(options));
  OnDropdownChanged(0);
  if (_countryCodeDropDown) {
    // This runs at each showing, so the handler is taken off before it is added; otherwise one
    // change would call it several times.
    _countryCodeDropDown->onValueChanged.Remove(this,
                                                &NivoraDebugGivePremiumDeco::OnDropdownChanged);
    _countryCodeDropDown->onValueChanged.Add(this, &NivoraDebugGivePremiumDeco::OnDropdownChanged);
  }
}

void NivoraDebugGivePremiumDeco::OnDropdownChanged(int index) {
  // With three decorations there are four options: index 3 picks entry 2, and index 4 is refused.
  if (index <= 0 || index > std::ssize(_premiumDecos)) return;
  _decoChoiceReward = _premiumDecos[index - 1].second;
}

void NivoraDebugGivePremiumDeco::GivePremiumDeco() { Give(); }

Task<> NivoraDebugGivePremiumDeco::Give() {
  // With nothing chosen the window stays open.
  if (!_decoChoiceReward) co_return;
  if (const auto rewards = Service::Get<RewardService>()) {
    // Awaited, so the window leaves only after the service has finished with the reward.
    co_await rewards->ConsumeReward(_decoChoiceReward, true);
  }
  ExitButton();
}

void NivoraDebugTestTumboQuotes::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  _tumboQuotes.clear();
  // An empty token means a random quote, so a reopened window does not carry over the last choice.
  _selectedToken.clear();
  std::vector<std::string> options = {kRandomQuote};
  for (const std::string& key : _tumboQuotesStrings) {
    const std::string english = Localized(key);
    // Two keys with the same English text give one option, which stands for the first key.
    // Skipping both pushes together keeps list and options in step.
    if (Holds(_tumboQuotes, english)) continue;
    _tumboQuotes.emplace_back(english, key);
    options.push_back(english);
  }
  if (!_tumboQuotesDropdown) return;
  _tumboQuotesDropdown->SetOptions(std::move(options));
  _tumboQuotesDropdown->onValueChanged.Remove(this, &NivoraDebugTestTumboQuotes::OnDropdownChanged);
  _tumboQuotesDropdown->onValueChanged.Add(this, &NivoraDebugTestTumboQuotes::OnDropdownChanged);
}

void NivoraDebugTestTumboQuotes::OnDropdownChanged(int index) {
  if (index > std::ssize(_tumboQuotes) || index < 0) return;
  _selectedToken = index == 0 ? std::string() : _tumboQuotes[index - 1].second;
}

void NivoraDebugTestTumboQuotes::TestTumboQuote() {
  Ref<LoadingScreen> loading = LoadingScreen::GetActiveLoadingScreen();
  // A loading screen that is already active is used again; a new one is pushed only when there is
  // none.
  if (!loading) loading = LoadingScreen::PushLoadingScreen();
  if (loading) loading->LoadScene(QuillmoorConstants::METAGAME_SCENE, false, _selectedToken);
  ExitButton();
}

void NivoraDebugPopupServiceController::Awake() {
  Base::Awake();
  if (_screenContent) _screenContent->SetActive(false);
}

void NivoraDebugPopupServiceController::WindowShown(Ref<Window> window) {
  Base::WindowShown(window);
  WindowManager::Instance()->Back(false, NavigationActionPriority::ExecuteWhenReady);
}

}  // namespace quillmoor
