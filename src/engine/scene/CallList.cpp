/*
 * Reads calls written as text in content and invokes them by method name through reflection.
 * ReadFrom splits each text into a target and a method; CallBound looks up the receivers anew at
 * each raise, so it follows changes in components and parents.
 */
#include "engine/scene/CallList.h"

#include "engine/core/Log.h"
#include "engine/reflect/Codec.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// The object's components that have the method, or the object itself when it has it.
std::vector<Ref<SceneNode>> Receivers(Ref<SceneObject> object, std::string_view method) {
  std::vector<Ref<SceneNode>> receivers;
  for (const auto& component : object->Components()) {
    if (component->GetType().FindMethod(method)) receivers.push_back(component);
  }
  if (receivers.empty() && object->GetType().FindMethod(method)) receivers.push_back(object);
  return receivers;
}

std::vector<Ref<SceneNode>> NearestReceivers(Ref<SceneObject> object, std::string_view method) {
  auto receivers = Receivers(object, method);
  const Ref<Transform> parent = object->transform->Parent();
  return receivers.empty() && parent ? NearestReceivers(parent->sceneObject, method) : receivers;
}

}  // namespace

void CallListBase::ReadFrom(const Json& json, ReadContext& context) {
  _calls.clear();
  for (const Json& item : json.IsArray() || json.IsNull() ? json.Items() : Json::ItemList{json}) {
    std::string text = (item.IsObject() ? item["call"] : item).AsString();
    // The mark only turns off the check for a receiver; the call is kept, and does nothing when
    // raised where no receiver is found.
    const bool isForHeirs = text.starts_with('?');
    if (isForHeirs) text.erase(0, 1);
    const size_t dot = text.rfind('.');
    // The last dot splits the text, so "Panel.Show" gives "Panel" and "Show". Without a dot, npos
    // + 1 wraps to 0: the whole text is the method, and the search starts at the anchor.
    Call call{context.Anchor(), text.substr(dot + 1), {}, dot == text.npos};
    if (dot != text.npos) context.Read(dot == 0 ? "." : text.substr(0, dot), call.target);
    if (item.Contains("arg")) context.Read(item["arg"], call.argument);
    if (!call.target) continue;

    const auto find = call.searchesParents ? NearestReceivers : Receivers;
    if (!isForHeirs && find(call.target, call.method).empty()) {
      context.Report(fmt::format("nothing has the method of the call \"{}\"", text));
    }
    _calls.push_back(std::move(call));
  }
}

void CallListBase::Remap(CloneContext& context) {
  for (Call& call : _calls) CodecOf<Ref<SceneObject>>().Copy(&call.target, &call.target, context);
}

void CallListBase::VisitReferences(ReferenceVisitor& visitor) const {
  for (const Call& call : _calls) {
    visitor.See(call.target);
    visitor.See(call.argument.HeldObject());
  }
}

void CallListBase::CallBound(const Value& argument) const {
  // Works on a copy, because a called method may change or destroy this list.
  for (const Call& call : std::vector(_calls)) {
    if (!call.target) continue;
    const Value& passed = call.argument ? call.argument : argument;
    const auto find = call.searchesParents ? NearestReceivers : Receivers;
    for (const Ref<SceneNode>& receiver : find(call.target, call.method)) {
      // An earlier receiver may have destroyed this one, so it is tested again. The method exists,
      // as the search returns only nodes that have it.
      if (receiver) receiver->GetType().FindMethod(call.method)->Invoke(*receiver, {&passed, 1});
    }
  }
}

}  // namespace engine
