/*
 * Records each log line from construction to destruction and judges the lines at the end. A test
 * steps frames by hand and names the errors it expects; the destructor then fails it for an
 * expected error that never came or an error that nobody expected.
 */
#include "support/EngineTest.h"

using namespace engine;

EngineTest::EngineTest()
    : _listener(Log::AddListener(
          [this](LogType type, const std::string& line) { _lines.emplace_back(type, line); })) {}

EngineTest::~EngineTest() {
  // Shutdown runs while the listener is still attached, so errors logged during tear-down are
  // judged too.
  FrameLoop::Shutdown();
  Log::RemoveListener(_listener);
  for (const std::string& text : _expectedErrors) {
    EXPECT_TRUE(Logged(text)) << "Expected an error with: " << text;
  }
  for (const std::string& line : UnexpectedErrors()) ADD_FAILURE() << "Unexpected error: " << line;
}

std::vector<std::string> EngineTest::UnexpectedErrors() const {
  std::vector<std::string> errors;
  for (const auto& [type, line] : _lines) {
    if (type == LogType::Info || type == LogType::Warning) continue;
    const auto allows = [&](const std::string& text) { return line.find(text) != line.npos; };
    // One expected text excuses any number of lines that contain it.
    if (!std::ranges::any_of(_expectedErrors, allows)) errors.push_back(line);
  }
  return errors;
}

void EngineTest::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) FrameLoop::Step();
}

// Time is counted at 60 frames a second, so 0.5 seconds is 30 frames.
void EngineTest::StepSeconds(double seconds) { Step(RoundToInt(seconds * 60)); }

bool EngineTest::StepUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before each frame, so one that already holds costs no step; the final
  // test covers the last frame.
  for (int frames = RoundToInt(seconds * 60); frames > 0 && !condition(); --frames) Step();
  return condition();
}

void EngineTest::ExpectError(std::string text) { _expectedErrors.push_back(std::move(text)); }

bool EngineTest::Logged(std::string_view text) const {
  return std::ranges::any_of(
      _lines, [&](const auto& line) { return line.second.find(text) != std::string::npos; });
}

Ref<SceneObject> EngineTest::Spawn(std::string_view templateName) {
  return Instantiate(Assets::Get<SceneObject>(templateName));
}
