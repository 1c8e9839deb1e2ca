#include "engine/core/Event.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "engine/core/LastingMemory.h"

namespace engine {

DelegateBase::DelegateBase() = default;
DelegateBase::DelegateBase(const DelegateBase&) = default;
DelegateBase& DelegateBase::operator=(const DelegateBase&) = default;
DelegateBase::~DelegateBase() = default;

bool DelegateBase::SameMethod(const DelegateBase& other) const {
  if (_closure || other._closure) return _thunk == other._thunk;
  return std::memcmp(_method, other._method, sizeof _method) == 0;
}

bool DelegateBase::operator==(const DelegateBase& other) const {
  return _owner == other._owner && _target == other._target && _closure == other._closure &&
         SameMethod(other);
}

std::shared_ptr<const void> DelegateBase::PinOwner() const {
  const Object* owner = _owner.Peek();
  return owner ? owner->weak_from_this().lock() : nullptr;
}

namespace {

/// The handlers of an event that lasts the run, a static one or one in lasting memory, are listed
/// in lasting memory: such a list grows and shrinks with whichever board has most tiles listening,
/// and its new room, taken from the heap, would hold a page of that board's blocks once they have
/// gone.
class ListMemory {
 public:
  explicit ListMemory(const EventBase* event) {
    if (LastingMemory::Lasts(event)) _lasting.emplace();
  }

 private:
  std::optional<LastingMemory> _lasting;
};

/// A list that has emptied is let go of, and one that is down to a quarter of its room gives the
/// rest back: the static events of the biggest board so far would otherwise keep its room for good.
void Shrink(std::shared_ptr<std::vector<DelegateBase>>& handlers) {
  constexpr size_t kSmallRoom = 16;
  if (handlers->empty()) {
    handlers.reset();
  } else if (handlers->capacity() > kSmallRoom && handlers->size() <= handlers->capacity() / 4) {
    handlers->shrink_to_fit();
  }
}

}  // namespace

EventBase::EventBase() = default;
EventBase::EventBase(const EventBase&) = default;
EventBase& EventBase::operator=(const EventBase&) = default;
EventBase::~EventBase() = default;

std::vector<DelegateBase>& EventBase::Edit() {
  const ListMemory memory(this);
  if (!_handlers) {
    _handlers = std::make_shared<std::vector<DelegateBase>>();
  } else if (_handlers.use_count() > 1) {
    _handlers = std::make_shared<std::vector<DelegateBase>>(*_handlers);
  }
  return *_handlers;
}

void EventBase::Append(const DelegateBase& handler) {
  if (!handler) return;
  std::vector<DelegateBase>& handlers = Edit();
  // Sweeping only when the list is about to grow keeps adding cheap and the list bounded.
  if (handlers.size() == handlers.capacity()) {
    std::erase_if(handlers, [](const DelegateBase& each) { return !each; });
  }
  const ListMemory memory(this);
  handlers.push_back(handler);
}

void EventBase::Remove(const DelegateBase& handler) {
  if (!_handlers) return;
  for (size_t index = _handlers->size(); index-- > 0;) {
    if ((*_handlers)[index] != handler) continue;
    std::vector<DelegateBase>& handlers = Edit();
    handlers.erase(handlers.begin() + index);
    const ListMemory memory(this);
    return Shrink(_handlers);
  }
}

void EventBase::RemoveAll(ObjectRef owner) {
  std::erase_if(Edit(), [&](const DelegateBase& handler) { return handler.Owner() == owner; });
  const ListMemory memory(this);
  Shrink(_handlers);
}

void EventBase::Clear() { _handlers.reset(); }

int EventBase::Count() const {
  int count = 0;
  for (const DelegateBase& handler : Snapshot(*this)) count += handler ? 1 : 0;
  return count;
}

bool EventBase::Holds(const DelegateBase& handler) const {
  return _handlers && std::ranges::find(*_handlers, handler) != _handlers->end();
}

EventBase::Snapshot::Snapshot(const EventBase& event) : _handlers(event._handlers) {}
EventBase::Snapshot::~Snapshot() = default;

const DelegateBase* EventBase::Snapshot::begin() const {
  return _handlers ? _handlers->data() : nullptr;
}

const DelegateBase* EventBase::Snapshot::end() const {
  return _handlers ? _handlers->data() + _handlers->size() : nullptr;
}

}  // namespace engine
