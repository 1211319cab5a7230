#include "host/rt/paths.h"

#include <filesystem>

namespace host {

std::string GETPROGRAMDIRECTORY() {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && self.has_parent_path()) return self.parent_path().string();
    auto here = std::filesystem::current_path(ec);
    return ec ? std::string(".") : here.string();
}

}  // namespace host
