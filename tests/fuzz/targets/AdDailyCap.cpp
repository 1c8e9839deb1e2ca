// The ads' daily cap of rewarded videos as it is kept on disk between starts: a count of the films
// watched for each trigger, read again by the next start's trigger finder.

#include <filesystem>

#include "engine/loop/FrameLoop.h"
#include "fuzz/support/Device.h"
#include "fuzz/support/Fuzzing.h"
#include "platform/Sandbox.h"
#include "platform/storage/Files.h"
#include "sdk/ads/AdOpportunity.h"
#include "sdk/ads/AdSearchOptionFinder.h"
#include "sdk/common/CommonService.h"
#include "sdk/common/executor/ExecutorExtensions.h"

namespace sdk::ads {
namespace {

constexpr char kTrigger[] = "MoreMoves";
constexpr int kCap = 3;

/// Hands out no configuration: the finder is given one.
class NoResolver final : public IAdConfigResolver {
 public:
  IFuture<AdConfigPtr> Resolve() override {
    const auto executor = InjectorScope::GetInjector<ICommonInjector>()->Executor.Value();
    return CompletedFuture<AdConfigPtr>(*executor, nullptr);
  }
};

class Device {
 public:
  Device() { fuzz::StartSdks(); }
  ~Device() { fuzz::StopSdks(); }

  /// The trigger finder of a start, with a configuration that caps the trigger's films.
  std::unique_ptr<AdSearchOptionFinder> Start() const {
    const auto executor = InjectorScope::GetInjector<ICommonInjector>()->Executor.Value();
    auto finder = std::make_unique<AdSearchOptionFinder>(
        AdSettings(), std::make_shared<NoResolver>(), executor,
        std::make_shared<DefaultAdOpportunityManager>(), _sandbox.Path());
    auto config = std::make_shared<AdConfig>();
    Trigger trigger;
    trigger.Name = kTrigger;
    trigger.IsAvailable = true;
    trigger.RewardAdDailyCap = kCap;
    trigger.AdSearchOptions = std::make_shared<AdSearchOptions>();
    config->Triggers = std::vector<Trigger>{trigger};
    finder->LastResolvedAdConfig = config;
    return finder;
  }
  /// The files of the counts.
  std::vector<std::string> CountFiles() const {
    std::vector<std::string> found;
    const std::filesystem::path root =
        std::filesystem::path(_sandbox.Path()) / "orvane-adssdk" / AdSearchOptionFinder::FilePath;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
      if (entry.is_regular_file()) found.push_back(entry.path().string());
    return found;
  }

 private:
  platform::Sandbox _sandbox;
};

void Watched(AdSearchOptionFinder& finder) {
  finder.UpdateCountOnAdFinished(AdEventResult(true, true, std::nullopt, kTrigger));
}

/// A film is watched for the trigger, then the file of its count holds the input. At the next
/// start the count reads as a number of films, never below none; one more film counts one more,
/// and the cap holds.
void ReadDailyCap(std::string_view input) {
  const fuzz::LogWatch watch;
  Device device;
  Watched(*device.Start());
  const std::vector<std::string> files = device.CountFiles();
  fuzz::Require(files.size() == 1, "The count of a watched film was not kept on disk");
  platform::files::Write(files.front(), std::string(input));

  const auto finder = device.Start();
  const int count = finder->GetCountFromTriggerId(kTrigger);
  fuzz::Require(count >= 0, "A count of films read as less than none");
  const bool offered =
      finder->GetAdSearchOptionsByTrigger(kTrigger, AdType::RewardedVideo) != nullptr;
  fuzz::Require(offered == (count < kCap), "The cap did not follow the count that was read");
  Watched(*finder);
  const int after = finder->GetCountFromTriggerId(kTrigger);
  fuzz::Require(after >= count && after >= 1, "A watched film did not count");
  fuzz::Require(device.Start()->GetCountFromTriggerId(kTrigger) == after,
                "The next start did not find the count that was kept");
}

}  // namespace
}  // namespace sdk::ads

QUILLMOOR_FUZZ_TARGET(AdDailyCap, sdk::ads::ReadDailyCap)
