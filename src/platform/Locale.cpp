#include "platform/Locale.h"

#include <libintl.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <mutex>
#include <string>

namespace {

BLocale gLocale;

constexpr const char* kDomain = "tarvex";

std::filesystem::path ExecutableDirectory()
{
  std::array<char, 4096> buffer{};
  ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (length <= 0)
    return {};
  return std::filesystem::path(std::string(buffer.data(), static_cast<size_t>(length)))
      .parent_path();
}

// True if dir holds a catalog of the domain in any language:
// <dir>/<language>/LC_MESSAGES/tarvex.mo.
bool HoldsDomain(const std::filesystem::path& dir)
{
  std::error_code error;
  const std::string catalog = std::string(kDomain) + ".mo";
  for (std::filesystem::directory_iterator it(dir, error), end; !error && it != end;
       it.increment(error)) {
    if (std::filesystem::exists(it->path() / "LC_MESSAGES" / catalog, error))
      return true;
  }
  return false;
}

// The catalogs of an installed copy lie in <prefix>/share/locale beside
// <prefix>/bin; a copy run from the build tree finds the ones it built.
std::string CatalogDirectory()
{
  std::error_code error;
  const std::filesystem::path exe = ExecutableDirectory();
  const std::filesystem::path candidates[] = {
      exe / ".." / "share" / "locale",
      TARVEX_INSTALL_LOCALEDIR,
      TARVEX_BUILD_LOCALEDIR,
  };
  for (const auto& dir : candidates) {
    if (HoldsDomain(dir))
      return std::filesystem::weakly_canonical(dir, error).string();
  }
  return TARVEX_INSTALL_LOCALEDIR;
}

void BindCatalogs()
{
  static std::once_flag once;
  std::call_once(once, [] {
    bindtextdomain(kDomain, CatalogDirectory().c_str());
    bind_textdomain_codeset(kDomain, "UTF-8");
  });
}

}  // namespace

BLocale* be_locale = &gLocale;

const char* BLocale::GetString(const char* key) const
{
  if (key == nullptr)
    return "";
  BindCatalogs();
  return dgettext(kDomain, key);
}

// gettext keeps an entry with a context under "context\004key" and hands
// back the very string it was asked for when it has no entry.
const char* BLocale::GetTrigger(const char* label, const char* trigger) const
{
  if (label == nullptr || trigger == nullptr)
    return "";
  BindCatalogs();
  const std::string lookedUp = std::string(label) + '\004' + trigger;
  const char* found = dgettext(kDomain, lookedUp.c_str());
  return found == lookedUp.c_str() ? trigger : found;
}
