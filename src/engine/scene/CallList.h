#pragma once

#include "engine/json/Json.h"
#include "engine/scene/SceneNode.h"

namespace engine {

class CloneContext;
class ReferenceVisitor;

/// Calls that content binds by name, such as a button's. Code adds handlers as to any event; they
/// run after the bound calls. A call in content is one of
///   "OnPlay"                          on this object, or the nearest parent that has the method
///   "Panel.Show"                      on the object that the reference "Panel" finds
///   {"call": "Panel.SetActive", "arg": false}
/// and the field holds one call or a list of them.
class CallListBase {
 public:
  int BoundCount() const { return static_cast<int>(_calls.size()); }
  void ClearBound() { _calls.clear(); }

  void ReadFrom(const Json& json, ReadContext& context);
  void Remap(CloneContext& context);
  void VisitReferences(ReferenceVisitor& visitor) const;

 protected:
  /// A call without an "arg" of its own is given `argument`.
  void CallBound(const Value& argument) const;

 private:
  struct Call {
    Ref<SceneObject> target;
    std::string method;
    Value argument;
    bool searchesParents = false;
  };
  std::vector<Call> _calls;
};

template <class... Args>
class CallList : public CallListBase, public Event<Args...> {
 public:
  void Raise(Args... args) const {
    const Event<Args...> handlers = *this;  // A bound call may destroy the list's owner.
    if constexpr (sizeof...(Args) == 1) {
      CallBound(Value(args...));
    } else {
      CallBound({});
    }
    handlers.Raise(args...);
  }
  void operator()(Args... args) const { Raise(args...); }

  /// Copies keep the bound calls only.
  void Remap(CloneContext& context) {
    CallListBase::Remap(context);
    this->Clear();
  }
};

}  // namespace engine
