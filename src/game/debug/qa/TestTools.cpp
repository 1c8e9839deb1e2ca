/*
 * Gives testers a stopwatch with a results file, a level tracker that reports over HTTP, labels
 * and pictures for looking over levels, and a language picker. Stopping the stopwatch and
 * appending to the file are separate calls, so the caller carries the time from one to the other.
 * The tracker depends on order: the start event sets the clock and the moves that the win event
 * measures against, and the win handler fills the fields before the address is built from them.
 */
#include "game/debug/qa/TestTools.h"

#include <charconv>

#include "engine/reflect/Describe.h"
#include "engine/system/Settings.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/match3/board/score/ScoreSystem.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/document/CellInfo.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "game/match3/levels/lose/LoseMoves.h"
#include "game/match3/specials/character/CharacterConfigData.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/localization/LanguageService.h"
#include "game/ui/screens/localization/fonts/FontService.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "platform/http/Http.h"
#include "platform/http/Url.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

namespace quillmoor {

ENGINE_DESCRIBE(GameplayTracker) { ENGINE_FIELDS(player, version); }
ENGINE_DESCRIBE(LevelAuditorCanvas) {
  ENGINE_FIELDS(_titleLabel, _levelFilenameLabel, _difficultyLabel, _characterInfoParent,
                _windIndicator);
}
ENGINE_DESCRIBE(NivoraDebugLanguageSelectionPopup) {
  ENGINE_FIELDS(_dropdown);
  ENGINE_METHODS(OnConfirmPressed, OnBackPressed);
}
ENGINE_DESCRIBE(DebugReporter) {
  ENGINE_FIELDS(messageColor, trackOnEnable, trackOnDisable, useProfileHelper);
}

namespace {

// The start handler grants this many moves and the win handler subtracts what is left, so both
// must use the same number: 975 left means 24 turns.
constexpr int kTrackedMoves = 999;

std::int64_t ParseSample(const std::string& line) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
  // The whole line must be a number: for "12x" the parse stops at the x, short of the end, and
  // this throws.
  if (error != std::errc() || end != line.data() + line.size()) {
    throw std::invalid_argument("\"" + line + "\" is not a number");
  }
  return value;
}

}  // namespace

// A steady clock is not moved by changes to the device's time. Starting again while running simply
// restarts the measurement.
void StopwatchService::StartStopwatch() { _stopwatch = std::chrono::steady_clock::now(); }

std::optional<std::int64_t> StopwatchService::StopStockwatch() {
  if (!_stopwatch) return std::nullopt;
  const auto elapsed = std::chrono::steady_clock::now() - *_stopwatch;
  // Cleared on stopping, so a second stop without a new start gives no value.
  _stopwatch.reset();
  return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
}

// The file holds a count, then one sample per line, then the average. Appending 100 to an empty
// file writes 1, 100, 100; appending 50 after that writes 2, 100, 50, 75.
void StopwatchService::AppendLongToFile(const std::string& fileURL, std::int64_t toAppend) {
  const std::string path = platform::files::Join(platform::Folders::Data(), fileURL);
  std::vector<std::string> lines;
  const std::string text = platform::files::TryRead(path).value_or("");
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    // Empty lines are dropped, so a trailing line break does not pass for the average.
    if (end > start) lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  if (lines.empty()) {
    lines.push_back("0");
  } else {
    // The last line is the old average, not a sample, and must go before the new sample is added.
    lines.pop_back();
  }
  lines.front() = std::to_string(ParseSample(lines.front()) + 1);
  lines.push_back(std::to_string(toAppend));
  std::int64_t sum = 0;
  for (std::size_t i = 1; i < lines.size(); ++i) sum += ParseSample(lines[i]);
  const std::int64_t count = ParseSample(lines.front());
  std::string written;
  for (const std::string& line : lines) written += line + "\n";
  // Whole-number division drops the fraction: a sum of 151 over 2 samples gives 75. No line break
  // follows the average.
  written += std::to_string(count == 0 ? 0 : sum / count);
  platform::files::CreateFolder(platform::files::Join(
      platform::Folders::Data(), std::string(fileURL.substr(0, fileURL.rfind('/')))));
  // Reached only after every line has parsed, so a malformed file throws earlier and keeps its
  // content.
  platform::files::Write(path, written);
}

void GameplayTracker::OnEnable() {
  Match3Logic::OnStartGame.Add(this, &GameplayTracker::Match3Logic_OnStartGame);
  Match3Logic::OnWinGame.Add(this, &GameplayTracker::Match3Logic_OnWinGame);
}

void GameplayTracker::OnDestroy() { onDestroy(); }

void GameplayTracker::onDestroy() {
  Match3Logic::OnWinGame.Remove(this, &GameplayTracker::Match3Logic_OnWinGame);
  Match3Logic::OnStartGame.Remove(this, &GameplayTracker::Match3Logic_OnStartGame);
}

void GameplayTracker::Match3Logic_OnStartGame(int) {
  _startedAt = Time::SinceSceneLoad();
  if (const auto moves = LoseMoves::OfTheLevel()) moves->SetRemainingMoves(kTrackedMoves);
}

