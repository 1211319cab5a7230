// Main module of the forms library: registers the library with the host's module table.
#include "host/rt/threads.h"

HOST_MODULE("HYK_DEKLA", nullptr, nullptr, nullptr)
