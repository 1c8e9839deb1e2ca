#pragma once

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Catalogue.h"
#include "engine/loop/FrameLoop.h"

/// The fixture for anything that uses scenes or frames. A logged error or exception fails the test
/// unless the test expects it. Its tear-down ends the game, which puts back what a run keeps, so
/// the cases pass in a process each and in one process together.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  static void Step(int frames = 1);
  static void StepSeconds(double seconds);
  /// Steps until the condition holds; false when it did not within that much time.
  static bool StepUntil(const std::function<bool()>& condition, double seconds = 10);

  /// Errors that contain `text` are allowed, and at least one must be logged.
  void ExpectError(std::string text);
  /// Whether a line of any level contained `text`.
  bool Logged(std::string_view text) const;
  /// The logged errors that the test did not expect.
  std::vector<std::string> UnexpectedErrors() const;

  /// Adds entries, written as in a content file.
  static void AddContent(std::string_view json) { engine::Catalogue::Add(json); }
  /// A live copy of a template.
  static engine::Ref<engine::SceneObject> Spawn(std::string_view templateName);
  /// A component on an object of its own.
  template <class T>
  static engine::Ref<T> Make() {
    return engine::SceneObject::Create("Test")->AddComponent<T>();
  }

 private:
  std::vector<std::pair<engine::LogType, std::string>> _lines;
  std::vector<std::string> _expectedErrors;
  int _listener;
};
