// A message: a four-character command code, and named values that travel
// with it (one value of a type per name, as the program needs). Who sends a
// message and where it goes is the business of windows and messengers.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/Messenger.h"
#include "platform/SupportDefs.h"

// The quit request that ends a window or the application's loop.
constexpr uint32 B_QUIT_REQUESTED = '_QRQ';

class BMessage {
public:
  explicit BMessage(uint32 command = 0) : what(command) {}
  virtual ~BMessage() = default;
  BMessage(const BMessage&) = default;
  BMessage& operator=(const BMessage&) = default;

  // Adding a name that is already there replaces its value (B_OK).
  status_t AddDouble(const char* name, double value);
  status_t AddInt32(const char* name, int32 value);
  status_t AddBool(const char* name, bool value);
  status_t AddString(const char* name, const char* value);
  // The whole of value, NUL bytes included.
  status_t AddString(const char* name, const std::string& value);
  // The address to answer to, as a reply names its sender.
  status_t AddMessenger(const char* name, const BMessenger& value);

  // B_NAME_NOT_FOUND without such a name, B_BAD_TYPE if its value has
  // another type; value is left as it was then.
  status_t FindDouble(const char* name, double* value) const;
  status_t FindInt32(const char* name, int32* value) const;
  status_t FindBool(const char* name, bool* value) const;
  status_t FindString(const char* name, std::string* value) const;
  status_t FindMessenger(const char* name, BMessenger* value) const;

  uint32 what;

private:
  using Value = std::variant<double, int32, bool, std::string, BMessenger>;
  template <typename T>
  status_t _Find(const char* name, T* value) const;

  std::map<std::string, Value, std::less<>> fValues;
};
