#pragma once

#include <deque>

#include "engine/containers/OrderedMap.h"
#include "game/Game.h"
#include "game/startup/boot/Singleton.h"

namespace engine {
class NavMeshAgent;
}  // namespace engine

namespace quillmoor {

class ModelLoader;
class NPCCharacter;

class NavMeshUtil {
 public:
  /// A point near the origin on the walkable mesh; the origin itself when none is that close.
  static Vec3 RandomNavMeshLocation(Vec3 origin, float radius);
};

/// A background walker that wanders between random spots, pausing and sometimes waving.
class NPCAgent : public Component {
  ENGINE_TYPE(NPCAgent, Component)

 public:
  Ref<Transform> anchorTransform;
  float minWait = 1, maxWait = 3;
  float minWanderDistance = 10, maxWanderDistance = 20;

  bool isWalking() const { return _isWalking; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  Ref<Animator> animator() const;
  void ChooseDestination();

  Ref<NavMeshAgent> _agent;
  Ref<ModelLoader> _modelLoader;
  float _waitTimeStamp = -1;
  bool _isWalking = false;
  bool _started = false;
};

/// The room's characters by id, and its background walkers.
class NPCManager : public Singleton<NPCManager> {
  ENGINE_TYPE(NPCManager, Singleton<NPCManager>)

 public:
  std::vector<Ref<NPCAgent>> prefabs;
  int numToSpawn = 5;
  float minRange = 10, maxRange = 25;

  void SpawnNPCAgent();
  void DestroyNPCAgent();
  void Reset();
  int numAgents() const { return int(_spawnedAgents.size()); }

  void RegisterNPC(Ref<NPCCharacter> character);
  void UnregisterNPC(Ref<NPCCharacter> character);
  /// One of the enabled characters of that id, in any letter case; none when there is none.
  Ref<NPCCharacter> GetCharacterById(std::string_view id) const;
  const OrderedMap<std::string, std::vector<Ref<NPCCharacter>>>& activeCharacters() const {
    return _activeCharacters;
  }

 protected:
  void Start() override;

 private:
  Ref<Transform> _transform;
  std::deque<Ref<NPCAgent>> _spawnedAgents;
  OrderedMap<std::string, std::vector<Ref<NPCCharacter>>> _activeCharacters;
};

}  // namespace quillmoor