void GameplayTracker::Match3Logic_OnWinGame() {
  // Both readings count from the scene's load, so their difference is the play time: a start at
  // 12.5 and a win at 80 give 67.5.
  time = Time::SinceSceneLoad() - _startedAt;
  const auto manager = Match3Manager::Current();
  score = manager && manager->scoreSystem ? manager->scoreSystem->Score() : 0;
  const auto moves = LoseMoves::OfTheLevel();
  turns = kTrackedMoves - (moves ? moves->remainingMoves() : 0);
  level = BlackBoard::Instance()->levelNumber;
  track();
  // Must follow the turn count above, which reads the remaining moves.
  if (moves) moves->SetRemainingMoves(1);
}

// The base can come from the settings. The whole string is then used as a format, so a base must
// not contain braces of its own, and the numbers must match the argument order in TrackerAddress.
std::string GameplayTracker::API_TRACKER_URL() {
  return Settings::GetString("qa.trackerUrl", "https://qa.quillmoor.test/macros/exec") +
         "?player={0}&version={1}&level={2}&turns={3}&time={4}&score={5}";
}

// The values go into the query escaped, so that a name cannot add fields of its own.
std::string GameplayTracker::TrackerAddress() const {
  const auto escaped = [](const std::string& value) { return platform::Url::Escape(value); };
  return fmt::format(fmt::runtime(API_TRACKER_URL()), escaped(player), escaped(version), level,
                     turns, time, score);
}

void GameplayTracker::track() {
  const std::string address = TrackerAddress();
  // The callback holds its own copy of the address and nothing of the tracker, so it does not need
  // the component to be alive.
  platform::Http::Get(address, [address](const platform::HttpResponse& response) {
    Log::Info("DONE: {} {}", address, response.body);
  });
}

void LevelAuditorCanvas::SetText(const std::string& text) {
  if (_titleLabel) _titleLabel->SetText(text);
}

void LevelAuditorCanvas::SetLevelFilename(const std::string& filename) {
  if (_levelFilenameLabel) _levelFilenameLabel->SetText(filename);
}

void LevelAuditorCanvas::SetCharacters(const std::vector<Shared<CharacterConfigData>>& characters) {
  if (!_characterInfoParent) return;
  // Pictures are added to whatever the parent already holds; null characters are skipped.
  for (const auto& character : characters) {
    if (!character) continue;
    const Ref<RectTransform> picture =
        RectTransform::Create(character->characterName, _characterInfoParent);
    picture->sceneObject->SetLayer(_characterInfoParent->sceneObject->Layer());
    picture->SetLocalScale(Vec3(1));
    picture->sceneObject->AddComponent<Image>()->SetSprite(
        character->characterSelectionButtonSprite);
  }
}

void LevelAuditorCanvas::SetLevelInfo(const LevelInfo& levelInfo) {
  if (_difficultyLabel) _difficultyLabel->SetText(EnumName(levelInfo.internalDifficultyCategory));
  if (_windIndicator) _windIndicator->SetActive(LevelContainsWind(levelInfo));
}

bool LevelAuditorCanvas::LevelContainsWind(const LevelInfo& levelInfo) {
  for (const auto& board : levelInfo.boards) {
    for (const CellInfo& cell : board.Cells) {
      // One cell whose gravity is not downward, on any board of the level, is enough.
      if (cell.BoardPiece.Gravity() != TileGravityDirection::Bottom) return true;
    }
  }
  return false;
}

void NivoraDebugLanguageSelectionPopup::Start() {
  Base::Start();
  const auto languages = Service::Get<LanguageService>();
  if (!languages || !_dropdown) return;
  std::vector<std::string> names;
  // Names go in the service's order with no blank entry in front, so the dropdown's index is used
  // directly as the language's index.
  for (const auto& language : languages->GetAvailableLanguages()) names.push_back(language->name);
  _dropdown->ClearOptions();
  _dropdown->SetOptions(std::move(names));
}

void NivoraDebugLanguageSelectionPopup::OnConfirmPressed() {
  if (_dropdown) LoadAndSwitch(_dropdown->GetValue());
  // The switch is not awaited: the popup goes back while a font may still be loading.
  // LoadAndSwitch works on its own locals and touches no member after it starts.
  OnBackPressed();
}

Task<> NivoraDebugLanguageSelectionPopup::LoadAndSwitch(int index) {
  const auto languages = Service::Get<LanguageService>();
  if (!languages || index < 0 || index >= std::ssize(languages->GetAvailableLanguages())) co_return;
  const auto language = languages->GetAvailableLanguages()[index];
  // The font comes first, so that it is loaded by the time the language changes.
  if (const auto fonts = Service::Get<FontService>()) co_await fonts->LoadFont(language);
  languages->SetCurrentLanguage(language);
}

// Confirming ends here too, so both ways out close the popup through the same call.
void NivoraDebugLanguageSelectionPopup::OnBackPressed() {
  WindowManager::Instance()->Back(false, NavigationActionPriority::ExecuteWhenReady);
}

std::string DebugReporter::GetColorHexValue() const { return messageColor.ToHex(); }

}  // namespace quillmoor
