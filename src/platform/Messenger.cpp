#include "platform/Messenger.h"

#include "platform/Message.h"
#include "platform/Window.h"
#include "platform/internal/threads/WindowPort.h"

BMessenger::BMessenger(const BWindow* window) : fPort(window != nullptr ? window->_Port() : nullptr)
{
}

bool BMessenger::IsValid() const
{
  if (!fPort)
    return false;
  std::lock_guard lock(fPort->mutex);
  return !fPort->closed;
}

status_t BMessenger::SendMessage(const BMessage* message) const
{
  if (!fPort || message == nullptr)
    return B_BAD_VALUE;
  return fPort->Post({std::make_unique<BMessage>(*message), nullptr, false}) ? B_OK : B_ERROR;
}

status_t BMessenger::SendMessage(uint32 command) const
{
  BMessage message(command);
  return SendMessage(&message);
}
