/*
 * Holds the one support desk of the process, made by the registered factory on first request and
 * again after Reset.
 */
#include "platform/support/SupportDesk.h"

namespace platform {
namespace {

// Built on the first call, so registration works during static initialisation too.
SupportDesk::Factory& TheFactory() {
  static SupportDesk::Factory factory;
  return factory;
}

std::shared_ptr<SupportDesk>& TheInstance() {
  static std::shared_ptr<SupportDesk> instance;
  return instance;
}

}  // namespace

std::shared_ptr<SupportDesk> SupportDesk::Instance() {
  if (!TheInstance() && TheFactory()) TheInstance() = TheFactory()();
  return TheInstance();
}

bool SupportDesk::Register(Factory factory) {
  TheFactory() = std::move(factory);
  return true;
}

void SupportDesk::Reset() { TheInstance().reset(); }

}  // namespace platform
