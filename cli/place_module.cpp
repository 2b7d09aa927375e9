/*
 * Opens the places shared module with dlopen at a path fixed relative to the running program's
 * folder. It then builds a lookup by calling the module's exported factory function, which the
 * returned pointer owns.
 */
#include "cli/place_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace rizu::cli {
namespace {

std::filesystem::path ModulePath() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  // If the program's own path cannot be read, the path is taken relative to the current directory.
  const std::filesystem::path bin = ec ? std::filesystem::path(".") : self.parent_path();
  return (bin / RIZU_MODULE_FROM_BIN / "rizuzidi-places.so").lexically_normal();
}

}  // namespace

std::unique_ptr<PlaceLookup> LoadPlaceLookup() {
  const std::string path = ModulePath().string();
  // Never closed: the module's code backs the lookup for the rest of the run.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* why = dlerror();
    // dlerror may give nothing, in which case the message names the path instead.
    throw std::runtime_error("the places module cannot be loaded: " + std::string(why != nullptr ? why : path));
  }
  auto factory = reinterpret_cast<PlaceLookupFactory>(dlsym(handle, kPlaceLookupFactorySymbol));
  if (factory == nullptr) throw std::runtime_error("the places module " + path + " has no lookup");
  return std::unique_ptr<PlaceLookup>(factory());
}

}  // namespace rizu::cli
