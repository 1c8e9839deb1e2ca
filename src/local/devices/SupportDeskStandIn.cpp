/*
 * Plays a support desk with sheets, records what it receives in a JSON file and reports back by
 * sending messages to a named scene object. Install sets that name, so it has to come before a
 * conversation if the messages are to arrive. The help centre can lead on to a conversation, and a
 * sent conversation with tags leads on to a question that confirms or withdraws the request.
 */
#include "engine/scene/SceneObject.h"
#include "engine/system/Settings.h"
#include "local/devices/StandInSheet.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/support/SupportDesk.h"

namespace local {
namespace {

namespace files = platform::files;
using engine::Json;

/// What the desk has received, for a person or a test to read.
std::string RecordFile() {
  return files::Join(platform::Folders::Data(), "device/support-desk.json");
}

/// The support desk on a desktop: its help centre and its conversations are sheets over the
/// game, and its agent on the other side asks the player to confirm a request with 1 or 2.
class SupportDeskStandIn : public platform::SupportDesk {
 public:
  void Install(const std::string& apiKey, const std::string& domain, const std::string& appId,
               const Json& configuration) override {
    _receiver = configuration["unityGameObject"].StringOr();
    // The record notes only whether an API key was given, not the key itself.
    _record.Set("installed", Json::Object({{"domain", domain},
                                           {"appId", appId},
                                           {"receiver", _receiver},
                                           {"hasApiKey", !apiKey.empty()}}));
    Keep();
  }

  void ShowFAQs(const Json& configuration) override {
    Note("faqs", configuration);
    StandInSheet::Show("SupportDeskSheet",
                       {.title = "Help centre",
                        .body = "How do I get more lives?\nWhere are my stars?\nHow do I save "
                                "my village?",
                        .accept = "Contact us",
                        .refuse = "Close"},
                       [this, configuration](bool contact) {
                         // The same configuration is handed on, so its prefilled text and tags
                         // still apply. A conversation reached this way is noted under both "faqs"
                         // and "conversations".
                         if (contact) ShowConversation(configuration);
                       });
  }

  void ShowConversation(const Json& configuration) override {
    Note("conversations", configuration);
    // The text serves as the sheet's body and as the message sent. When it is empty the sheet
    // shows a hint instead, but the message stays empty.
    const std::string prefill = configuration["conversationPrefillText"].StringOr();
    StandInSheet::Show("SupportDeskSheet",
                       {.title = "Conversation",
                        .body = prefill.empty() ? "Write to us and an agent will answer." : prefill,
                        .accept = "Send",
                        .refuse = "Close"},
                       [this, prefill, configuration](bool sent) {
                         // Closing ends the session without starting a conversation, and so does a
                         // missing template, since Show then answers false.
                         if (!sent) return Tell("helpshiftSessionEnded", "");
                         Tell("newConversationStarted", prefill);
                         if (IsDeletionRequest(configuration)) AskToConfirm();
                       });
  }

  void RegisterDeviceToken(const std::string& token) override {
    _record.Set("deviceToken", token);
    Keep();
  }

  void HandlePushNotification(const Json& data) override { Note("pushes", data); }

 private:
  static bool IsDeletionRequest(const Json& configuration) {
    // The number of tags decides, not their text: one tag of whatever wording brings up the
    // question, an empty list does not.
    return configuration["hs-custom-metadata"]["hs-tags"].Size() > 0;
  }

  void AskToConfirm() {
    // "1" is sent only after the accept button; a refusal or a sheet that cannot be opened sends
    // "2", which keeps the account.
    StandInSheet::Show(
        "SupportDeskSheet",
        {.title = "Conversation",
         .body = "Reply 1 to delete your account for good, or 2 to keep it.",
         .accept = "1 · Delete it",
         .refuse = "2 · Keep it"},
        [this](bool confirmed) { Tell("userRepliedToConversation", confirmed ? "1" : "2"); });
  }

  /// As the real desk does, by the receiver's name and the callback's.
  void Tell(const std::string& method, const std::string& message) {
    // The receiver is looked up by name for each message, so the object present at that moment is
    // used. A missing object and one that does not take the message lead to the same warning.
    const auto receiver = engine::SceneObject::Find(_receiver);
    if (!receiver || !receiver->SendMessage(method, engine::Value(message)))
      engine::Log::Warning("[SupportDesk] Nobody named \"{}\" hears {}", _receiver, method);
  }

  // Requests collect under their kind in order of arrival: opening the help centre twice leaves
  // two entries in "faqs".
  void Note(const char* kind, const Json& request) {
    Json list = _record[kind];
    list.Push(request);
    _record.Set(kind, list);
    Keep();
  }

  void Keep() const { files::TryWrite(RecordFile(), _record.Dump(2)); }

  std::string _receiver;
  // Starts empty and is not read back from the file, so it holds the events of this run only.
  Json _record = Json::Object({});
};

[[maybe_unused]] const bool kRegistered = platform::SupportDesk::Register<SupportDeskStandIn>();

}  // namespace
}  // namespace local
