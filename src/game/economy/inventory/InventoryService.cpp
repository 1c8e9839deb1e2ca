/*
 * Puts one front on three managers, for wallet, lives and boosts, each built over the same save
 * through its own persistence strategy. Calls go down to the manager that owns the value, and
 * changes are announced through this object's own events, so listeners need not know the managers.
 * The managers are replaced as a set when the social service reports an updated save, while this
 * object and its listeners stay. Boosts depend on it in return: the boost manager asks here
 * whether a kind is unlocked, which is decided from level progress and the config lists that the
 * manager holds. After a win, the same progress selects a boost to grant through the reward
 * service.
 */
#include "game/economy/inventory/InventoryService.h"

#include "engine/reflect/Type.h"
#include "game/economy/inventory/BoostManager.h"
#include "game/economy/lives/LivesManager.h"
#include "game/economy/lives/LivesPersistence.h"
#include "game/economy/rewards/RewardService.h"
#include "game/economy/rewards/records/BoostRewards.h"
#include "game/economy/wallet/CurrencyManager.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/specials/boosts/BoostConfig.h"
#include "game/save/areas/player/Lives.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/cloud/SocialService.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

InventoryService::InventoryService(Shared<MemoryCard> memoryCard,
                                   Shared<SocialService> socialService)
    : _memoryCard(std::move(memoryCard)) {
  ReInitializeInventoryService();
  // Both subscriptions are made here and not in `ReInitializeInventoryService`, which can run many
  // times and would add them again. The life event belongs to the class and not to one manager, so
  // it survives a replacement of the managers.
  LivesManager::LifeRegeneratedEvent.Add(this, &InventoryService::OnLifeRegeneratedEvent);
  if (socialService)
    socialService->OnSocialServiceMemoryCardUpdateOccured.Add(
        this, &InventoryService::ReInitializeInventoryService);
}

void InventoryService::ReInitializeInventoryService() {
  // New managers read everything from the save again, and nothing held by the old ones is carried
  // over. Code outside should therefore not keep a manager or a boost record across this call.
  _boostManager =
      MakeShared<BoostManager>(MakeShared<BoostsPersistenceStrategyMemoryCard>(_memoryCard));
  // Each new manager has to be hooked up again, since the old subscriptions went to the old one.
  // Listeners of this service notice no difference.
  _boostManager->OnBoostQuantityChanged.Add(
      this, [this](const std::string& id, int count) { OnBoostQuantityChanged(id, count); });
  _boostManager->OnUnlimitedBoostAdded.Add(
      this, [this](const std::string& id, int seconds) { OnUnlimitedBoostAdded(id, seconds); });

  _currencyManager =
      MakeShared<CurrencyManager>(MakeShared<WalletPersistenceStrategyMemoryCard>(_memoryCard));
  _currencyManager->LoadCurrencyToWallet(COINS_CURRENCY_TYPE);
  _currencyManager->LoadCurrencyToWallet(STARS_CURRENCY_TYPE);
  // Subscribed only after coins and stars are loaded, so that loading them is not announced as a
  // change.
  _currencyManager->Wallet.CurrencyValueChanged.Add(this,
                                                    &InventoryService::OnCurrencyValueChanged);

  _livesManager =
      MakeShared<LivesManager>(MakeShared<LivesPersistenceStrategyMemoryCard>(_memoryCard));
  _livesManager->Initialize();
}

void InventoryService::Update() { _livesManager->Update(); }

void InventoryService::OnApplicationPause(bool paused) {
  _livesManager->OnApplicationPause(paused);
  _boostManager->OnApplicationPause(paused);
  // Comes last, so that the file is written after both managers have dealt with the pause. Coming
  // back from a pause writes nothing here.
  if (paused) _memoryCard->SaveGame(false);
}

void InventoryService::OnApplicationQuit() {
  _livesManager->OnApplicationQuit();
  _boostManager->OnApplicationQuit();
  _memoryCard->SaveGame(false);
}

// Currencies

