#pragma once
// Temporary files of this process that a signal ending it (SIGTERM, SIGINT, SIGHUP) must not
// leave behind: a writer that makes a hidden file beside its target names it here while it
// writes, and takes the name back once the file is in place or removed. The handler unlinks every
// name still held (folders after files), then lets the signal end the process as it would have.
// A signal the process ignores stays ignored; a handler set before the first name is called first.
#include <string>

namespace host {

// A slot for `path` (a file, or with `folder` an empty folder); -1 when every slot is taken (the
// file is then only removed by its writer).
int holdScratch(const std::string& path, bool folder = false);
// The slot given back; harmless for -1.
void releaseScratch(int slot);

}  // namespace host
