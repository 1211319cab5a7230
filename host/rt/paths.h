#pragma once
// Folders the host gives its modules.
#include <string>

namespace host {

// The folder of the running program (no trailing separator); the current folder when the
// program's path cannot be read.
std::string GETPROGRAMDIRECTORY();

}  // namespace host
