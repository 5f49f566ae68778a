// A growable text. A float is appended with exactly two decimals and always a
// '.', whatever the process locale: 1.5f appends "1.50".
#pragma once

#include <string>

class BString {
public:
  BString() = default;
  explicit BString(const char* text) : fText(text != nullptr ? text : "") {}

  BString& operator<<(const char* text);
  BString& operator<<(float value);

  const char* String() const { return fText.c_str(); }
  int32_t Length() const { return static_cast<int32_t>(fText.size()); }

private:
  std::string fText;
};
