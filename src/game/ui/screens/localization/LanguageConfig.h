#pragma once

#include "engine/assets/Asset.h"
#include "game/Game.h"

namespace quillmoor {

enum class SystemLanguage {
  English,
  Spanish,
  French,
  German,
  Italian,
  Portuguese,
  Russian,
  Korean,
  Japanese,
  ChineseSimplified,
  ChineseTraditional,
  Unknown
};

/// The language of the device's locale.
SystemLanguage DeviceLanguage();

/// One language that the game can be played in.
class LanguageConfig : public Asset {
  ENGINE_TYPE(LanguageConfig, Asset)

 public:
  SystemLanguage engineSystemLanguage = SystemLanguage::English;
  std::string id;  ///< Picks the column of the text table; an unknown one reads English.
  bool isDefault = false;
  std::string cultureId;
  std::vector<std::string> additionalLocTags;
  bool usesAlternateFont = false;
};

using LanguageList = std::vector<Shared<LanguageConfig>>;

}  // namespace quillmoor
