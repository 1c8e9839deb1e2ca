/*
 * Fills described fields from JSON, writes them back and copies them between instances, as far as
 * this needs no knowledge of a field's C++ type. ReadFields finds the field for each JSON member
 * and lets its codec read it, which may lead back here for nested values; the context's path grows
 * and shrinks along the way, so that a report can name the place. References are looked up from
 * the context's anchor or in a template, shared objects by asset name or built in place. A
 * CloneContext must know its pairs of original and copy before fields are copied, since a
 * reference without a pair keeps pointing at the original.
 */
#include "engine/reflect/Codec.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ContentAssets.h"
#include "engine/core/CastMemo.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// The plain value that a `Value` holds, as JSON.
template <class... Plain>
std::optional<Json> PlainJson(const std::any& any) {
  // Types are compared exactly, so a held short or const char* matches none and the result stays
  // empty, which is not the same as a JSON null.
  std::optional<Json> json;
  ((any.type() == typeid(Plain) ? void(json = Json(std::any_cast<Plain>(any))) : void()), ...);
  return json;
}

/// The nearest object of that name: the anchor's descendants, the anchor, then outwards.
Ref<Transform> FindNearest(Ref<Transform> anchor, std::string_view path) {
  const size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  Ref<Transform> found;
  if (name == ".") found = anchor;
  if (name == "..") found = anchor->Parent();
  // Each step outwards searches the whole subtree of the next parent, so a sibling is found one
  // level up, after everything below the anchor. A "." or ".." that has been resolved skips the
  // search.
  for (Ref<Transform> at = anchor; !found && at; at = at->Parent()) {
    found = at->FindDeep(name);
    if (!found && at->Name() == name) found = at;
  }
  if (!found || slash == path.npos) return found;
  const std::string_view rest = path.substr(slash + 1);
  // Each leading ".." climbs one level: "../../Icon" goes to the parent with "../Icon" left, then
  // to the grandparent with "Icon" left.
  if (rest.starts_with("..")) return FindNearest(found, rest);
  const Ref<Transform> exact = found->Find(rest);
  return exact ? exact : found->FindDeep(rest);
}

// The whole path is tried as an asset name first, so a name that contains a slash wins over a
// split at the first slash.
Ref<Transform> FindInTemplate(std::string_view path) {
  if (const auto root = Assets::Find<SceneObject>(path)) return root->transform;
  const size_t slash = path.find('/');
  const auto root = slash == path.npos ? nullptr : Assets::Find<SceneObject>(path.substr(0, slash));
  return root ? FindNearest(root->transform, path.substr(slash + 1)) : nullptr;
}

}  // namespace

ReadContext::ReadContext() = default;
// An empty source makes IsContent false, and the context then throws like one for outside data.
ReadContext::ReadContext(std::string source, Ref<SceneObject> anchor)
    : _source(std::move(source)), _anchor(anchor) {}
ReadContext::~ReadContext() = default;

// Returns only for content, so a caller must go on with a fallback of its own, as ReadReference
// does by returning null.
void ReadContext::Report(std::string_view message) const {
  const std::string field = fmt::format("{}", fmt::join(_path, "."));
  if (!IsContent()) throw JsonError(fmt::format("{}: {}", field, message));
  Log::Error("{}: {}{}: {}", _source, _anchor ? _anchor->Path() + " " : "", field, message);
}

void ReadContext::ReadFields(void* instance, const Type& type, const Json& json) {
  const size_t depth = _path.size();
  for (const auto& [name, member] : json.Members()) {
    _path.resize(depth);
    // Only the outermost call adds the class name, so a nested fault reads like
    // "Enemy.stats.speed".
    if (depth == 0) _path.push_back(type.Name());
    _path.push_back(name);
    const Field* field = type.FindField(name);
    if (!field) {
      if (IsContent() && name != "type") Report(fmt::format("{} has no such field", type.Name()));
      continue;
    }
    // Outside data stops at the first wrong value; the members read before it keep their new
    // values.
    if (!IsContent()) {
      field->Read(instance, member, *this);
      continue;
    }
    const size_t fieldDepth = _path.size();
    try {
      field->Read(instance, member, *this);
    } catch (const std::exception& error) {
      // Reading may have stopped deeper down, so the path is cut back to this field before the
      // fault is reported. The remaining members are still read.
      _path.resize(fieldDepth);
      Report(error.what());
    }
  }
  _path.resize(depth);
}

