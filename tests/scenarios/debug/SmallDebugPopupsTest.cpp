/*
 * Opens the small debug windows by name and checks what each leaves behind: a decoration granted
 * and standing in its room, a village reloaded under a chosen quote, a changed language. The
 * fixture adds nothing of its own, because the tests start from different places; two go into the
 * world, while the language test needs only the title screen. Choices are made by dropdown index
 * and confirmed with a tap on the window's button.
 */
#include "engine/ui/controls/Dropdown.h"
#include "game/debug/popups/NivoraDebugSmallPopups.h"
#include "game/debug/qa/TestTools.h"
#include "game/economy/rewards/records/PremiumDecoRewardData.h"
#include "game/meta/decoration/manager/DecoChoiceManager.h"
#include "game/meta/decoration/model/DecoChoice.h"
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/localization/LanguageService.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "scenarios/meta/WorldTest.h"

namespace quillmoor {
namespace {

class SmallDebugPopupsTest : public WorldTest {};

// Given in the estate, the decoration stands at its spot there at once.
TEST_F(SmallDebugPopupsTest, AChosenPremiumDecorationIsGrantedAndStandsInItsRoom) {
  ReachTheWorld();
  LoadChapter("VastmarkEstate");
  // Collects what each decoration spot in the scene shows at the moment of the call, so the same
  // lambda serves before and after the grant.
  const auto shown = [] {
    std::vector<std::string> looks;
    for (const auto& spot : FindComponents<DecoChoiceManager>()) looks.push_back(spot->currentId());
    return looks;
  };

  WindowManager::Instance()->NavigateTo("NivoraDebugGivePremiumDeco");
  Player().WaitForText("Premium Decoration");
  const auto popup = FindComponent<NivoraDebugGivePremiumDeco>();
  Game().StepSeconds(0.5);
  const auto& options = popup->_countryCodeDropDown->Options();
  ASSERT_GE(options.size(), 2u);
  // Index 0 is the empty option, so the first real decoration sits at index 1.
  EXPECT_EQ(options[0], "");
  // Copied, because the popup and its dropdown are closed before the uid is used for the last
  // time.
  const std::string uid = options[1];
  popup->_countryCodeDropDown->SetValue(1);
  popup->_countryCodeDropDown->SetValue(0);
  ASSERT_TRUE(popup->Chosen()) << "the empty option keeps the decoration chosen";
  EXPECT_EQ(popup->Chosen()->decoChoice->uid(), uid);
  // Two different keys are at work: the uid finds the state of ownership, while this identifier is
  // what a spot reports as its current look.
  const std::string look = popup->Chosen()->decoChoice->decoChoiceIdentifier;
  const auto decorations = Service::Get<MetaDecoService>();
  // Neither unlocked nor standing anywhere beforehand, so the changes checked after the tap can be
  // put down to the grant.
  EXPECT_NE(decorations->GetDecoChoiceState(uid, DecoChoiceState::Locked),
            DecoChoiceState::Unlocked);
  EXPECT_THAT(shown(), testing::Not(testing::Contains(look)));
  Player().Tap("Give");
  Player().WaitUntilGone("Premium Decoration");
  EXPECT_EQ(decorations->GetDecoChoiceState(uid, DecoChoiceState::Locked), DecoChoiceState::Seen)
      << "owned, and seen where it stands";
  Game().StepSeconds(1);
  EXPECT_THAT(shown(), testing::Contains(look));
}

TEST_F(SmallDebugPopupsTest, TheQuoteWindowReloadsTheVillageAndThePopupQueueStandClosesItself) {
  ReachTheWorld();
  WindowManager::Instance()->NavigateTo("NivoraDebugPopupServiceController");
  Game().StepSeconds(2);
  // No button was tapped; the window has to be gone by itself within the two seconds.
  EXPECT_FALSE(WindowManager::Instance()->GetActiveWindow("NivoraDebugPopupServiceController"));

  WindowManager::Instance()->NavigateTo("NivoraDebugTestTumboQuotes");
  Player().WaitForText("Loading Quotes");
  const auto popup = FindComponent<NivoraDebugTestTumboQuotes>();
  const auto& options = popup->_tumboQuotesDropdown->Options();
  ASSERT_GE(options.size(), 2u);
  EXPECT_EQ(options[0], "Random Quote");
  popup->_tumboQuotesDropdown->SetValue(1);
  // The dropdown shows the quote's text, but the selection is handed on as a token. Option 0
  // stands for a random quote and gives an empty token.
  EXPECT_EQ(popup->SelectedToken(), "loading_quote_four");
  popup->_tumboQuotesDropdown->SetValue(0);
  EXPECT_EQ(popup->SelectedToken(), "");
  popup->_tumboQuotesDropdown->SetValue(2);
  Player().Tap("Load");
  // The text of the chosen option must turn up while the village loads, which shows that the
  // choice was used and not a random quote.
  Player().WaitForText(options[2]);
  WaitForLoad();
}

TEST_F(SmallDebugPopupsTest, TheLanguageWindowSwitchesOnceTheFontsHaveLoaded) {
  BootToTheTitle();
  const auto languages = Service::Get<LanguageService>();
  WindowManager::Instance()->NavigateTo("NivoraDebugLanguageSelection");
  Player().WaitForText("Confirm");
  const auto popup = FindComponent<NivoraDebugLanguageSelectionPopup>();
  const auto& available = languages->GetAvailableLanguages();
  ASSERT_GE(available.size(), 2u);
  // Takes entry 1, or entry 0 if entry 1 is the current language, so that confirming always means
  // a real switch.
  const auto other = available[1] == languages->GetCurrentLanguage() ? available[0] : available[1];
  // The dropdown lists the languages in the order of the service, so the position in that list
  // serves as the dropdown index.
  const int index = static_cast<int>(std::ranges::find(available, other) - available.begin());
  popup->_dropdown->SetValue(index);
  Player().Tap("Confirm");
  // The switch does not happen at the tap but after the fonts have loaded, so time must pass
  // before the language is compared.
  Game().StepSeconds(2);
  EXPECT_EQ(languages->GetCurrentLanguage(), other);
  EXPECT_FALSE(WindowManager::Instance()->GetActiveWindow("NivoraDebugLanguageSelection"));
}

}  // namespace
}  // namespace quillmoor
