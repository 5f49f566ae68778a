// tarvex-catalog-check TEMPLATE.pot CATALOG.po...
// Checks each catalog against the message template and prints every fault;
// exits with 1 if there is one.
#include "catalog/CatalogRules.h"
#include "catalog/PoCatalog.h"

#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>

namespace {

std::optional<PoCatalog> ReadCatalog(const char* path)
{
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    std::fprintf(stderr, "%s: cannot be read\n", path);
    return std::nullopt;
  }
  std::ostringstream text;
  text << file.rdbuf();
  PoCatalog catalog = ParsePoCatalog(text.str());
  for (const std::string& error : catalog.errors)
    std::fprintf(stderr, "%s: %s\n", path, error.c_str());
  if (!catalog.errors.empty())
    return std::nullopt;
  return catalog;
}

}  // namespace

int main(int argc, char** argv)
{
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s TEMPLATE.pot CATALOG.po...\n", argv[0]);
    return 2;
  }
  const std::optional<PoCatalog> messageTemplate = ReadCatalog(argv[1]);
  if (!messageTemplate)
    return 1;

  bool passed = true;
  for (int i = 2; i < argc; ++i) {
    const std::optional<PoCatalog> catalog = ReadCatalog(argv[i]);
    if (!catalog) {
      passed = false;
      continue;
    }
    const std::vector<std::string> problems =
        CheckCatalog(messageTemplate->entries, catalog->entries);
    for (const std::string& problem : problems)
      std::fprintf(stderr, "%s: %s\n", argv[i], problem.c_str());
    std::printf("%s: %zu keys of the sources checked, %zu faults\n", argv[i],
                messageTemplate->entries.size(), problems.size());
    passed = passed && problems.empty();
  }
  return passed ? 0 : 1;
}
