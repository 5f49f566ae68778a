// An object that receives messages. A handler that does not understand a
// message passes it on along the handler chain (a view to its parent, the top
// view to its window); the chain's last handler drops it.
#pragma once

#include <string>

#include "platform/Message.h"

class BHandler {
public:
  explicit BHandler(const char* name = nullptr);
  virtual ~BHandler();

  BHandler(const BHandler&) = delete;
  BHandler& operator=(const BHandler&) = delete;

  virtual void MessageReceived(BMessage* message);

  const char* Name() const { return fName.c_str(); }
  bool HasName() const { return fHasName; }

protected:
  // The next handler in the chain; the base MessageReceived passes to it.
  virtual BHandler* NextHandler() const { return nullptr; }

private:
  std::string fName;
  bool fHasName;
};
