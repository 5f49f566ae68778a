// A message: a four-character command code. The application's commands carry
// no data, so the kit's message is the code alone.
#pragma once

#include "platform/SupportDefs.h"

// The quit request that ends a window or the application's loop.
constexpr uint32 B_QUIT_REQUESTED = '_QRQ';

class BMessage {
public:
  explicit BMessage(uint32 command = 0) : what(command) {}
  virtual ~BMessage() = default;

  uint32 what;
};
