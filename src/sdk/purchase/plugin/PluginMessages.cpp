/*
 * Ties the plug-in messages' members to their JSON names, with each derived message adding its own
 * to the shared Message and Data.
 */
#include "sdk/purchase/plugin/PluginMessages.h"

namespace sdk::plugin {

void PluginMessage::DescribeJson(JsonTable& table) {
  table.Member("Message", Message).Member("Data", Data);
}

void PluginEvent::DescribeJson(JsonTable& table) {
  PluginMessage::DescribeJson(table);
  table.Member("Event", Event);
}

void PluginCallback::DescribeJson(JsonTable& table) {
  PluginMessage::DescribeJson(table);
  table.Member("CallbackId", CallbackId);
}

void PluginLog::DescribeJson(JsonTable& table) {
  PluginMessage::DescribeJson(table);
  // A log without a severity stays VERBOSE and is therefore handled as the lowest level.
  table.Member("Severity", Severity)
      .Member("Exception", Exception)
      .Member("StackTrace", StackTrace);
}

}  // namespace sdk::plugin
