#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <iostream>
#include <optional>

#include "apps/shared/Onlooker.h"
#include "apps/shared/Player.h"
#include "engine/system/Settings.h"
#include "platform/storage/Folders.h"
#include "support/EngineTest.h"

/// The fixture for tests that play the real game: its content, start-up and local services, with a
/// new save whose player has seen every tutorial. Change settings or add content first, then call
/// `Boot`.
class ScenarioTest : public EngineTest {
 protected:
  using Onlooker = apps::Onlooker;

  ScenarioTest() {
    engine::Settings::Set("data.dir", _dataFolder.Path());
    engine::Settings::Set("tutorials.done", "true");
  }

  /// Before `Boot`: the player is new to the game, and its tutorials intercept first-time play.
  void WithTutorials() { engine::Settings::Set("tutorials.done", "false"); }

  /// Starts the game without stepping it.
  void Launch(std::string_view scene = apps::GameHost::kFirstScene) {
    _player.emplace(_game.emplace(scene));
  }
  /// Plays one start of the game in a process of its own, since a process runs one game; the
  /// next `Launch` finds the save it left. Fails the test when that start failed.
  void PlayAnEarlierStart(const std::function<void()>& play) {
    ASSERT_FALSE(IsLaunched());
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      bool passed = false;
      try {
        Launch();
        play();
        passed = !HasFailure();
      } catch (const std::exception& error) {
        std::cerr << "The earlier start threw: " << error.what() << "\n";
      }
      for (const std::string& error : UnexpectedErrors()) {
        std::cerr << "Unexpected error in the earlier start: " << error << "\n";
        passed = false;
      }
      std::fflush(nullptr);
      std::_Exit(passed ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the earlier start failed";
  }
  /// Starts the game and plays on to its first window.
  void Boot() {
    Launch();
    Player().WaitForFirstWindow();
  }

  /// What a new adult player does at the terms and the age gate, mending a slip on the keypad. With
  /// tutorials on, the player follows the ones met on the way.
  void PassTheTermsAndAgeGate() { Player().PassTheTermsAndAgeGate(); }
  /// Starts the game and plays on past the terms and the age gate to the title's window.
  void BootToTheTitle() {
    Boot();
    PassTheTermsAndAgeGate();
    Player().WaitFor("HomeMain");
  }
  /// From the first window into the village: the terms, the age gate and the title's Start.
  void EnterTheVillage() {
    PassTheTermsAndAgeGate();
    Player().Tap("Start");
    Player().WaitForScene("2_Metagame");
  }
  /// A fresh save opens the first room with its welcome reward: opens its chest and takes it.
  void TakeTheWelcomeReward() { Player().TakeTheWelcomeReward(); }
  /// A new player's way from the start into the village, its welcome reward taken.
  void BootIntoTheVillage() {
    Boot();
    EnterTheVillage();
    TakeTheWelcomeReward();
  }
  /// From the village: the next level's button, then Play on the popup before the level.
  void TapIntoTheNextLevel() {
    Player().Tap("NextLevel");
    Player().Tap("Play");
  }
  /// A new player's walk from the start into the first level, as far as its loading.
  void StartTheFirstLevel() {
    BootIntoTheVillage();
    TapIntoTheNextLevel();
  }

  bool IsLaunched() const { return _game.has_value(); }
  apps::HeadlessGame& Game() { return _game.value(); }
  apps::Player& Player() { return _player.value(); }

 private:
  platform::TemporaryFolder _dataFolder;
  std::optional<apps::HeadlessGame> _game;
  std::optional<apps::Player> _player;
};
