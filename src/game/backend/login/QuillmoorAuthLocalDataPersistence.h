#pragma once

#include <string>

namespace quillmoor {

/// The id and secret by which the backend knows this installation.
class IPlayFabAuthLocalDataPersistence {
 public:
  virtual ~IPlayFabAuthLocalDataPersistence() = default;
  virtual void EnsurePlayerIdAndSecretGenerated() = 0;
  /// Forgets what is stored. The values in memory stay until the next ensure.
  virtual void ClearPlayerId() = 0;
  virtual std::string GetPlayerId() const = 0;
  virtual std::string GetPlayerSecret() const = 0;
  virtual bool IsRegistered() const = 0;
  virtual void SetIsRegistered(bool isRegistered) = 0;
};

/// Keeps the id in the preferences and the secret in the protected key store.
class QuillmoorAuthLocalDataPersistence : public IPlayFabAuthLocalDataPersistence {
 public:
  static constexpr char PLAYER_ID_KEY[] = "QM_PLAYER_ID";
  static constexpr char PLAYER_SECRET_KEY[] = "QM_PLAYER_SECRET";
  static constexpr char PLAYER_REGISTERED[] = "QM_PLAYER_REGISTERED";

  void EnsurePlayerIdAndSecretGenerated() override;
  void ClearPlayerId() override;
  std::string GetPlayerId() const override { return _playerId; }
  std::string GetPlayerSecret() const override { return _playerSecret; }
  bool IsRegistered() const override;
  void SetIsRegistered(bool isRegistered) override;

 private:
  std::string _playerId;
  std::string _playerSecret;
};

}  // namespace quillmoor
