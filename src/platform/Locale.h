// Text lookup: GetString turns an English key into the text to show, from the
// "tarvex" gettext catalogs. Without a catalog for the user's language, or
// without an entry for the key, it returns the key itself.
#pragma once

class BLocale {
public:
  const char* GetString(const char* key) const;
};

extern BLocale* be_locale;
