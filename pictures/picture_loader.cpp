#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <string>

#include "pictures/picture_module.h"

namespace kelmo {

namespace {

std::string program_Folder() {
  char path[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return {};
  std::string p(path, static_cast<size_t>(n));
  return p.substr(0, p.rfind('/'));
}

PictureModule load() {
  PictureModule m;
  const std::string folder = program_Folder();
  for (const std::string& file : {folder + "/" + kPictureModule,
                                  folder + "/" KELMO_PICTURE_MODULE_DIR "/" + kPictureModule}) {
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) continue;
    m.make_App = reinterpret_cast<MakeGuiApp>(dlsym(handle, "kelmo_make_gui_app"));
    m.warm = reinterpret_cast<WarmOf>(dlsym(handle, "kelmo_warm_pictures"));
    m.svg = reinterpret_cast<SvgOf>(dlsym(handle, "kelmo_svg"));
    m.sheet_Pdf = reinterpret_cast<SheetPdfOf>(dlsym(handle, "kelmo_sheet_pdf"));
    m.sheet_Svg = reinterpret_cast<SheetSvgOf>(dlsym(handle, "kelmo_sheet_svg"));
    if (m) return m;
    m = {};
  }
  return m;
}

}  // namespace

const PictureModule& picture_Module() {
  static const PictureModule module = load();
  return module;
}

}  // namespace kelmo
