#include "engine/reflect/Describe.h"
#include "game/Game.h"
#include "game/save/file/Encrypter.h"

namespace quillmoor {

/// Runs the save's cipher over a sample text and back when it starts, for a developer to inspect.
class TestEncrypter : public Component {
  ENGINE_TYPE(TestEncrypter, Component)

 protected:
  void Start() override {
    Encrypt();
    Dencrypt();
  }

 private:
  void Encrypt() { encryptedText = Encrypter::EncryptRijndael(textToEncrypt, password); }
  void Dencrypt() { desencryptedText = Encrypter::DecryptRijndael(encryptedText, password); }

  std::string textToEncrypt;
  std::string encryptedText;
  std::string desencryptedText;
  std::string password;
};

ENGINE_DESCRIBE(TestEncrypter) {
  ENGINE_FIELDS(textToEncrypt, encryptedText, desencryptedText, password);
}

}  // namespace quillmoor
