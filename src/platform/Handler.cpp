#include "platform/Handler.h"

BHandler::BHandler(const char* name) : fName(name != nullptr ? name : ""), fHasName(name != nullptr)
{
}

BHandler::~BHandler() = default;

void BHandler::MessageReceived(BMessage* message)
{
  if (BHandler* next = NextHandler())
    next->MessageReceived(message);
}
