// Marks an English text as a key of the text lookup without looking it up.
// The model has no platform to translate with; it hands the keys to the shell,
// which passes them to be_locale. xgettext finds them via --keyword=TextKey.
#pragma once

constexpr const char* TextKey(const char* key)
{
  return key;
}
