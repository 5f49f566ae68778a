#include "platform/String.h"

#include <charconv>
#include <cstdint>

BString& BString::operator<<(const char* text)
{
  if (text != nullptr)
    fText += text;
  return *this;
}

// to_chars writes the float's exact value correctly rounded, the same digits
// as printf("%.2f"), and never consults the locale.
BString& BString::operator<<(float value)
{
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                    std::chars_format::fixed, 2);
  if (error == std::errc())
    fText.append(buffer, end);
  return *this;
}
