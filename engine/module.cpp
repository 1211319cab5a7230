// Main module of the engine library: registers the library with the host's module table.
#include "host/rt/threads.h"

HOST_MODULE("HYK_DEKL", nullptr, nullptr, nullptr)
