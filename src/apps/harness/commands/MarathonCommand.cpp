// A long evening of play in one process: level after level through the village, the pre-level
// popup, the board and its ending popups, with the resident memory noted on the way.
#include <malloc.h>
#include <unistd.h>

#include <fmt/ranges.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "apps/harness/ChildProcess.h"
#include "apps/harness/Command.h"
#include "apps/shared/Onlooker.h"
#include "apps/shared/Player.h"
#include "apps/shared/level/LevelDriver.h"
#include "engine/core/LastingMemory.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/system/Settings.h"
#include "engine/time/DateTime.h"
#include "platform/storage/Folders.h"

namespace harness {
namespace {

using namespace engine;
using apps::Onlooker;
using Outcome = apps::LevelResult::Outcome;

constexpr std::string_view kVillage = "2_Metagame";
/// What a player taps to get past a popup between levels, those that come on top of others first.
constexpr std::string_view kWaysOn[] = {"NivoraBoostUnlockedPopup/Buy",
                                        "WinPopup/BackToStory",
                                        "Tap to collect",
                                        "Tap to continue",
                                        "Continue",
                                        "Close"};
/// Long enough for every life to come back.
const TimeSpan kLivesRefill = TimeSpan::FromHours(12);

double Megabytes(double bytes) { return std::round(bytes / 1024.0 / 1024.0 * 10) / 10; }

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return Megabytes(static_cast<double>(resident) * sysconf(_SC_PAGESIZE));
}

/// The resident memory that is the process's own (`RssAnon`) and that of mapped files, the
/// program's code among them (`RssFile`), from `/proc/self/status`, in megabytes.
std::pair<double, double> ResidentOwnAndFiles() {
  std::ifstream status("/proc/self/status");
  double own = 0, files = 0;
  for (std::string line; std::getline(status, line);) {
    double* into = line.starts_with("RssAnon:")   ? &own
                   : line.starts_with("RssFile:") ? &files
                                                  : nullptr;
    if (into) *into = Megabytes(1024.0 * std::atof(line.c_str() + line.find(':') + 1));
  }
  return {own, files};
}

/// What is alive in the heap; and the blocks the allocator mapped on their own, which that leaves
/// out.
double HeapMegabytes() { return Megabytes(mallinfo2().uordblks); }
double MappedBlockMegabytes() { return Megabytes(mallinfo2().hblkhd); }

/// Taps through the terms, the age and the title into the village, and takes its welcome.
void ReachVillage(apps::Player& player) {
  player.WaitForFirstWindow();
  player.PassTheTermsAndAgeGate();
  player.Tap("Start");
  player.WaitForScene(kVillage);
}

/// The first way past a popup that a tap would reach now.
std::optional<Vec2> WayOn() {
  for (const std::string_view way : kWaysOn) {
    if (const auto point = Onlooker::TapPoint(way)) return point;
  }
  return std::nullopt;
}

/// Gets past whatever stands between the village and its play button, by the taps a player would
/// make, and the back key where none of them is on offer; then taps it.
void TapPlayButton(apps::HeadlessGame& game, apps::Player& player) {
  for (int attempt = 0; attempt < 40; ++attempt) {
    player.WaitUntil("the village's play button or a way on",
                     [] { return Onlooker::TapPoint("NextLevel") || WayOn(); });
    game.StepSeconds(0.5);  // A popup that is on its way comes up first.
    if (const auto way = WayOn()) {
      game.Tap(*way);
    } else if (const auto play = Onlooker::TapPoint("NextLevel")) {
      return game.Tap(*play);
    } else {
      game.PressBack();
    }
  }
  std::vector<std::string> controls;
  for (const Ref<SceneObject>& control : Onlooker::Controls()) controls.push_back(control->Name());
  throw std::runtime_error(fmt::format("The village's play button did not come back. Controls: {}. "
                                       "Texts: {}",
                                       fmt::join(controls, ", "),
                                       fmt::join(Onlooker::Texts(), ", ")) +
                           Onlooker::DescribeTree());
}

/// Plays the level to its end with the automatic player; whether it won.
bool PlayToTheEnd(apps::HeadlessGame& game, int round) {
  quillmoor::AutoPlayerConfig config;
  config.keepsWinPopup = true;
  const apps::LevelResult result = apps::LevelDriver(game).Play(config);
  if (result.outcome == Outcome::stuck)
    throw std::runtime_error(fmt::format("The level of round {} got stuck", round));
  return result.outcome == Outcome::won;
}

/// Until the level waits for a move, or has been won; whether it waits.
bool AwaitsAMove(apps::HeadlessGame& game) {
  const auto awaits = [] {
    return apps::LevelDriver::IsLevelLoaded() && quillmoor::AutoPlayer::IsLevelAwaitingMove();
  };
  if (game.StepUntil([&] { return awaits() || Onlooker::Sees("WinPopup"); }, 60)) return awaits();
  throw std::runtime_error("Waited in vain for a stable board. " + apps::LevelDriver::Describe());
}

/// Makes a few moves, then leaves by the back key and the question that it asks; whether it left.
/// A short level, or one that a boost helps, may be won on the way: its win popup is left for the
/// village to tap through.
bool LeaveAfterAFewMoves(apps::HeadlessGame& game, apps::Player& player) {
  apps::LevelDriver level(game);
  for (int move = 0; move < 3; ++move) {
    if (!AwaitsAMove(game)) return false;
    if (!quillmoor::AutoPlayer::GetBestPossibleMatch()) break;  // It may be about to shuffle.
    level.MakeBestMove();
  }
  if (!AwaitsAMove(game)) return false;
  game.PressBack();
  player.Tap("Leave");
  return true;
}

/// The village at rest, with nothing on top: the pre-level popup is opened and closed again by the
/// back key, so that whatever came up after the level has been seen to.
void SettleInTheVillage(apps::HeadlessGame& game, apps::Player& player) {
  TapPlayButton(game, player);
  player.WaitFor("Play");
  game.PressBack();
  player.WaitUntilGone("Play");
  game.StepSeconds(2);
}

/// Every other round is played to its end; the others are left after a few moves, so that the map
/// lasts for as many rounds as it has levels and more.
Json PlayMarathon(int rounds, int noteEvery) {
  apps::HeadlessGame game;
  apps::Player player(game);
  player.patience = 60;
  ReachVillage(player);

  Json notes = Json::Array();
  int won = 0, lost = 0, left = 0;
  for (int round = 1; round <= rounds; ++round) {
    WallClock::Advance(kLivesRefill);
    TapPlayButton(game, player);
    player.Tap("Play");
    try {
      if (round % 2 == 0) {
        (PlayToTheEnd(game, round) ? won : lost) += 1;
      } else {
        ++(LeaveAfterAFewMoves(game, player) ? left : won);
      }
    } catch (const std::exception& error) {
      throw std::runtime_error(
          fmt::format("In round {}: {}\n{}", round, error.what(), apps::LevelDriver::Describe()));
    }
    if (round % noteEvery == 0 || round == rounds) {
      SettleInTheVillage(game, player);
      const auto [own, files] = ResidentOwnAndFiles();
      const LastingMemory lasting;  // The notes last the evening: apart, they hold no level's page.
      notes.Push(Json::Object({{"levels", round},
                               {"resident_mb", ResidentMegabytes()},
                               {"own_mb", own},
                               {"files_mb", files},
                               {"heap_mb", HeapMegabytes()},
                               {"mapped_blocks_mb", MappedBlockMegabytes()},
                               {"lasting_mb", Megabytes(LastingMemory::Taken())},
                               {"lasting_resident_mb", Megabytes(LastingMemory::Resident())},
                               {"lasting_in_use_mb", Megabytes(LastingMemory::InUse())}}));
      fmt::print(stderr, "{}\n", notes.Items().back().Dump());
    }
  }
  return Json::Object({{"won", won},
                       {"lost", lost},
                       {"left", left},
                       {"memory", notes},
                       {"frames", Time::FrameCount()},
                       {"errors", Log::ErrorCount()}});
}

/// Plays in the harness's own process and ends it at once after the last note, so that a heap
/// profiler that follows one process counts everything still held then as kept.
[[noreturn]] int PlayHere(int rounds, int noteEvery) {
  auto save = std::make_unique<platform::TemporaryFolder>();
  Settings::Set("data.dir", save->Path());
  const Json report = PlayMarathon(rounds, noteEvery);
  fmt::print("{}\n", report.Dump(2));
  std::fflush(nullptr);
  std::error_code ignored;
  std::filesystem::remove_all(save->Path(), ignored);
  _exit(report["errors"].AsInt() == 0 ? 0 : 1);
}

int Marathon(Arguments& arguments) {
  const int rounds = std::max(1, RoundToInt(arguments.TakeNumberOption("--levels", 200)));
  const int noteEvery = std::max(1, RoundToInt(arguments.TakeNumberOption("--note-every", 20)));
  const bool inProcess = arguments.TakeFlag("--in-process");
  arguments.ExpectEnd();
  if (inProcess) return PlayHere(rounds, noteEvery);
  Json report = RunWithNewSave([&] { return PlayMarathon(rounds, noteEvery); });
  const Json& notes = report["memory"];
  if (notes.Size() >= 2) {
    const double early = notes.At(0)["resident_mb"].AsDouble();
    const double late = notes.At(notes.Size() - 1)["resident_mb"].AsDouble();
    report.Set("growth", std::round((late - early) / early * 1000) / 10);
  }
  fmt::print("{}\n", report.Dump(2));
  return report["errors"].AsInt() == 0 ? 0 : 1;
}

const Registered<Command> kMarathon({
    .name = "marathon",
    .usage = "[--levels 200] [--note-every 20] [--in-process]",
    .help = "Plays level after level through the village, the pre-level popup and the ending "
            "popups in one process, every other one to its end and the others left after a few "
            "moves; prints the resident memory every so many levels as JSON (the process's own and "
            "that of mapped files, the heap in use, the blocks mapped on their own and the lasting "
            "memory that what outlives a scene comes from, taken, in memory and in use), and its "
            "growth from the first note to the last in percent. With --in-process, it plays in "
            "this process and ends it right after the last note, for a heap profiler.",
    .run = Marathon,
});

}  // namespace
}  // namespace harness
