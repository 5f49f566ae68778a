#include "CatalogTexts.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "catalog/PoCatalog.h"

CatalogTexts CatalogTexts::ForLanguage(const std::string& poDir, const std::string& language)
{
  CatalogTexts texts;
  const std::filesystem::path path = std::filesystem::path(poDir) / (language + ".po");
  std::ifstream file(path);
  if (!file)
    return texts;

  std::ostringstream content;
  content << file.rdbuf();
  const PoCatalog catalog = ParsePoCatalog(content.str());
  texts.fHasCatalog = true;
  for (const std::string& error : catalog.errors)
    texts.fErrors.push_back(path.string() + ": " + error);
  for (const PoEntry& entry : catalog.entries) {
    if (entry.fuzzy || entry.translation.empty())
      continue;
    if (entry.context.empty())
      texts.fTranslations[entry.key] = entry.translation;
    else
      texts.fTriggers[entry.context] = entry.translation;
  }
  return texts;
}

std::string CatalogTexts::Shown(const std::string& key) const
{
  const auto found = fTranslations.find(key);
  return found != fTranslations.end() ? found->second : key;
}

std::string CatalogTexts::ShownTrigger(const std::string& label,
                                       const std::string& englishTrigger) const
{
  const auto found = fTriggers.find(label);
  return found != fTriggers.end() ? found->second : englishTrigger;
}
