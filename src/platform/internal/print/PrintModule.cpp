#include "platform/internal/print/PrintModule.h"

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <mutex>
#include <vector>

namespace BPrivate {

namespace {

// The program's own file, as the kernel knows it: neither the current
// folder nor the environment can point the search elsewhere.
std::filesystem::path ExecutableDirectory()
{
  std::array<char, 4096> buffer{};
  const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (length <= 0)
    return {};
  return std::filesystem::path(std::string(buffer.data(), static_cast<size_t>(length)))
      .parent_path();
}

// Where the module may lie, in the order looked at: the installed layout
// (TARVEX_PRINT_MODULE_FROM_BINDIR is the module's folder relative to the
// program's), the build tree (beside the program), and for a test program
// of the build tree the module the build made.
std::vector<std::filesystem::path> Candidates()
{
  std::vector<std::filesystem::path> candidates;
  const std::filesystem::path exe = ExecutableDirectory();
  if (!exe.empty()) {
    candidates.push_back(exe / TARVEX_PRINT_MODULE_FROM_BINDIR / TARVEX_PRINT_MODULE_NAME);
    candidates.push_back(exe / TARVEX_PRINT_MODULE_NAME);
  }
#ifdef TARVEX_PRINT_MODULE_BUILT
  candidates.emplace_back(TARVEX_PRINT_MODULE_BUILT);
#endif
  return candidates;
}

struct loaded_module {
  print_dialog_entry entry = nullptr;
  std::string reason;
};

loaded_module Load()
{
  loaded_module loaded;
  std::error_code error;
  for (const std::filesystem::path& candidate : Candidates()) {
    if (!std::filesystem::is_regular_file(candidate, error))
      continue;
    void* handle = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      const char* why = dlerror();
      loaded.reason = std::string("the print support could not be loaded: ") +
                      (why != nullptr ? why : candidate.string());
      return loaded;
    }
    void* entry = dlsym(handle, kPrintDialogEntryName);
    if (entry == nullptr) {
      loaded.reason = "the print support " + candidate.string() + " is not Tarvex's";
      dlclose(handle);
      return loaded;
    }
    loaded.entry = reinterpret_cast<print_dialog_entry>(entry);
    return loaded;
  }
  loaded.reason = std::string("the print support (") + TARVEX_PRINT_MODULE_NAME +
                  ") is not installed with the program";
  return loaded;
}

}  // namespace

print_dialog_entry LoadPrintModule(std::string* reason)
{
  static std::once_flag once;
  static loaded_module loaded;
  std::call_once(once, [] { loaded = Load(); });
  if (loaded.entry == nullptr && reason != nullptr)
    *reason = loaded.reason;
  return loaded.entry;
}

}  // namespace BPrivate
