#pragma once

#include "sdk/common/collections/ReadOnlyDictionary.h"
#include "sdk/common/executor/ExecutorExtensions.h"
#include "sdk/common/logging/LoggerManager.h"

namespace sdk {

/// What a validator found wrong.
template <class KeyT, class ValueT>
struct DictionaryAccumulatorError {
  std::optional<KeyT> Key;
  std::optional<ValueT> Value;
  std::optional<std::string> Error;
  std::optional<sdk::LogLevel> LogLevel;
};

template <class Key, class Value>
class IDictionaryAccumulatorValidationHandler {
 public:
  virtual ~IDictionaryAccumulatorValidationHandler() = default;
  virtual void Process(const std::vector<DictionaryAccumulatorError<Key, Value>>& errors) = 0;
};

/// Writes validation errors to a logger.
template <class Key, class Value>
class DictionaryAccumulatorValidationLogger final
    : public IDictionaryAccumulatorValidationHandler<Key, Value> {
 public:
  explicit DictionaryAccumulatorValidationLogger(
      const std::string& prefix = {}, LogLevel defaultLogLevel = LogLevel::Error,
      const Logger& logger = LoggerManager::GetLogger(
          "Orvane.CommonSdk.Collections.DictionaryAccumulatorValidationLogger"))
      : _prefix(prefix.empty() ? "" : prefix + ":"),
        _defaultLogLevel(defaultLogLevel),
        _logger(logger) {}

  void Process(const std::vector<DictionaryAccumulatorError<Key, Value>>& errors) override {
    for (const auto& error : errors) {
      if (!error.Error) continue;
      std::string subject;
      if (error.Key) subject = fmt::format(" for key '{}'", *error.Key);
      if (error.Value)
        subject += fmt::format("{} value '{}'", error.Key ? "," : " for", *error.Value);
      _logger.Log(error.LogLevel.value_or(_defaultLogLevel), {},
                  fmt::format("{}Validation error{}: {}", _prefix, subject, *error.Error));
    }
  }

 private:
  std::string _prefix;
  LogLevel _defaultLogLevel;
  const Logger& _logger;
};

/// A function that gives a `Result`. Copies of one provider are equal, so keep one to remove it.
template <class Result>
class Provider {
 public:
  template <class F>
    requires std::is_invocable_r_v<Result, F>
  Provider(F function)
      : _function(std::make_shared<std::function<Result()>>(std::move(function))) {}

  Result operator()() const { return (*_function)(); }
  bool operator==(const Provider&) const = default;

 private:
  std::shared_ptr<std::function<Result()>> _function;
};

template <class Key, class Value>
using DictionaryAccumulatorProvider = Provider<engine::OrderedMap<Key, Value>>;
template <class Key, class Value>
using DictionaryAccumulatorFutureProvider = Provider<IFuture<ReadOnlyDictionary<Key, Value>>>;

/// Gathers the pairs of any number of providers into one validated dictionary. Of two providers
/// with the same key, the one that answers later wins.
template <class Key, class Value>
class DictionaryAccumulator {
 public:
  using Map = engine::OrderedMap<Key, Value>;
  using Result = ReadOnlyDictionary<Key, Value>;
  using Errors = std::vector<DictionaryAccumulatorError<Key, Value>>;
  using Handler = IDictionaryAccumulatorValidationHandler<Key, Value>;
  using PlainProvider = DictionaryAccumulatorProvider<Key, Value>;
  using FutureProvider = DictionaryAccumulatorFutureProvider<Key, Value>;
  using PairProvider = Provider<std::optional<std::pair<Key, Value>>>;
  /// Answers the error text, or nothing for a valid pair.
  using KeyValidator = std::function<std::optional<std::string>(const Key&, const Value&)>;
  using DictionaryValidator = std::function<Errors(const Result&)>;

  explicit DictionaryAccumulator(ExecutorPtr executor,
                                 std::shared_ptr<Handler> errorHandler = nullptr)
      : _executor(std::move(executor)) {
    _validation->errorHandler = std::move(errorHandler);
  }

