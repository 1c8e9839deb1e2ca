#pragma once

#include <map>
#include <typeindex>

#include "engine/containers/OrderedMap.h"
#include "game/save/upgrades/UpgradePackage.h"
#include "game/save/upgrades/replay/QuestDataUpgradeHandlers.h"
#include "game/startup/assets/AssetReferences.h"

namespace quillmoor {

class ChapterList;
class MetaGameDataGraphNode;
class MetaUpgradeChapterDataRepresentation;
namespace save {
class MetaGameSave;
}

/// Old ids to the ids of the current content.
using IdReplacementMap = OrderedMap<std::string, std::string>;

/// Brings the story save of some chapters into line with changed content: it replays what the
/// player had completed under the current ids, and forgets what is kept under old ones.
class MetaUpgradePackage : public UpgradePackage {
  ENGINE_TYPE(MetaUpgradePackage, UpgradePackage)

 public:
  const IdReplacementMap& generalReplacementMap() const { return _generalReplacementMap; }
  std::vector<AssetReferenceChapterData>& chaptersToUpdate() { return _chaptersToUpdate; }

  Shared<IUpgradePackageHandler> GetUpgradePackageHandler(Shared<MemoryCard> memoryCard) override;

 private:
  IdReplacementMap _generalReplacementMap;
  std::vector<AssetReferenceChapterData> _chaptersToUpdate;
};

/// One arc or quest of the chapter being replayed, with the progress it is replayed at.
struct MetaGameNodeRepresentation {
  Shared<MetaGameDataGraphNode> linkedNode;
  MetaGameNodeRepresentation* parentNode = nullptr;  ///< A quest's arc; points into the same run.
  Shared<MetaQuestProgress> questProgressContainer;
  int depth = 0;
  bool onOffer = false;  ///< The save had it at 0: a quest the player is offered now.

  void UpdateProgress(float value);
};

class MetaUpgradePackageHandler : public UpgradePackageHandler<MetaUpgradePackage> {
 public:
  MetaUpgradePackageHandler(Shared<MetaUpgradePackage> package, Shared<MemoryCard> memoryCard);

  Task<> ImplementUpgrade() override;
  /// The handler registered for exactly that kind of quest, to install a custom action in.
  IMetaDataUpgradeHandler* GetDataUpgradeHandler(const Type& type);

  /// The current id for an old one; anything else as it is.
  std::string UpgradeString(const std::string& text) const;
  void AddUpgradeStrings(const MetaGameDataGraphNode& node);
  bool IsActiveChapter(const ChapterData& chapter) const;
  Shared<MetaQuestProgress> GetQuestProgress(const ChapterData& chapter,
                                             const QuestData& quest) const;
  /// The length of the longest chain of prerequisites.
  static int CalculateQuestDataDepth(const QuestData& quest);
  std::map<std::string, std::string> GetExecutedEvents() const;

  bool markChaptersCompleted = false;

 private:
  Task<> ReplayChapter(AssetReferenceChapterData reference,
                       std::map<std::string, std::string> executedEvents);
  void PropagateCompletion(std::vector<MetaGameNodeRepresentation*>& order);

  IdReplacementMap _fullReplacementMap;
  std::vector<std::pair<const Type*, std::unique_ptr<IMetaDataUpgradeHandler>>>
      _metaUpgradeHandlers;
  Shared<save::MetaGameSave> _metaGameSave;
  Shared<ChapterList> _chapterList;
};

}  // namespace quillmoor