int InventoryService::coins() const {
  return _currencyManager->Wallet.GetAmount(COINS_CURRENCY_TYPE);
}
int InventoryService::stars() const {
  return _currencyManager->Wallet.GetAmount(STARS_CURRENCY_TYPE);
}
void InventoryService::SetCoins(int amount) {
  _currencyManager->Wallet.SetCurrency(COINS_CURRENCY_TYPE, amount);
}
void InventoryService::SetStars(int amount) {
  _currencyManager->Wallet.SetCurrency(STARS_CURRENCY_TYPE, amount);
}
void InventoryService::AddCoins(int amount) {
  _currencyManager->Wallet.AddCurrency(COINS_CURRENCY_TYPE, amount);
}
void InventoryService::AddStars(int amount) {
  _currencyManager->Wallet.AddCurrency(STARS_CURRENCY_TYPE, amount);
}
bool InventoryService::PayWithCoins(int amount) {
  return _currencyManager->Wallet.Pay(COINS_CURRENCY_TYPE, amount);
}
bool InventoryService::PayWithStars(int amount) {
  return _currencyManager->Wallet.Pay(STARS_CURRENCY_TYPE, amount);
}
void InventoryService::LoadEventCurrency(const std::string& currencyType) {
  _currencyManager->LoadCurrencyToWallet(currencyType);
}
int InventoryService::GetEventCurrencyQuantity(const std::string& currencyType) const {
  return _currencyManager->Wallet.GetAmount(currencyType);
}
void InventoryService::SetEventCurrencyQuantity(const std::string& currencyType, int amount) {
  _currencyManager->Wallet.SetCurrency(currencyType, amount);
}
void InventoryService::AddEventCurrencyQuantity(const std::string& currencyType, int amount) {
  _currencyManager->Wallet.AddCurrency(currencyType, amount);
}
bool InventoryService::PayWithEventCurrency(const std::string& currencyType, int amount) {
  return _currencyManager->Wallet.Pay(currencyType, amount);
}
void InventoryService::RemoveEventCurrency(const std::string& currencyType) {
  _currencyManager->Wallet.RemoveCurrency(currencyType);
}

// The wallet reports only which currency changed, so the amount is read back here. Whatever is
// neither coins nor stars is announced as an event currency, together with its id.
void InventoryService::OnCurrencyValueChanged(const std::string& currencyType) {
  if (currencyType == COINS_CURRENCY_TYPE) return OnCoinValueChanged(coins());
  if (currencyType == STARS_CURRENCY_TYPE) return OnStarValueChanged(stars());
  OnEventCurrencyChanged(currencyType, GetEventCurrencyQuantity(currencyType));
}

// Lives

int InventoryService::currentLives() const { return _livesManager->currentLives; }
int InventoryService::maxLives() const { return _livesManager->maxLives; }
bool InventoryService::HasALife() const { return _livesManager->HasALife(); }
bool InventoryService::AreLivesMaxed() const { return _livesManager->AreLivesMaxed(); }
bool InventoryService::HasUnlimitedLives() const { return _livesManager->HasUnlimitedLives(); }
void InventoryService::OnLifeRegeneratedEvent() { _livesManager->SaveLives(); }

void InventoryService::ConsumeLife() {
  // While lives are unlimited, nothing is taken and no event is raised.
  if (HasUnlimitedLives()) return;
  _livesManager->ConsumeLife();
  OnLivesValueChanged(currentLives());
}

void InventoryService::GainLives(int livesToAdd, bool allowOverMax) {
  // The manager decides how many lives it takes on, so the count is compared before and after. A
  // gain that changes nothing raises no event.
  const int before = currentLives();
  _livesManager->GainLives(livesToAdd, allowOverMax);
  if (currentLives() != before) OnLivesValueChanged(currentLives());
}

void InventoryService::GainUnlimitedLives(float secondsToGive) {
  if (secondsToGive < 0) return;
  _livesManager->GainUnlimitedLives(secondsToGive);
  // The save keeps this gift in hours: 5400 seconds are stored as 1.5. It is the size of the last
  // gift, not the time left.
  _memoryCard->lives->SetLastUnlimitedLivesHoursReceived(secondsToGive / 3600);
  OnInfiniteLivesChanged(true);
}

