// What the window ought to show for a looked-up key in one language, read
// from that language's catalog source po/<lang>.po at test time. Compiling
// and binding the catalogs is left to the build and to the kit under test.
#pragma once

#include <map>
#include <string>
#include <vector>

class CatalogTexts {
public:
  // Reads <poDir>/<language>.po; a language without one has no catalog.
  static CatalogTexts ForLanguage(const std::string& poDir, const std::string& language);

  bool HasCatalog() const { return fHasCatalog; }
  const std::vector<std::string>& Errors() const { return fErrors; }

  // The catalog's translation of key, or the key itself where the language
  // has no catalog or the entry is empty or fuzzy (msgfmt leaves both out).
  std::string Shown(const std::string& key) const;
  // The catalog's trigger of the menu label whose key is label (its entry
  // of that context), or englishTrigger where it has none.
  std::string ShownTrigger(const std::string& label, const std::string& englishTrigger) const;

private:
  bool fHasCatalog = false;
  std::map<std::string, std::string> fTranslations;
  std::map<std::string, std::string> fTriggers;  // by label
  std::vector<std::string> fErrors;
};
