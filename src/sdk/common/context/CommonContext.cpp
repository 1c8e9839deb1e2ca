#include "sdk/common/context/CommonContext.h"

#include "engine/text/Strings.h"
#include "sdk/common/device/PlatformIdentifiers.h"
#include "sdk/common/extensions/StringCase.h"
#include "sdk/common/settings/CommonSettings.h"

namespace sdk {

template class DictionaryAccumulator<std::string, Json>;

namespace {

using Key = CommonContextKey;

ContextAccumulator::Errors FindMissingKeys(const Context& context) {
  ContextAccumulator::Errors errors;
  for (const Key key : engine::EnumValues<Key>()) {
    if (!Required(key) || !context.Wrapped().GetOr(Externalize(key)).IsNull()) continue;
    errors.push_back({.Key = Externalize(key),
                      .Error = "Missing required context key",
                      .LogLevel = LogLevel::Error});
  }
  return errors;
}

std::string StoreOf(AnalyticsMarket market) {
  if (market == AnalyticsMarket::Apple) return "ios";
  if (market == AnalyticsMarket::Google) return "android";
  return engine::strings::ToLower(engine::EnumName(market));
}

Json NullIfEmpty(const std::string& text) { return text.empty() ? Json() : Json(text); }

}  // namespace

std::string Externalize(Key key) { return Uncapitalize(engine::EnumName(key)); }

bool Required(Key key) {
  return key != Key::SocialId && key != Key::AnalyticsGameName && key != Key::AnalyticsMarket &&
         key != Key::PlayerId;
}

CommonContext::CommonContext(const CommonSettings& settings,
                             const IPlatformIdentifiersFactory& identifiers, ExecutorPtr executor)
    : _executor(executor),
      _context(executor, std::make_shared<DictionaryAccumulatorValidationLogger<std::string, Json>>(
                             "CommonContext")) {
  AddProvider(Key::Locale, settings.ApplicationLocale().name);
  AddProvider(Key::Timezone, static_cast<int>(settings.TimezoneOffset.TotalSeconds()));
  AddProvider(Key::AppVersion, settings.ApplicationVersion);
  AddProvider(Key::Platform, NullIfEmpty(settings.DeviceFamily));
  AddProvider(Key::DeviceModel, NullIfEmpty(settings.DeviceModel));
  AddProvider(Key::OsVersion, NullIfEmpty(settings.OsVersion));
  AddProvider(Key::AnalyticsGameName, NullIfEmpty(settings.AnalyticsGameName));
  if (const auto market = settings.AnalyticsMarket()) {
    AddProvider(Key::AnalyticsMarket, engine::EnumName(*market));
    AddProvider(Key::Store, StoreOf(*market));
  }
  (*_staticContext)[Externalize(Key::DeviceId)] = ToJsonTree(identifiers.DeviceId().Id);
  if (!settings.FacebookId.empty()) AddSocialIdProvider("fb" + settings.FacebookId);

  _context.AddDictionaryValidator(FindMissingKeys);
  _context.AddProvider([entries = _staticContext] { return *entries; });
}

void CommonContext::AddProvider(const std::string& key, Json value) {
  _staticContextFuncs.erase(key);
  if (value.IsNull()) {
    _staticContext->erase(key);
  } else {
    (*_staticContext)[key] = std::move(value);
  }
}

void CommonContext::AddFunctionProvider(const std::string& key, std::function<Json()> value) {
  AddProvider(key, Json());
  if (value) _staticContextFuncs[key] = std::move(value);
}

void CommonContext::AddProvider(const ContextAccumulator::PlainProvider& provider) {
  _nonStaticProviders = true;
  _context.AddProvider(provider);
}

void CommonContext::AddProvider(const ContextAccumulator::FutureProvider& provider) {
  _nonStaticProviders = true;
  _context.AddProvider(provider);
}

IFuture<Context> CommonContext::GetContextFuture() {
  for (const auto& [key, function] : _staticContextFuncs) (*_staticContext)[key] = function();
  if (_nonStaticProviders) return _context.AccumulateFuture();
  return CompletedFuture(*_executor, Context(_staticContext));
}

}  // namespace sdk