void InventoryService::ConsumeUnlimitedLives() {
  _livesManager->ConsumeUnlimitedLives();
  OnInfiniteLivesChanged(false);
}

float InventoryService::GetSecondsUntilFullLives() const {
  if (AreLivesMaxed() || HasUnlimitedLives()) return 0;
  // The next life has its own countdown, and the others take a full period each. With 2 of 5
  // lives, 600 seconds to the next and a period of 1800, that is 600 + 2 * 1800 = 4200. The check
  // above keeps full lives from giving -1 here.
  const int afterTheNext = maxLives() - currentLives() - 1;
  return GetNumberOfSecondsForNextLife() +
         static_cast<float>(_livesManager->livesRegenTime * afterTheNext);
}

float InventoryService::GetNumberOfSecondsForNextLife() const {
  return _livesManager->GetSecondsToNextLife();
}
float InventoryService::GetNumberOfSecondsLeftOfUnlimitedLives() const {
  return static_cast<float>(_livesManager->unlimitedLivesTimeLeft);
}
std::string InventoryService::GetSecondsToNextLifeAsString() const {
  return _livesManager->GetSecondsToNextLifeAsString();
}
std::string InventoryService::GetSecondsRemainingOfUnlimitedLifeAsString() const {
  return _livesManager->GetSecondsRemainingOfUnlimitedLifeAsString();
}
std::string InventoryService::GetNumberOfSecondsLeftOfUnlimitedLivesAsString(int seconds) const {
  // Formats the seconds passed in; the unlimited time that is really left is not consulted.
  return LivesManager::GetSecondsAsString(seconds);
}

// Boosts

Shared<BoostConfigList> InventoryService::preLevelBoostConfigList() const {
  return _boostManager->preLevelBoostConfigList;
}
Shared<BoostConfigList> InventoryService::inLevelBoostConfigList() const {
  return _boostManager->inLevelBoostConfigList;
}
void InventoryService::AddBoost(const std::string& boostID, int quantity) {
  _boostManager->AddBoost(boostID, quantity);
}
void InventoryService::SetBoostQuantity(const std::string& boostID, int quantity) {
  _boostManager->SetBoostQuantity(boostID, quantity);
}
void InventoryService::AddUnlimitedBoost(const std::string& boostID, int timeInSeconds) {
  _boostManager->AddUnlimitedBoosts(boostID, timeInSeconds);
}
void InventoryService::RefreshBoostTime(const std::string& boostID) {
  _boostManager->RefreshBoostTime(boostID);
}
Shared<BoostQuantity> InventoryService::GetBoostQuantity(const std::string& boostID) const {
  return _boostManager->GetBoostQuantity(boostID);
}
bool InventoryService::HasUnlimitedBoost(const std::string& boostID) const {
  return _boostManager->HasUnlimitedBoost(boostID);
}

Shared<BoostConfig> InventoryService::FindBoostConfig(const std::string& boostID) const {
  // While the lists have not arrived this finds nothing, and the kind then counts as locked. If a
  // kind is in both lists, the pre-level entry wins.
  for (const auto& config : _boostManager->AllConfigs()) {
    if (config->boostType == boostID) return config;
  }
  return nullptr;
}

void InventoryService::ConsumeBoost(const std::string& boostID, bool unlimitedBoost) {
  _boostManager->ConsumeBoost(boostID, unlimitedBoost);
  // The use is reported for unlimited boosts too, although nothing is taken from the count.
  // Analytics knows boosts by another id, which is empty when no config gives one.
  if (const auto zura = Service::Get<ZuraService>())
    zura->SendUseBoostEvent(_boostManager->GetZuraResourceIdFromBoostType(boostID));
}

int InventoryService::GetBoostQuantityByZuraResourceId(const std::string& zuraResourceId) const {
  // The table is keyed by boost type, so the resource id is translated first.
  return GetBoostQuantity(_boostManager->GetBoostTypeFromZuraResourceId(zuraResourceId))
      ->boostCount;
}

