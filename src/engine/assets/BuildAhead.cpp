#include "engine/assets/BuildAhead.h"

#include <deque>
#include <unordered_set>

#include "engine/assets/Catalogue.h"
#include "engine/core/LastingMemory.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

/// How far references are followed from a template asked for: effects nest two or three deep.
constexpr int kDeepest = 4;

struct Queue {
  std::deque<const CatalogueEntry*> waiting;  ///< In the order they are built.
  std::unordered_set<const CatalogueEntry*> asked;
  uint32_t seenId = 0;  ///< The next object id when the last step ended.
  bool listens = false;
};

Queue& TheQueue() {
  const LastingMemory lasting;
  static auto* queue = new Queue;
  return *queue;
}

void Forget() {
  Queue& queue = TheQueue();
  queue.waiting.clear();
  queue.asked.clear();
}

const FrameSystem kBuildAhead(Phase::Io, "build ahead", &BuildAhead::Step, 1);
const FrameSystem kForget(Phase::Shutdown, "build ahead", &Forget);

/// The template and, before it, the templates its document names by address ("@Name").
void Add(Queue& queue, const CatalogueEntry& entry, int depth) {
  if (!queue.asked.insert(&entry).second) return;
  const std::string_view body = entry.body;
  for (size_t at = body.find("\"@"); depth < kDeepest && at != std::string_view::npos;
       at = body.find("\"@", at + 2)) {
    const size_t end = body.find('"', at + 2);
    if (end == std::string_view::npos) break;
    if (const CatalogueEntry* named =
            Catalogue::Find(body.substr(at + 2, end - at - 2), EntryKind::Template)) {
      Add(queue, *named, depth + 1);
    }
  }
  queue.waiting.push_back(&entry);
}

}  // namespace

void BuildAhead::Ask(std::string_view key) {
  const CatalogueEntry* entry = Catalogue::Find(key, EntryKind::Template);
  if (!entry) return;
  const LastingMemory lasting;
  Queue& queue = TheQueue();
  if (!std::exchange(queue.listens, true)) {
    // The templates of a scene that has gone may have gone with it, and may be asked for again.
    Scenes::OnUnloaded.AddOwnerless([](Ref<Scene>) { TheQueue().asked.clear(); });
  }
  Add(queue, *entry, 0);
}

size_t BuildAhead::Waiting() { return TheQueue().waiting.size(); }

void BuildAhead::Step() {
  Queue& queue = TheQueue();
  if (queue.waiting.empty()) return;
  const uint32_t start = detail::NextInstanceId();
  if (std::exchange(queue.seenId, start) == start) {
    // A template already built costs nothing to ask for again: the first new one ends the step.
    while (!queue.waiting.empty() && detail::NextInstanceId() == start) {
      const CatalogueEntry* entry = queue.waiting.front();
      queue.waiting.pop_front();
      Catalogue::Load(*entry);
    }
  }
  queue.seenId = detail::NextInstanceId();
}

}  // namespace engine
