#pragma once

#include <map>

#include "engine/assets/Assets.h"
#include "game/Game.h"
#include "game/match3/config/DifficultyCategory.h"

namespace quillmoor {

class ComponentLocalizer;

/// Restyles what it is on by a level's announced difficulty. While the end-of-content event runs,
/// it shows its default difficulty instead. The name is spelled as screens have always named it.
class DynamicDifficultlyConfigurator : public Component {
  ENGINE_TYPE(DynamicDifficultlyConfigurator, Component)

 public:
  void SetupWithDifficulty(MessagedDifficultyCategory difficulty);
  void Clear() { CleanConfigurator(); }

  MessagedDifficultyCategory currentDifficulty = MessagedDifficultyCategory::Normal;

 protected:
  friend class RootDifficultyConfigurator;

  void Awake() override;
  void OnDestroy() override { CleanConfigurator(); }
  virtual void InternalSetupWithDifficulty(MessagedDifficultyCategory difficulty) = 0;
  /// Unless a kind says otherwise, puts back the look of the default difficulty.
  virtual void CleanConfigurator() { InternalSetupWithDifficulty(_defaultDifficulty); }

  /// The entry of the difficulty, else that of the default one; null when neither has one.
  template <class Value>
  const Value* Lookup(const std::map<MessagedDifficultyCategory, Value>& map,
                      MessagedDifficultyCategory difficulty) const {
    auto found = map.find(difficulty);
    if (found == map.end()) found = map.find(_defaultDifficulty);
    return found == map.end() ? nullptr : &found->second;
  }

  std::string _endOfContentEventId = "end_of_content";
  bool _executeOnAwake = true;
  MessagedDifficultyCategory _defaultDifficulty = MessagedDifficultyCategory::Normal;
  bool _isEndOfContentActive = false;
};

/// Shows or hides an object.
class ActivatorDifficultyConfigurator : public DynamicDifficultlyConfigurator {
  ENGINE_TYPE(ActivatorDifficultyConfigurator, DynamicDifficultlyConfigurator)

 protected:
  void InternalSetupWithDifficulty(MessagedDifficultyCategory difficulty) override;

 private:
  Ref<SceneObject> _targetGameObject;
  std::map<MessagedDifficultyCategory, bool> _difficultyMap;
};

/// Shows one object of a set.
class GameObjectToggleDifficultyConfigurator : public DynamicDifficultlyConfigurator {
  ENGINE_TYPE(GameObjectToggleDifficultyConfigurator, DynamicDifficultlyConfigurator)

 protected:
  void InternalSetupWithDifficulty(MessagedDifficultyCategory difficulty) override;

 private:
  std::map<MessagedDifficultyCategory, Ref<SceneObject>> _difficultyMap;
  std::vector<Ref<SceneObject>> _objectsCompilation;
};

/// The look of an image for one difficulty.
struct ImageDifficultyConfiguration {
  ENGINE_STRUCT(ImageDifficultyConfiguration)

  Shared<Sprite> spriteToLoad;
  Color color = Color::White();
};

/// Gives an image a sprite and a colour.
class ImageDifficultyConfigurator : public DynamicDifficultlyConfigurator {
  ENGINE_TYPE(ImageDifficultyConfigurator, DynamicDifficultlyConfigurator)

 public:
  static void ReleaseConfiguration(const ImageDifficultyConfiguration*& configuration) {
    configuration = nullptr;
  }

 protected:
  void InternalSetupWithDifficulty(MessagedDifficultyCategory difficulty) override;
  void CleanConfigurator() override { ReleaseConfiguration(_difficultyConfiguration); }

 private:
  Ref<Image> _image;
  std::map<MessagedDifficultyCategory, ImageDifficultyConfiguration> _difficultyMap;
  const ImageDifficultyConfiguration* _difficultyConfiguration = nullptr;
};

/// Puts a copy of a template under an anchor.
class PrefabInstantiatorDifficultyConfigurator : public DynamicDifficultlyConfigurator {
  ENGINE_TYPE(PrefabInstantiatorDifficultyConfigurator, DynamicDifficultlyConfigurator)

 protected:
  void InternalSetupWithDifficulty(MessagedDifficultyCategory difficulty) override;
  void CleanConfigurator() override;

 private:
  Task<> Instantiate(AssetReference reference);

  Ref<Transform> _instantiationAnchor;
  bool _worldPositionStays = false;
  std::map<MessagedDifficultyCategory, AssetReference> _difficultyMap;
  Ref<SceneObject> _instantiatedObject;
  AssetReference _activeConfiguration;
};

/// The text and colour of a label for one difficulty.
struct TextLabelDifficultyConfiguration {
  ENGINE_STRUCT(TextLabelDifficultyConfiguration)

  std::string localizationKey;
  Color textColor = Color::White();
};

/// Names the difficulty in a label.
class TextLabelDifficultyConfigurator : public DynamicDifficultlyConfigurator {
  ENGINE_TYPE(TextLabelDifficultyConfigurator, DynamicDifficultlyConfigurator)

 protected:
  void InternalSetupWithDifficulty(MessagedDifficultyCategory difficulty) override;
  void CleanConfigurator() override;

  Ref<Text> _targetText;
  Ref<ComponentLocalizer> _componentLocalizer;

 private:
  std::map<MessagedDifficultyCategory, TextLabelDifficultyConfiguration> _difficultyMap;
};

/// Writes the coins that a level of the difficulty pays above a normal one.
class CoinsTextDifficultyConfigurator : public DynamicDifficultlyConfigurator {
  ENGINE_TYPE(CoinsTextDifficultyConfigurator, DynamicDifficultlyConfigurator)

 protected:
  void InternalSetupWithDifficulty(MessagedDifficultyCategory difficulty) override;
  void CleanConfigurator() override;

 private:
  Task<> ShowBonus(MessagedDifficultyCategory difficulty);

  std::string _textFormat;  ///< A text key with {0} for the coins.
  Ref<Text> _targetText;
  Ref<ComponentLocalizer> _componentLocalizer;
};

/// Hands the difficulty on to other configurators.
class RootDifficultyConfigurator : public DynamicDifficultlyConfigurator {
  ENGINE_TYPE(RootDifficultyConfigurator, DynamicDifficultlyConfigurator)

 protected:
  void InternalSetupWithDifficulty(MessagedDifficultyCategory difficulty) override;
  void CleanConfigurator() override;

 private:
  std::vector<Ref<DynamicDifficultlyConfigurator>> _dynamicDifficultlyConfigurators;
};

}  // namespace quillmoor