void CloneContext::Add(const Object& original, Object& copy) {
  // Adding the same original again keeps the first copy.
  _copies.emplace(original.InstanceId(), &copy);
}

Object* CloneContext::CopyOf(const ObjectRef& original) const {
  const auto found = _copies.find(original.InstanceId());
  return found == _copies.end() ? nullptr : found->second;
}

// Both addresses may be the same instance: CodecFor assigns a described struct whole, then passes
// it here twice to remap its references in place.
void CloneContext::CopyFields(const void* from, void* to, const Type& type) {
  for (const Field* field : type.Fields()) {
    if (!field->IsAlias()) field->Copy(from, to, *this);
  }
}

void ReferenceVisitor::VisitFields(const void* instance, const Type& type) {
  for (const Field* field : type.ReferringFields()) field->VisitReferences(instance, *this);
}

void Codec::VisitReferences(const void*, ReferenceVisitor&) const {}
// The cautious answer: a codec that does not override this is visited needlessly rather than
// passed by.
bool Codec::MayRefer() const { return true; }

void Codec::Read(void*, const Json&, ReadContext&) const {
  throw JsonError("a value of this type cannot be written as JSON");
}

Json Codec::Write(const void*) const { return {}; }
int Codec::FloatCount() const { return 0; }
void Codec::GetFloats(const void*, float*) const {}
void Codec::SetFloats(void*, const float*) const {}

void Codec::Assign(void* value, const Value& boxed) const {
  if (boxed.IsEmpty() || Unbox(value, boxed)) return;
  // An int 3 meant for a float field fails the exact Unbox, becomes the JSON number 3 and is then
  // read as 3.0. The context has no source and no anchor, so faults throw and only references that
  // start with "@" can be found.
  const auto json =
      PlainJson<Json, bool, int, long, long long, float, double, std::string>(boxed.HeldAny());
  if (!json) throw JsonError("the value is of another type");
  ReadContext context;
  Read(value, *json, context);
}

