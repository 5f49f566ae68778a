#include "platform/Message.h"

status_t BMessage::AddDouble(const char* name, double value)
{
  fValues[name] = value;
  return B_OK;
}

status_t BMessage::AddInt32(const char* name, int32 value)
{
  fValues[name] = value;
  return B_OK;
}

status_t BMessage::AddBool(const char* name, bool value)
{
  fValues[name] = value;
  return B_OK;
}

status_t BMessage::AddString(const char* name, const char* value)
{
  fValues[name] = std::string(value != nullptr ? value : "");
  return B_OK;
}

status_t BMessage::AddString(const char* name, const std::string& value)
{
  fValues[name] = value;
  return B_OK;
}

status_t BMessage::AddMessenger(const char* name, const BMessenger& value)
{
  fValues[name] = value;
  return B_OK;
}

template <typename T>
status_t BMessage::_Find(const char* name, T* value) const
{
  const auto found = fValues.find(std::string_view(name));
  if (found == fValues.end())
    return B_NAME_NOT_FOUND;
  const T* held = std::get_if<T>(&found->second);
  if (held == nullptr)
    return B_BAD_TYPE;
  *value = *held;
  return B_OK;
}

status_t BMessage::FindDouble(const char* name, double* value) const
{
  return _Find(name, value);
}

status_t BMessage::FindInt32(const char* name, int32* value) const
{
  return _Find(name, value);
}

status_t BMessage::FindBool(const char* name, bool* value) const
{
  return _Find(name, value);
}

status_t BMessage::FindString(const char* name, std::string* value) const
{
  return _Find(name, value);
}

status_t BMessage::FindMessenger(const char* name, BMessenger* value) const
{
  return _Find(name, value);
}
