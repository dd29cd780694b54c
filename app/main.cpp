// The game's program: finds its folder (data/, res/, wave/ and voice/ live beside it) and
// runs the shell in a window.
#include <filesystem>
#include <string>
#include <system_error>

#include "records/data_file.h"
#include "app/shell.h"

int main() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const std::filesystem::path dir = exe.parent_path();
    pf_set_base_dir(dir.string().c_str());
    data_dir_set((dir / "data").string().c_str());
  } else {
    // Without /proc the platform finds the folder by its own means.
    data_dir_set((std::string(pf_base_dir()) + "data").c_str());
  }
  return shell_main(PF_DRIVER_WINDOWED);
}
