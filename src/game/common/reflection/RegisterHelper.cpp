/*
 * Maps short names to the subclasses of one base and creates objects from them. AutoRegister or
 * Register must fill the map before Create is called, since Create throws on an empty registry as
 * well as on an unknown name. Registering and unregistering report trouble to the log and carry
 * on.
 */
#include "game/common/reflection/RegisterHelper.h"

#include "engine/text/Strings.h"
#include "game/common/reflection/ReflectionHelper.h"
#include "game/debug/logging/StudioLogger.h"

namespace quillmoor {

using studio::Logger;
using studio::LogLevel;

std::string TypeRegister::GetName(const Type& type) {
  const std::vector<std::string> parts = strings::Split(type.FullName(), '.');
  // "Core.Pools.Pool" becomes "Pools.Pool", while a bare "Pool" gives an empty name. Outer
  // namespaces are lost, so "A.Pools.Pool" and "B.Pools.Pool" compete for one name.
  return parts.size() < 2 ? "" : parts[parts.size() - 2] + "." + parts.back();
}

void TypeRegister::AutoRegister() {
  Logger::LogInfo(LogLevel::INFO,
                  "<color=yellow>[RegisterHelper] - AutoRegister</color>: Registering All types "
                  "for: <color=yellow>{0}</color>",
                  _base.Name());
  for (const Type* type : ReflectionHelper::GetAllDerivedTypes(_base)) {
    // Abstract classes are passed over here; Register itself makes no such check.
    if (type->CanCreate()) Register(*type);
  }
}

void TypeRegister::Register(const Type& type) {
  const std::string name = GetName(type);
  Logger::LogInfo(LogLevel::DEBUG,
                  "<color=yellow>[RegisterHelper] - Register</color>: Registering type: {0} as "
                  "<color=yellow>{1}</color>",
                  type.FullName(), name);
  // An empty name is skipped without an error. Registering the same class twice does log one, so a
  // second AutoRegister needs Clean first.
  if (name.empty() || _types.emplace(name, &type).second) return;
  Logger::LogError(
      "<color=red>[RegisterHelper] - Register</color>: Already have type: {0} as "
      "<color=red>{1}</color> ... Skiping!",
      type.FullName(), name);
}

void TypeRegister::UnRegister(const Type& type) {
  const std::string name = GetName(type);
  Logger::LogInfo(LogLevel::DEBUG,
                  "<color=yellow>[RegisterHelper] - UnRegister</color>: Unregistering type: {0} as "
                  "<color=yellow>{1}</color>",
                  type.FullName(), name);
  // A class outside any namespace always ends in one of these two errors, because Register never
  // stores an empty name.
  if (_types.empty()) {
    Logger::LogError("<color=red>[RegisterHelper] - UnRegister</color>: Can´t find type {0}",
                     type.FullName());
  } else if (_types.erase(name) == 0) {
    Logger::LogError(
        "<color=red>[RegisterHelper] - UnRegister</color>: Can´t find type {0} as "
        "<color=red>{1}</color>",
        type.FullName(), name);
  }
}

Shared<Object> TypeRegister::Create(const std::string& family, const GetRegisterName& func) const {
  if (_types.empty())
    throw std::logic_error("[RegisterHelper] - Instantiate: Invalid parent type " +
                           _base.FullName());
  // Without a function the family is ignored and the base's own name is looked up. AutoRegister
  // leaves the base out, so callers that rely on it usually need to pass a function.
  const std::string name = func ? func(family, _base) : GetName(_base);
  const Type* type = _types.GetOr(name);
  if (!type) throw std::logic_error("[RegisterHelper] - Instantiate: Invalid child type " + name);
  return type->Create();
}

}  // namespace quillmoor
