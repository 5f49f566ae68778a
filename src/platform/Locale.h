// Text lookup: GetString turns an English key into the text to show, from the
// "tarvex" gettext catalogs. Without a catalog for the user's language, or
// without an entry for the key, it returns the key itself. GetTrigger does
// the same for the trigger letter of a menu label.
#pragma once

class BLocale {
public:
  const char* GetString(const char* key) const;

  // The trigger (one character) of the menu label whose key is label, in
  // the user's language: the catalog's entry of context label and key
  // trigger, the English one, or trigger itself without such an entry.
  const char* GetTrigger(const char* label, const char* trigger) const;
};

extern BLocale* be_locale;