  void AddProvider(const FutureProvider& provider) { AddOnce(_providers, provider); }
  void AddProvider(const PlainProvider& provider) { AddOnce(_legacyProviders, provider); }
  /// Such a provider cannot be removed.
  void AddProvider(const PairProvider& provider) {
    _legacyProviders.emplace_back([provider] {
      const auto pair = provider();
      return pair ? Map{*pair} : Map();
    });
  }
  void RemoveProvider(const FutureProvider& provider) { std::erase(_providers, provider); }
  void RemoveProvider(const PlainProvider& provider) { std::erase(_legacyProviders, provider); }

  /// An empty function removes the key's validator.
  void AddKeyValidator(const Key& key, KeyValidator validator) {
    _validation->keyValidators[key] = std::move(validator);
  }
  void AddDictionaryValidator(DictionaryValidator validator) {
    _validation->dictionaryValidators.push_back(std::move(validator));
  }
  /// Those of the last completed merge.
  const Errors& ValidationErrors() const { return _validation->errors; }

  /// A provider that throws is left out; one whose future fails fails the whole.
  IFuture<Result> AccumulateFuture(bool recompute = true) {
    if (!recompute && _lastDictionary) return _lastDictionary;
    FutureCollector<Result> collector(*_executor);
    for (const FutureProvider& provider : std::vector(_providers)) {
      LogFailure("Problem executing provider: ", [&] {
        if (const IFuture<Result> future = provider()) collector.Add(future);
      });
    }
    for (const PlainProvider& provider : std::vector(_legacyProviders)) {
      LogFailure("Problem executing provider: ",
                 [&] { collector.Add(CompletedFuture<Result>(*_executor, provider())); });
    }
    return _lastDictionary = collector.Build().Then(
               [validation = _validation](const FutureCollectorValue<Result>& all) {
                 return validation->InternalAccumulate(all.completed);
               });
  }

  /// Blocks for up to 30 seconds.
  Result Accumulate(bool recompute = true) { return AccumulateFuture(recompute).Get(30'000); }

 private:
  /// Shared with the merges under way, which may outlive the accumulator.
  struct Validation {
    Result InternalAccumulate(const std::vector<Result>& dictionaries) {
      errors.clear();
      Map merged;
      for (const Result& dictionary : dictionaries) {
        for (const auto& [key, value] : dictionary) {
          if (merged.contains(key))
            Log().Error(
                fmt::format("Multiple DictionaryAccumulatorProviders returned key `{}`!", key));
          ValidatePair(key, value);
          merged[key] = value;
        }
      }
      const Result result(std::move(merged));
      for (const DictionaryValidator& validator : dictionaryValidators) {
        LogFailure("Validation failed: ",
                   [&] { std::ranges::copy(validator(result), std::back_inserter(errors)); });
      }
      if (errorHandler) errorHandler->Process(errors);
      return result;
    }

    void ValidatePair(const Key& key, const Value& value) {
      const KeyValidator validator = keyValidators.GetOr(key);
      if (!validator) return;
      LogFailure(fmt::format("Validation failed for key '{}', value '{}': ", key, value), [&] {
        if (const auto text = validator(key, value)) errors.push_back({key, value, text});
      });
    }

    engine::OrderedMap<Key, KeyValidator> keyValidators;
    std::vector<DictionaryValidator> dictionaryValidators;
    std::shared_ptr<Handler> errorHandler;
    Errors errors;
  };

  static const Logger& Log() {
    return LoggerManager::GetLogger("Orvane.CommonSdk.Collections.DictionaryAccumulator");
  }

  static void LogFailure(const std::string& prefix, const Action& action) {
    try {
      action();
    } catch (const std::exception& error) {
      Log().Error(Error::Current(), prefix + error.what());
    }
  }

  template <class P>
  static void AddOnce(std::vector<P>& providers, const P& provider) {
    if (std::ranges::find(providers, provider) == providers.end()) providers.push_back(provider);
  }

  ExecutorPtr _executor;
  std::vector<FutureProvider> _providers;
  std::vector<PlainProvider> _legacyProviders;
  std::shared_ptr<Validation> _validation = std::make_shared<Validation>();
  IFuture<Result> _lastDictionary;
};

}  // namespace sdk
