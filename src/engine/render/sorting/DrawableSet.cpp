/*
 * Keeps a registry of the drawables in use and draws it for one view in sorted order. Collect has
 * a Collector ask each drawable for its key and file it under its sorting group or the ungrouped
 * list, then draws the lists recursively, writing sprite masks as renderers need them. A flag that
 * EndsAt sets cuts drawing short, and it holds across views until EndBefore clears it.
 */
#include "engine/render/sorting/DrawableSet.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/sorting/SortingGroup.h"
#include "engine/scene/Transform.h"
#include "engine/window/Screen.h"

namespace engine {
namespace {

/// By age, which settles ties in the order. Never destroyed: drawables may outlive statics.
std::map<uint64_t, Drawable*>& Drawn() {
  static auto& drawn = *new std::map<uint64_t, Drawable*>;
  return drawn;
}

/// Where drawing ends, and whether it has got there.
const Transform* endBefore = nullptr;
bool ended = false;

/// A drawable, or a sorting group with its members.
struct Entry {
  SortKey key;
  Drawable* drawable = nullptr;
  // Points into the Collector's map of groups; null for a plain drawable.
  std::vector<Entry>* members = nullptr;
};

bool IsBefore(const Entry& first, const Entry& second) {
  const SortKey &a = first.key, &b = second.key;
  // Opaque queues go first whatever their layer: queue 2000 on layer 5 comes before queue 3000 on
  // layer 0. Between queues 3000 and 3100, layer and order decide before the queue does.
  if (a.queue != b.queue && std::min(a.queue, b.queue) <= SortKey::kLastOpaqueQueue) {
    return a.queue < b.queue;
  }
  if (a.layer != b.layer) return a.layer < b.layer;
  if (a.order != b.order) return a.order < b.order;
  if (a.queue != b.queue) return a.queue < b.queue;
  // Solid things go near to far, so that hidden pixels are never shaded.
  return a.queue <= SortKey::kLastOpaqueQueue ? a.depth < b.depth : a.depth > b.depth;
}

class Collector {
 public:
  Collector(const View& view, DrawList& list) : _view(view), _list(list) {}

  void Add(Drawable& drawable) {
    Entry entry{.key = {}, .drawable = &drawable};
    if (!drawable.Place(_view, entry.key)) return;
    // A NaN would break the consistent ordering that the sort requires.
    if (std::isnan(entry.key.depth)) entry.key.depth = 0;
    const Renderer* renderer = drawable.AsRenderer();
    // Masks get no place in the order; ApplyMasks draws them when a renderer needs them.
    if (renderer && typeid(*renderer) == typeid(SpriteMask)) {
      _masks.push_back(static_cast<SpriteMask*>(&drawable));
    } else {
      MembersOf(renderer ? renderer->Group() : nullptr).push_back(entry);
    }
  }

  void DrawAll() { Draw(_ungrouped); }

 private:
  std::vector<Entry>& MembersOf(Ref<SortingGroup> group) {
    if (!group) return _ungrouped;
    const auto [found, isNew] = _groups.try_emplace(group);
    // A group is entered when its first member arrives, and enters its own outer group the same
    // way. A std::map never moves its values, so the pointer and the returned reference survive
    // the recursion. The key keeps the default transparent queue, even when the members are
    // opaque.
    if (isNew) {
      const SortKey key{.layer = group->sortingLayer.Value(),
                        .order = group->sortingOrder,
                        .depth = _view.DepthOf(group->transform->Position())};
      MembersOf(group->Outer()).push_back({.key = key, .members = &found->second});
    }
    return found->second;
  }

  void Draw(std::vector<Entry>& entries) {
    // Entries arrive by age and a stable sort keeps that order for ties; a group counts as old as
    // its first member to arrive.
    std::stable_sort(entries.data(), entries.data() + entries.size(), IsBefore);
    for (const Entry& entry : entries) {
      // Tested before each entry, so that once the flag is set the outer lists stop too.
      if (ended) return;
      if (entry.members) {
        Draw(*entry.members);
        continue;
      }
      ApplyMasks(entry.drawable->AsRenderer());
      _list.ResetTransform();
      Guarded("drawing", [&] { entry.drawable->Draw(_view, _list); });
    }
  }

  /// Rewrites the sprite mask only when the renderer needs other masks than the one before.
  void ApplyMasks(const Renderer* renderer) {
    _list.SetSpriteMaskInteraction(SpriteMaskInteraction::None);
    if (!renderer || renderer->maskInteraction == SpriteMaskInteraction::None) return;
    std::vector<SpriteMask*> needed;
    for (SpriteMask* mask : _masks) {
      if (mask->Affects(*renderer)) needed.push_back(mask);
    }
    // Both lists follow the order of the collected masks, so equal sets compare equal. Renderers
    // that need A, A and then B cause two writes.
    if (needed != _written) {
      _list.BeginSpriteMask();
      for (SpriteMask* mask : needed) mask->Draw(_view, _list);
      _list.EndSpriteMask();
      _written = std::move(needed);
    }
    _list.SetSpriteMaskInteraction(renderer->maskInteraction);
  }

  const View& _view;
  DrawList& _list;
  std::vector<Entry> _ungrouped;
  std::map<Ref<SortingGroup>, std::vector<Entry>> _groups;
  std::vector<SpriteMask*> _masks;
  std::vector<SpriteMask*> _written;
};

}  // namespace

Drawable::Drawable() {
  static uint64_t created = 0;
  _age = ++created;
}

Drawable::~Drawable() { SetDrawn(false); }

// Joining twice or leaving twice changes nothing, so the destructor can leave without asking.
void Drawable::SetDrawn(bool drawn) {
  if (drawn) {
    Drawn()[_age] = this;
  } else {
    Drawn().erase(_age);
  }
}

void DrawableSet::EndBefore(const Transform* object) {
  endBefore = object;
  ended = false;
}

bool DrawableSet::Ended() { return ended; }

bool DrawableSet::EndsAt(const Transform& object) {
  // With null given, no object's address matches and drawing never ends early.
  if (&object == endBefore) ended = true;
  return ended;
}

void DrawableSet::Collect(const View& view, DrawList& list) {
  list.Reset(view.projection * view.worldToView,
             view.camera ? view.camera->PixelRect().Size() : Screen::Size());
  Collector collector(view, list);
  // All are added before any is drawn, because a mask collected last may still affect the renderer
  // drawn first.
  for (const auto& [age, drawable] : Drawn()) collector.Add(*drawable);
  collector.DrawAll();
  list.MergeBatches();
}

}  // namespace engine
