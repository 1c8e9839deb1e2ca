#include "apps/harness/monkey/Monkey.h"

#include <fmt/format.h>

#include <numeric>

#include "apps/shared/Onlooker.h"
#include "apps/shared/level/LevelDriver.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/time/DateTime.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/graphics/Text.h"
#include "engine/window/Screen.h"
#include "game/debug/autoplayer/AutoPlayer.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/ui/windows/input/GUIInput.h"
#include "game/ui/windows/input/InputManager.h"

namespace harness {

using namespace engine;
using apps::LevelDriver;
using apps::Onlooker;
using quillmoor::AutoPlayer;

namespace {

constexpr double kFrameSeconds = 1.0 / apps::HeadlessGame::kFramesPerSecond;
/// How often an idle monkey looks at the screen, in frames.
constexpr int kFramesBetweenLooks = 15;

/// A button takes a tap unless the game has shut its buttons' input off.
bool TakesTaps(Ref<SceneObject> control) {
  if (!control->GetComponentInParent<quillmoor::GUIInput>()) return true;
  return !quillmoor::InputManager::IsInstanceValid() ||
         quillmoor::InputManager::Instance()->State != quillmoor::InputManagerState::InputLocked;
}

bool IsAwaitingMove() { return LevelDriver::IsLevelLoaded() && AutoPlayer::IsLevelAwaitingMove(); }

/// Whether a player could do anything at all here: tap a live button or make a move.
bool TakesInput() {
  if (IsAwaitingMove()) return true;
  return std::ranges::any_of(Onlooker::Controls(), TakesTaps);
}

std::string Describe(LevelDriver::Cell cell) { return fmt::format("{} {}", cell.row, cell.col); }

/// What a keen player goes for when it is within reach, the first most: the prizes, on to the
/// next level, an advert for moves, playing on, boosts taken along, and a purchase paid for.
constexpr std::string_view kPurposes[] = {
    "Tap to collect", "Collect", "Claim",    "NextLevel", "Play", "Watch", "Watch an ad",
    "PlayOn",         "Stay",    "Continue", "Start",     "Next", "Ok",    "Accept",
    "Enter",          "Use it",  "Pay",      "No"};
/// The boosts beside the board, which a keen player uses now and then.
constexpr std::string_view kBoosts[] = {"ColorClear", "CrossClear",  "IcePick", "BombAndLineClear",
                                        "Hammer",     "CrossHammer", "Rainbow"};
/// What a keen player leaves alone: what ends its game, its account or its payment.
constexpr std::string_view kShunned[] = {"Yes",     "DeleteAccount", "Delete",       "DataRequest",
                                         "Decline", "Cancel",        "CancelButton", "PayLater",
                                         "GiveUp",  "Terms",         "Privacy",      "About"};

/// The control's name without "(Clone)", and the text of its first label.
bool Answers(Ref<SceneObject> control, std::string_view word) {
  std::string_view name = control->Name();
  if (name.ends_with("(Clone)")) name.remove_suffix(7);
  if (name == word) return true;
  const Ref<Text> label = control->GetComponentInChildren<Text>();
  return label && label->PlainText() == word;
}

template <std::size_t N>
bool AnswersAny(Ref<SceneObject> control, const std::string_view (&words)[N]) {
  return std::ranges::any_of(words, [&](std::string_view word) { return Answers(control, word); });
}

Vec2 PointOnTheScreen(double x, double y) { return Vec2(x, y) * Screen::Size(); }

}  // namespace

Monkey::Monkey(apps::HeadlessGame& game, std::uint64_t seed, Mood mood, const ErrorWatch& errors)
    : _game(game), _errors(errors), _random(seed), _mood(mood), _firstFrame(Time::FrameCount()) {}

double Monkey::Seconds() const { return (Time::FrameCount() - _firstFrame) * kFrameSeconds; }

void Monkey::Play(double seconds) {
  _lastResponsive = Seconds();
  while (Seconds() < seconds && !Application::QuitRequested()) {
    Act();
    Check();
    if (Seconds() >= seconds || Application::QuitRequested()) return;
    // Mostly a player's pace; now and then a burst of input, or a long look.
    const double pace = Uniform(0, 1);
    Idle(pace < 0.2 ? Uniform(0, 0.05) : pace < 0.95 ? Uniform(0.05, 0.8) : Uniform(1, 8));
  }
}

void Monkey::Act() {
  ++_steps;
  const bool inLevel = LevelDriver::IsLevelLoaded();
  // Weights of the actions, in the order below: a player mostly taps what is there.
  const bool keen = _mood == Mood::keen;
  const double weights[] = {keen ? 25.0 : 40.0,
                            keen ? 3.0 : 12.0,
                            keen      ? 1.0
                            : inLevel ? 6.0
                                      : 10.0,
                            !inLevel ? 0.0
                            : keen   ? 120.0
                                     : 30.0,
                            keen ? 1.0 : 7.0,
                            keen ? 0.5 : 2.0,
                            keen ? 0.5 : 2.0};
  double pick = Uniform(0, std::accumulate(std::begin(weights), std::end(weights), 0.0));
  int action = 0;
  while (pick >= weights[action] && action < int(std::size(weights)) - 1) pick -= weights[action++];
  switch (action) {
    case 0:
      return TapAControl();
    case 1:
      return TapAnywhere();
    case 2:
      return DragAnywhere();
    case 3:
      return MoveOnTheBoard();
    case 4:
      Note("back");
      return _game.PressBack();
    case 5:
      return GoToTheBackground();
    default:
      return JumpTheClock();
  }
}

void Monkey::TapAControl() {
  std::vector<Ref<SceneObject>> controls = Onlooker::Controls();
  if (_mood == Mood::keen) {
    std::erase_if(controls, [](Ref<SceneObject> control) { return AnswersAny(control, kShunned); });
    if (const Ref<SceneObject> chosen = Purposeful(controls)) controls = {chosen};
  } else if (!Chance(0.1)) {
    // Even a restless player seldom throws away all it has played.
    std::erase_if(controls,
                  [](Ref<SceneObject> control) { return Answers(control, "DeleteAccount"); });
  }
  if (controls.empty()) return TapAnywhere();
  const Ref<SceneObject> control = controls[Below(int(controls.size()))];
  const std::optional<Vec2> point = Onlooker::PointOf(control);
  if (!point) return TapAnywhere();
  const bool twice = Chance(0.15);
  Note(fmt::format("tap {} at {:.0f} {:.0f}{}", control->Name(), point->x, point->y,
                   twice ? " twice" : ""));
  _game.Tap(*point);
  if (twice) _game.Tap(*point);
}

Ref<SceneObject> Monkey::Purposeful(const std::vector<Ref<SceneObject>>& controls) {
  // Now and then a boost, whose target is the board's next move.
  if (LevelDriver::IsLevelLoaded() && Chance(0.08)) {
    for (const Ref<SceneObject>& control : controls)
      if (AnswersAny(control, kBoosts)) return control;
  }
  if (!Chance(0.8)) return nullptr;
  for (const std::string_view purpose : kPurposes)
    for (const Ref<SceneObject>& control : controls)
      if (Answers(control, purpose)) return control;
  return nullptr;
}

void Monkey::TapAnywhere() {
  const Vec2 point = PointOnTheScreen(Uniform(0, 1), Uniform(0, 1));
  Note(fmt::format("tap at {:.0f} {:.0f}", point.x, point.y));
  _game.Tap(point);
}

void Monkey::DragAnywhere() {
  const Vec2 from = PointOnTheScreen(Uniform(0, 1), Uniform(0, 1));
  const Vec2 to = PointOnTheScreen(Uniform(0, 1), Uniform(0, 1));
  const double seconds = Uniform(0.05, 1);
  Note(fmt::format("drag from {:.0f} {:.0f} to {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
  _game.Swipe(from, to, seconds);
}

void Monkey::MoveOnTheBoard() {
  // The automatic player's move now and then gets the monkey through levels to what follows them.
  if (IsAwaitingMove() && Chance(_mood == Mood::keen ? 0.95 : 0.4)) {
    if (const auto move = AutoPlayer::GetBestPossibleMatch()) {
      Note(fmt::format("best move at {}", Describe(move->nodeToMove)));
      return LevelDriver(_game).MakeBestMove();
    }
  }
  SwapAtRandom();
}

void Monkey::SwapAtRandom() {
  const Ref<quillmoor::GameBoard> board = quillmoor::Match3Manager::Instance()->gameBoard();
  if (!board || board->numRows < 2 || board->numColumns < 2) return TapAnywhere();
  const LevelDriver::Cell cell{Below(board->numRows), Below(board->numColumns)};
  const Vec2 from = LevelDriver::ScreenPointOf(cell);
  if (Chance(0.15)) {
    Note(fmt::format("double tap {}", Describe(cell)));
    return LevelDriver(_game).DoubleTap(cell);
  }
  // A swipe one cell's width long, which may leave the board.
  const float width =
      Distance(LevelDriver::ScreenPointOf({0, 0}), LevelDriver::ScreenPointOf({0, 1}));
  const Vec2 directions[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  const Vec2 to = from + directions[Below(4)] * width;
  Note(fmt::format("swipe {} to {:.0f} {:.0f}", Describe(cell), to.x, to.y));
  _game.Swipe(from, to, Uniform(0.05, 0.3));
}

void Monkey::GoToTheBackground() {
  const double seconds = Uniform(0.5, 30);
  Note(fmt::format("pause for {:.1f} s", seconds));
  Application::SetPaused(true);
  _game.StepSeconds(seconds);
  if (Chance(0.5)) JumpTheClock();
  Application::SetPaused(false);
  _game.Step();
}

void Monkey::JumpTheClock() {
  // Mostly ahead, by minutes to days; now and then a player sets it back.
  constexpr double kHours[] = {0.02, 0.2, 1, 3, 8, 24, 30, 72, 200, -1, -26};
  const double hours = kHours[Below(int(std::size(kHours)))];
  Note(fmt::format("clock {:+.2f} h", hours));
  WallClock::Advance(TimeSpan::FromHours(hours));
}

void Monkey::Idle(double seconds) {
  const int lastFrame = Time::FrameCount() + RoundToInt(seconds / kFrameSeconds);
  while (Time::FrameCount() < lastFrame && !Application::QuitRequested()) {
    _game.Step(std::min(kFramesBetweenLooks, lastFrame - Time::FrameCount()));
    Check();
  }
}

void Monkey::Check() {
  if (!_errors.Errors().empty()) Fail("the game logged an error: " + _errors.Errors().front());
  if (TakesInput()) {
    _lastResponsive = Seconds();
  } else if (Seconds() - _lastResponsive > kStuckSeconds) {
    Fail(fmt::format("nothing on the screen took input for {:.0f} s\n{}", kStuckSeconds,
                     Onlooker::DescribeScreen()));
  }
}

void Monkey::Fail(const std::string& what) {
  throw MonkeyFailure(fmt::format("step {}, {:.1f} s in: {}", _steps, Seconds(), what));
}

void Monkey::Note(const std::string& action) {
  constexpr std::uint64_t kFnvPrime = 0x100000001b3;
  for (const unsigned char letter : action) _digest = (_digest ^ letter) * kFnvPrime;
  if (tells) fmt::print("{}.{} {:.2f} {}\n", name, _steps, Seconds(), action);
}

double Monkey::Uniform(double low, double high) {
  // By hand rather than with a distribution, whose results the standard leaves open.
  return low + (high - low) * static_cast<double>(_random() >> 11) * 0x1.0p-53;
}

int Monkey::Below(int count) { return std::min(count - 1, int(Uniform(0, count))); }

}  // namespace harness
