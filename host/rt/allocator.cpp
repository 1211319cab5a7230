// How the process's allocator gives memory back. Windows fill queues of thousands of wide rows and
// queries build thousands of values, then free them; by default the allocator hands such memory
// back to the system at once and takes it again page by page on the next list, and each new page
// is a fault that costs more than the row it holds (most of a window's opening went to that). Freed
// memory is kept for reuse instead, up to a bound: at most 128 MB kept free at the top of the heap,
// and blocks of 32 MB or more still come straight from the system and go back when freed.
#include <malloc.h>

namespace {

[[maybe_unused]] const bool ustawiony = [] {
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    return true;
}();

}  // namespace
