#pragma once

#include "engine/assets/Assets.h"
#include "game/Game.h"

namespace quillmoor {

/// A reference to an asset of any kind.
class AssetReferenceQuillmoor : public AssetReference {
 public:
  using AssetReference::AssetReference;

  template <class T>
  AssetHandle<T> LoadAssetAsync() const {
    return Load<T>();
  }
  void ReleaseAsset() const { Release(); }
  const std::string& RuntimeKey() const { return address; }
};

/// A reference to an asset of kind `T`, which need only be complete where it is loaded.
template <class T>
class AssetReferenceTQuillmoor : public AssetReferenceQuillmoor {
 public:
  using AssetReferenceQuillmoor::AssetReferenceQuillmoor;

  auto LoadAssetAsync() const { return Load<T>(); }
  /// None before this reference's own load has succeeded, and after its release.
  auto loadedAsset() const { return LoadedAsset<T>(); }
};

class AudioLibrary;
class CinematicQuestData;
class ConversationCharacterData;
class DecoChoiceSkin;
class LocationData;
class RoomRewardProgressionData;

using AssetReferenceAnimationClip = AssetReferenceTQuillmoor<AnimationClip>;
using AssetReferenceAudioLibrary = AssetReferenceTQuillmoor<AudioLibrary>;
using AssetReferenceChapterData = AssetReferenceTQuillmoor<ChapterData>;
using AssetReferenceCinematicQuestData = AssetReferenceTQuillmoor<CinematicQuestData>;
using AssetReferenceConversationCharacterData = AssetReferenceTQuillmoor<ConversationCharacterData>;
using AssetReferenceDecoChoice = AssetReferenceTQuillmoor<DecoChoice>;
using AssetReferenceDecoChoiceSkin = AssetReferenceTQuillmoor<DecoChoiceSkin>;
using AssetReferenceDecoQuestion = AssetReferenceTQuillmoor<DecoQuestion>;
using AssetReferenceGameObjectQuillmoor = AssetReferenceTQuillmoor<SceneObject>;
using AssetReferenceLocationData = AssetReferenceTQuillmoor<LocationData>;
using AssetReferenceQuestData = AssetReferenceTQuillmoor<QuestData>;
using AssetReferenceQuillmoorSprite = AssetReferenceTQuillmoor<Sprite>;
using AssetReferenceRewardData = AssetReferenceTQuillmoor<RewardData>;
using AssetReferenceRoomRewardProgressionData = AssetReferenceTQuillmoor<RoomRewardProgressionData>;
using AssetReferenceRuntimeAnimatorController = AssetReferenceTQuillmoor<AnimatorController>;
using AssetReferenceSceneData = AssetReferenceQuillmoor;
using AssetReferenceTimeline = AssetReferenceTQuillmoor<TimelineAsset>;

/// Operations on any reference.
struct AssetReferenceExtension {
  /// True too for an address that the catalogue does not have.
  static bool IsNullOrEmpty(const AssetReference& reference) {
    return !reference || !reference.IsKeyValid();
  }
  /// Whether the reference has started a load and not released it.
  static bool IsOperationValid(const AssetReference& reference) {
    return reference.Handle().IsValid();
  }

  template <class T>
  static Loaded<T> GetLoadedAsset(const AssetReference& reference) {
    return reference.LoadedAsset<T>();
  }

  /// Fetches whatever of the asset is not on the device yet. A failure shows in the load after it.
  static Task<> DownloadDependencies(AssetReference reference);

  /// The handle stays with the reference.
  template <class T>
  static Task<Loaded<T>> LoadAssetX(const AssetReference& reference) {
    return reference.Load<T>().AsTask();
  }
};

}  // namespace quillmoor
