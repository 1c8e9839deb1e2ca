#include "game/ui/windows/window/WindowViewConfiguration.h"

#include "engine/reflect/Describe.h"
#include "game/ui/windows/manager/WindowManagerSettings.h"

namespace quillmoor {

ENGINE_DESCRIBE(WindowViewConfiguration) {}
ENGINE_DESCRIBE(WindowViewConfigurator) {}

Shared<WindowViewConfiguration> WindowViewConfiguration::With(ValueMap dictionary,
                                                              WindowContext context) {
  return WithList(ValueList(1, Value(std::move(dictionary))), context);
}

Shared<WindowViewConfiguration> WindowViewConfiguration::WithList(ValueList parameters,
                                                                  WindowContext context) {
  const auto configuration = MakeShared<WindowViewConfiguration>();
  configuration->Context = context;
  configuration->parameters = std::move(parameters);
  return configuration;
}

ValueMap WindowViewConfiguration::parameterDictionary() const { return At(0).As<ValueMap>(); }

Value WindowViewConfiguration::Get(std::string_view key) const {
  return parameterDictionary().GetOr(key);
}

Value WindowViewConfiguration::At(int index) const {
  return index >= 0 && index < std::ssize(parameters) ? parameters[index] : Value();
}

void WindowViewConfiguration::Set(std::string_view key, const Value& value) {
  if (parameters.empty()) parameters.emplace_back(ValueMap());
  if (auto dictionary = parameters[0].TryAs<ValueMap>()) {
    (*dictionary)[key] = value;
    parameters[0] = *dictionary;
  }
}

void WindowViewConfigurator::SetConfiguration(Shared<WindowViewConfiguration> configuration) {
  Configuration = configuration;
  try {
    DynamicConfigure(configuration);
  } catch (const std::exception& error) {
    Log::Error("Error in window configurator, please check the Configure() method in: {} ({}): {}",
               Name(), GetType().Name(), error.what());
  }
}

void WindowViewConfigurator::Terminate() {
  WindowManagerSettingsManager::StopWorkOf(*this, "");
  Configuration = nullptr;
}

}  // namespace quillmoor