namespace detail {

long long ReadEnum(const EnumInfo& info, const Json& json) {
  // A list combines flags: members worth 1 and 4 give 5, and an empty list gives 0.
  if (json.IsArray()) {
    long long flags = 0;
    for (const Json& flag : json.Items()) flags |= ReadEnum(info, flag);
    return flags;
  }
  if (!json.IsString()) return json.AsInt64();
  if (const auto value = info.ValueOf(json.AsString())) return *value;
  if (const auto value = info.ValueOf(json.AsString(), true)) return *value;
  // Names come first, so text is taken as a number only when no member matches it: "3" then gives
  // 3.
  if (const auto number = Json::TryParse(json.AsString())) return number->AsInt64();
  throw JsonError(fmt::format("\"{}\" is not a member of the enumeration", json.AsString()));
}

Object* ReadReference(const Json& json, ReadContext& context, Caster cast) {
  if (json.IsNull()) return nullptr;
  std::string_view path = json.AsString();
  // "Panel:Image" picks the object's first component of that class, for a field of a base class.
  std::string_view className;
  // The last colon splits, so "UI:Panel:Image" seeks an Image on "UI:Panel". With nothing after
  // the colon, no class is asked for.
  if (const size_t colon = path.rfind(':'); colon != std::string_view::npos) {
    className = path.substr(colon + 1);
    path = path.substr(0, colon);
  }
  const Type* wanted = className.empty() ? nullptr : Type::Find(className);
  if (!className.empty() && !wanted) {
    context.Report(fmt::format("no class \"{}\"", className));
    return nullptr;
  }
  Ref<Transform> found;
  if (path.starts_with('@')) {
    found = FindInTemplate(path.substr(1));
  } else if (context.Anchor()) {
    found = FindNearest(context.Anchor()->transform, path);
  }
  if (!found) {
    context.Report(fmt::format("no object \"{}\"", path));
    return nullptr;
  }
  // A field that can hold the scene object itself gets it, unless a class was named, which only
  // components can satisfy.
  if (!wanted && cast(found->sceneObject.Get())) return found->sceneObject.Get();
  for (const auto& component : found->sceneObject->Components()) {
    if (wanted && !component->GetType().IsA(*wanted)) continue;
    if (cast(component.get())) return component.get();
  }
  context.Report(fmt::format("\"{}\" has no component of the field's class", path));
  return nullptr;
}

Shared<Object> ReadShared(const Json& json, ReadContext& context, const Type* type, Caster cast) {
  if (json.IsString()) {
    const Shared<Object> asset = FindAssetForContent(json.AsString(), cast);
    if (!asset) context.Report(fmt::format("no fitting asset \"{}\"", json.AsString()));
    return asset;
  }
  // "type" names a subclass, unless it is a field of the class and names none.
  if (const Json& name = json["type"]; name.IsString()) {
    const Type* named = Type::Find(name.AsString());
    const bool isSubclass = named && (!type || named->IsA(*type));
    // A fitting subclass replaces the declared class. Otherwise the declared class stays only if
    // it has a "type" field of its own, whose text is then plain data; if not, the type is cleared
    // and the fault reported below.
    if (isSubclass || !type || !type->FindField("type")) type = isSubclass ? named : nullptr;
  }
  const Shared<Object> object = type && type->CanCreate() ? type->Create() : nullptr;
  if (!object || !cast(object.get())) {
    context.Report(fmt::format("no fitting class \"{}\"", json["type"].ToString()));
    return nullptr;
  }
  context.Read(json, *object);
  return object;
}

Json WriteShared(const Object* object, const Type* declared) {
  if (!object) return {};
  const auto* asset = dynamic_cast<const Asset*>(object);
  // A named asset is written as its name alone, which ReadShared looks up again; an unnamed one is
  // written out in full.
  if (asset && !asset->name.empty()) return asset->name;
  Json json = WriteFields(object, object->GetType());
  if (&object->GetType() != declared) json.Set("type", object->GetType().FullName());
  return json;
}

// Null tells the caller to keep sharing the original, as happens with assets and with classes that
// cannot be created. The copy is not added to the context, so two fields that share one object end
// up with a copy each.
Shared<Object> CopyShared(const Object* object, CloneContext& context) {
  if (!object || !object->GetType().CanCreate()) return nullptr;
  // A template's copy meets the same few classes again and again.
  if (CastMemo::Cast(&CastTo<Asset>, const_cast<Object*>(object))) return nullptr;
  const Shared<Object> copy = object->GetType().Create();
  context.CopyFields(object, copy.get(), object->GetType());
  copy->OnFieldsChanged();
  return copy;
}

Json WriteFields(const void* instance, const Type& type) {
  Json json = Json::Object();
  for (const Field* field : type.Fields()) {
    if (!field->IsAlias()) json.Set(field->Name(), field->Write(instance));
  }
  return json;
}

void ReadKey(const Codec& codec, void* key, const std::string& text, ReadContext& context) {
  // Member names are always text, so keys that are numbers or enumerations are parsed first: "3"
  // becomes 3, while "Red" does not parse and is read as a name. A string key has no float count
  // and stays text, even "42".
  const auto number = codec.FloatCount() == 1 ? Json::TryParse(text) : std::nullopt;
  codec.Read(key, number.value_or(text), context);
}

}  // namespace detail
}  // namespace engine
