/*
 * Turns a fixed list of class names into start-up step objects, in list order. The steps are
 * looked up by name, so this file includes none of their headers, and a renamed class must be
 * renamed in the list as well. The order matters when several steps are ready at once:
 * `InitActionAssetLoader` stands before `InitActionAudio` and so goes first if neither waits for a
 * dependency.
 */
#include "game/startup/boot/StartUpSteps.h"

#include "engine/reflect/Type.h"

namespace quillmoor {

namespace {

// Each class lives beside the feature that it starts.
constexpr const char* kSteps[] = {
    "InitActionAssetLoader",
    "InitActionAudio",
    "InitActionSpriteAtlasHandlerService",
    "InitActionEnvironmentManager",
    "InitActionServerEnvironmentManager",
    "InitActionGameManagerMisc",
    "InitActionLegacyConfiguration",
    "InitActionMemoryCard",
    "InitActionUpdateVersionService",
    "InitActionPlayFabServices",
    "InitActionPlayFabLoginSequence",
    "InitActionLogReporter",
    "InitActionRewardService",
    "InitActionIAPStore",
    "InitActionOfferService",
    "InitActionInventoryService",
    "InitActionContentDownloadService",
    "InitActionHelpShift",
    "InitActionMetaGameObjectGroupManager",
    "InitActionTransitionManager",
    "InitActionABTestService",
    "InitActionMetaControllersService",
    "InitActionPopupService",
    "InitActionIconButtonService",
    "InitActionPiggyBankService",
    "InitActionPlayerStratification",
    "InitActionZura",
    "InitActionGameConfig",
    "InitActionAdjust",
    "InitActionTimeService",
    "InitActionPrizeCalendarService",
    "InitActionSeedStartingCurrency",
    "InitActionRateMeService",
    "InitActionTutorials",
    "InitActionLocalization",
    "InitActionUpgradeService",
    "InitActionEventService",
    "InitActionFacebookService",
    "InitActionFonts",
    "InitActionLoadFont",
    "InitActionGiftService",
    "InitActionSocialService",
    "InitActionOrvaneCommonService",
    "InitActionAdsService",
    "InitActionCCPA",
    "InitActionPlayfabVYRewardItems",
    "InitActionReducedMovesAtEndGame",
    "InitActionSurveyService",
    "InitActionMissionSystem",
    "InitActionSignInWithApple",
    "InitActionFirebase",
    "InitActionConfigurablePopupService",
    "InitActionMarro",
    "InitActionGlobalConfigService",
    "InitActionScreenToolTipManager",
    "InitActionMetaDecoService",
    "InitActionAppTrackingTransparencyService",
    "InitActionWorldUnlockAutomationService",
    "InitMemoryConfigOverride",
};

}  // namespace

// The result matches the list one to one: the first name becomes `steps[0]`, and
// `InitMemoryConfigOverride` comes last. A caller gets the full list or an exception, not a
// shortened one.
std::vector<Shared<InitAction>> CreateStartUpSteps() {
  std::vector<Shared<InitAction>> steps;
  for (const char* name : kSteps) {
    steps.push_back(CreateByName<InitAction>(name));
    // A name without a class yields null. Stopping here names the culprit at once, where a null
    // step would fail later, away from its cause.
    if (!steps.back()) throw std::logic_error(fmt::format("There is no start-up step {}", name));
  }
  return steps;
}

}  // namespace quillmoor
