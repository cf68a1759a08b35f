#include "engine/platform/sdl/loaded_libraries.h"

#include <dlfcn.h>
#include <link.h>

namespace bt {

namespace {

int keepLoaded(dl_phdr_info* info, size_t, void*) {
  // The program itself and the kernel's helper have no file name to open.
  if (info->dlpi_name == nullptr || info->dlpi_name[0] == '\0') return 0;
  // Already loaded, so this only marks it never to be unloaded; the handle may be dropped.
  dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  return 0;
}

}  // namespace

void keepLoadedLibrariesToExit() { dl_iterate_phdr(keepLoaded, nullptr); }

}  // namespace bt