bool InventoryService::HasBoostAvailable(const std::string& boostID) const {
  // Asks the manager for the unlimited time, not `GetUnlimitedBoostTime` below, which would throw
  // for an in-level kind.
  return HasUnlimitedBoost(boostID) || GetBoostQuantity(boostID)->boostCount > 0;
}

int InventoryService::GetUnlimitedBoostTime(const std::string& boostID) const {
  const auto list = preLevelBoostConfigList();
  // A list that has not arrived is treated like an unknown kind, so early callers get the
  // exception as well.
  if (!list || std::ranges::count(list->boostConfigs, boostID, &BoostConfig::boostType) == 0) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a pre-level boost", boostID));
  }
  return _boostManager->GetUnlimitedBoostTime(boostID);
}

int InventoryService::NextLevelIndex() const {
  // One past the farthest finished level of the primary map: with level 7 finished, this is 8.
  // Replaying an earlier level does not lower it.
  return _memoryCard->planetProgression->FarthestLevelFinished(QuillmoorConstants::PRIMARY_MAP_NAME,
                                                               QuillmoorConstants::LEVEL_NODES) +
         1;
}

bool InventoryService::IsBoostUnlocked(const Shared<BoostConfig>& config) const {
  // A boost with unlock index 8 is available from the moment level 7 is finished. An empty config
  // counts as locked, which also makes the boost manager hold that kind's period.
  return config && NextLevelIndex() >= config->unlockLevelIndex;
}

bool InventoryService::IsBoostUnlocked(const std::string& boostID) const {
  return IsBoostUnlocked(FindBoostConfig(boostID));
}

bool InventoryService::WillBoostUnlockAfterCurrentLevel(const Shared<BoostConfig>& config) const {
  // Equality makes this true at a single point of progress: for unlock index 8, with 7 as the
  // farthest finished level, but no longer with 8. The config must not be null.
  return NextLevelIndex() == config->unlockLevelIndex;
}

Shared<RewardData> InventoryService::CreateRewardForBoostTutorial(
    const Shared<BoostConfig>& config) {
  // The reward class for a boost is found by creating one of each derived type and comparing its
  // boost id, so a new kind needs no entry here. The first match is returned.
  for (const Type* type : Type::Derived(BoostRewardData::StaticType())) {
    const auto reward = type->Create().As<BoostRewardData>();
    // The extra moves reward is passed over even if its id matches, so that another class can
    // stand for that boost.
    if (reward->boostId() != config->boostType || reward.Is<ExtraMovesRewardData>()) continue;
    reward->quantity = config->quantity;
    return reward;
  }
  return nullptr;
}

void InventoryService::AwardPrizesBackEnd() {
  // The grant is not awaited, so the level number moves on without waiting for the reward to be
  // consumed.
  GrantUnlockedBoost();
  const auto level = BlackBoard::Instance();
  if (level->cameFromMap || level->usingMetagame) ++level->levelNumber;
}

Task<> InventoryService::GrantUnlockedBoost() {
  const auto configs = _boostManager->AllConfigs();
  // Takes just the first enabled boost that unlocks at this point, with pre-level kinds before
  // in-level ones.
  const auto unlocked = std::ranges::find_if(configs, [this](const auto& config) {
    return config->enabled && WillBoostUnlockAfterCurrentLevel(config);
  });
  if (unlocked == configs.end()) co_return;

  // Set before anything is awaited, so the win popup can show the boost while the grant is still
  // under way, or if it fails.
  boostConfig = *unlocked;
  // Unlimited seconds received while the kind was locked have stood still and start to run now.
  // Without a new start, 600 seconds given two hours ago would read as 600 - 7200 = -6600, already
  // over.
  RefreshBoostTime(boostConfig->boostType);
  const Shared<RewardData> reward = CreateRewardForBoostTutorial(boostConfig);
  const auto rewards = Service::Get<RewardService>();
  // Analytics hears of the bonus only after the reward was really consumed; a missing reward
  // service or a failed grant ends here.
  if (!rewards || !co_await rewards->ConsumeReward(reward, true)) co_return;
  if (const auto zura = Service::Get<ZuraService>()) zura->SendInitialResourceBonusEvent(reward);
}

}  // namespace quillmoor
