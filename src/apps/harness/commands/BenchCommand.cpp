#include <chrono>
#include <fstream>

#include "apps/harness/ChildProcess.h"
#include "apps/harness/Command.h"
#include "apps/harness/commands/Workload.h"
#include "apps/shared/Player.h"
#include "apps/shared/ProcessorTime.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/render/Graphics.h"
#include "engine/system/Settings.h"
#include "platform/storage/Folders.h"

namespace harness {
namespace {

using namespace engine;
using apps::HeadlessGame;
using apps::Rounded;

double WallMilliseconds() {
  return std::chrono::duration<double, std::milli>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void Append(std::vector<double>& to, const std::vector<double>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

/// Where `--peak` keeps a picture of the frame that took the most draw calls, and a list of them.
struct Peak {
  std::filesystem::path folder;
  int drawCalls = -1;
  int frame = 0;
  std::vector<std::string> calls;

  void Note(HeadlessGame& game, int calls) {
    if (folder.empty() || calls <= drawCalls || !Graphics::HasDisplay()) return;
    drawCalls = calls;
    frame = Time::FrameCount();
    this->calls = Graphics::DescribeFrame();
    game.Screenshot((folder / "peak.png").string());
  }
};

/// Where `--slow` lists the drawn frames whose main thread took longer than a frame at 60 a second,
/// each with the calls that it took, and pictures the first of each run of them, and one every five
/// seconds of a long run.
struct Slow {
  static constexpr double kFrameMs = 1000.0 / 60;
  /// Frames within a run of slow ones that may be fast.
  static constexpr int kGap = 30;
  static constexpr int kPictureEvery = 300;

  std::filesystem::path folder;
  std::string name;
  std::ofstream list;
  int lastSlow = -kGap - 1;
  int lastPictured = 0;

  void Note(HeadlessGame& game, double wall, double mainThread) {
    if (!list.is_open() || !Graphics::HasDisplay() || mainThread <= kFrameMs) return;
    const int number = Time::FrameCount();
    const std::vector<std::string> calls = Graphics::DescribeFrame();
    list << fmt::format("frame {}: {:.2f} ms ({:.2f} ms of wall time), {} calls\n", number,
                        mainThread, wall, calls.size());
    for (const std::string& call : calls) list << "  " << call << "\n";
    if (number - lastSlow > kGap || number - lastPictured >= kPictureEvery) {
      game.Screenshot((folder / fmt::format("{}-{}.png", name, number)).string());
      lastPictured = number;
    }
    lastSlow = number;
  }
};

/// Where `--pictures` keeps a picture of every drawn frame whose number is a multiple of `every`,
/// so that two builds' frames can be compared picture by picture.
struct Pictures {
  std::filesystem::path folder;
  int every = 50;

  void Note(HeadlessGame& game) const {
    if (folder.empty() || !Graphics::HasDisplay() || Time::FrameCount() % every != 0) return;
    game.Screenshot((folder / fmt::format("{:05}.png", Time::FrameCount())).string());
  }
};

/// Plays or stands for at least `count` frames, and notes the draw calls and triangles of each.
/// That counting comes between frames, so their times leave it out.
HeadlessGame::FrameTimes PlayFrames(const Workload& workload, HeadlessGame& game, int count,
                                    std::vector<DrawStatistics>& draws, Peak& peak, Slow& slow,
                                    const Pictures& pictures) {
  HeadlessGame::FrameTimes all;
  game.AfterEachTimedFrame([&](double wall, double mainThread) {
    draws.push_back(Graphics::MeasureFrame());
    peak.Note(game, draws.back().drawCalls);
    slow.Note(game, wall, mainThread);
    pictures.Note(game);
  });
  while (std::ssize(all.wall) < count) {
    game.TimeFrames();
    workload.play ? workload.play(game) : game.Step();
    const HeadlessGame::FrameTimes times = game.TakeFrameTimes();
    Append(all.wall, times.wall);
    Append(all.mainThread, times.mainThread);
  }
  game.AfterEachTimedFrame(nullptr);
  return all;
}

/// The median and the most.
Json Counts(std::vector<int> counts) {
  std::ranges::sort(counts);
  return Json::Object({{"median", counts[counts.size() / 2]}, {"most", counts.back()}});
}

double FramesPerSecond(const std::vector<double>& milliseconds) {
  double total = 0;
  for (const double time : milliseconds) total += time;
  return Rounded(1000 * std::ssize(milliseconds) / std::max(total, 1e-3));
}

/// Undrawn, then drawn by the graphics driver at the screen's size; with `drawsAll`, drawn from the
/// start. `processStartMs` is the processor time that the process had used before this copy of it
/// was made.
Json Measure(const Workload& workload, int frames, bool drawsAll, double processStartMs, Peak& peak,
             Slow& slow, const Pictures& pictures) {
  Json result = Json::Object();
  std::optional<HeadlessGame> game;
  double cpuStart = -processStartMs;
  if (workload.setUp) {
    workload.setUp(game.emplace());
    cpuStart = apps::ProcessMilliseconds();
  }
  const double wallStart = WallMilliseconds();
  const int firstFrame = Time::FrameCount();
  if (!game) game.emplace();
  if (drawsAll) game->DrawEveryFrame();
  workload.reach(*game);
  result.Set("reach_ms", Rounded(WallMilliseconds() - wallStart));
  result.Set("reach_cpu_ms", Rounded(apps::ProcessMilliseconds() - cpuStart));
  result.Set("reach_frames", Time::FrameCount() - firstFrame);

  std::vector<DrawStatistics> draws{Graphics::MeasureFrame()};
  const HeadlessGame::FrameTimes undrawn =
      PlayFrames(workload, *game, frames, draws, peak, slow, pictures);
  result.Set("frame_cpu_ms", apps::Spread(undrawn.mainThread));
  result.Set("memory_mb", apps::PeakMegabytes());

  game->DrawEveryFrame();
  const double drawStart = WallMilliseconds();
  game->Step();
  result.Set("first_drawn_frame_ms", Rounded(WallMilliseconds() - drawStart));
  const double processBefore = apps::ProcessMilliseconds();
  const double mainBefore = apps::ThreadMilliseconds();
  const HeadlessGame::FrameTimes drawn =
      PlayFrames(workload, *game, frames, draws, peak, slow, pictures);
  const double otherThreads =
      apps::ProcessMilliseconds() - processBefore - (apps::ThreadMilliseconds() - mainBefore);
  result.Set("raster_cpu_ms", Rounded(otherThreads / std::ssize(drawn.wall)));
  result.Set("drawn_frame_ms", apps::Spread(drawn.wall));
  result.Set("drawn_frame_cpu_ms", apps::Spread(drawn.mainThread));
  result.Set("frames_per_second", FramesPerSecond(drawn.wall));
  const auto counts = [&](int DrawStatistics::* member) {
    std::vector<int> values;
    for (const DrawStatistics& frame : draws) values.push_back(frame.*member);
    return Counts(std::move(values));
  };
  result.Set("draw_calls", counts(&DrawStatistics::drawCalls));
  result.Set("triangles", counts(&DrawStatistics::triangles));
  result.Set("drawn_memory_mb", apps::PeakMegabytes());
  result.Set("texture_mb", Rounded(Graphics::TextureMegabytes()));
  if (peak.drawCalls >= 0) {
    Json calls = Json::Array();
    for (const std::string& call : peak.calls) calls.Push(call);
    result.Set("peak", Json::Object({{"frame", peak.frame - firstFrame}, {"calls", calls}}));
  }
  return result.Set("errors", Log::ErrorCount());
}

int Bench(Arguments& arguments) {
  // What a new process would have spent before its game starts.
  const double processStartMs = apps::ProcessMilliseconds();
  const int frames = std::max(1, RoundToInt(arguments.TakeNumberOption("--frames", 600)));
  const std::string filter = arguments.TakeOption("--only").value_or("");
  const bool drawsAll = arguments.TakeFlag("--draw");
  if (auto level = arguments.TakeOption("--level")) Settings::Set("bench.level", *level);
  const std::string peakFolder = arguments.TakeOption("--peak").value_or("");
  const std::string slowFolder = arguments.TakeOption("--slow").value_or("");
  const std::string picturesFolder = arguments.TakeOption("--pictures").value_or("");
  const int every = std::max(1, RoundToInt(arguments.TakeNumberOption("--every", 50)));
  arguments.ExpectEnd();
  Json report = Json::Object();
  for (const auto& [name, workload] : Registered<Workload>::All()) {
    if (name.find(filter) == std::string::npos) continue;
    const platform::TemporaryFolder save;
    const auto inSave = [&](const std::function<Json()>& work) {
      return RunInChildProcess([&] {
        Settings::Set("data.dir", save.Path());
        return work();
      });
    };
    if (workload.earlierStart) {
      inSave([&] {
        HeadlessGame game;
        workload.earlierStart(game);
        return Json();
      });
    }
    report.Set(
        name, inSave([&] {
          Peak peak{.folder = peakFolder.empty() ? "" : std::filesystem::path(peakFolder) / name};
          Slow slow{.folder = slowFolder, .name = name};
          if (!slowFolder.empty()) {
            std::filesystem::create_directories(slow.folder);
            slow.list.open(slow.folder / (name + ".txt"));
          }
          const Pictures pictures{
              .folder = picturesFolder.empty() ? "" : std::filesystem::path(picturesFolder) / name,
              .every = every};
          return Measure(workload, frames, drawsAll, processStartMs, peak, slow, pictures);
        }));
  }
  fmt::print("{}\n", report.Dump(2));
  return 0;
}

const Registered<Command> kBench({
    .name = "bench",
    .usage = "[--frames N] [--only TEXT] [--level NAME|NUMBER] [--draw] [--peak FOLDER] "
             "[--slow FOLDER] [--pictures FOLDER [--every N]]",
    .help =
        "Prints the time and processor time to reach each workload, from the start of the "
        "process, the main thread's processor time for its frames undrawn, their time and the "
        "draw calls of every frame, and memory, as JSON. The level workloads play the level given "
        "(1). With --draw, every frame is drawn from the start. With --peak, each workload's frame "
        "that took the most draw calls is pictured in FOLDER/NAME/peak.png, and its calls listed. "
        "With --slow, FOLDER/NAME.txt lists each drawn frame whose main thread took longer than a "
        "frame at 60 a second, with the calls that it took, and FOLDER/NAME-FRAME.png pictures the "
        "first of each run of them and one every 300 frames of a long run. With --pictures, each "
        "drawn frame whose number is a multiple of N (50) is pictured in FOLDER/NAME/FRAME.png, to "
        "compare two builds frame by frame. The counting and the pictures come between frames, "
        "and their time is left out of the frames' times, though not out of the rasterising "
        "time of other threads.",
    .run = Bench,
});

const Registered<Workload> kStartUp({.name = "start-up", .reach = [](HeadlessGame& game) {
                                       apps::Player(game).WaitForFirstWindow();
                                     }});

/// A new player's way from the terms to the home window: accept, then give an age of 40.
void AcceptTermsAndGiveAge(HeadlessGame& game) {
  apps::Player player(game);
  player.Tap("Accept");
  player.WaitFor("NivoraAgeGatePopup");
  for (const std::string_view key : {"Key4", "Key0", "Confirm"}) player.Tap(key);
  player.WaitFor("HomeMain");
}

/// A new player's whole first start, through the terms and the age gate to the home window.
const Registered<Workload> kNewPlayer({.name = "new-player", .reach = AcceptTermsAndGiveAge});

/// A returning player's start, who has accepted the terms and given an age before.
const Registered<Workload> kHome({
    .name = "home",
    .reach = [](HeadlessGame& game) { apps::Player(game).WaitFor("HomeMain"); },
    .earlierStart = AcceptTermsAndGiveAge,
});

/// A returning player's way from the home window into the village, whose chest of welcome was
/// taken on an earlier start; the choice of privacy comes first on the second start.
const Registered<Workload> kVillage({
    .name = "village",
    .reach =
        [](HeadlessGame& game) {
          apps::Player player(game);
          player.Tap("Accept");
          player.Tap("HomeMain/Start");
          player.WaitFor("MetaGameMain");
        },
    .earlierStart =
        [](HeadlessGame& game) {
          AcceptTermsAndGiveAge(game);
          apps::Player player(game);
          player.Tap("HomeMain/Start");
          player.TakeTheWelcomeReward();
          player.WaitFor("MetaGameMain");
        },
});

}  // namespace
}  // namespace harness
