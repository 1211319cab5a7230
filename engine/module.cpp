// Main module of the engine library: registers the library with the host's module table.
#include "host/rt/threads.h"

HOST_MODULE("HYK_DEKL", nullptr, nullptr, nullptr)

// The e-declaration component's interface, registered once when the library loads.
#include "engine/vatxml/EDeklaracje.h"
#include "host/com/dispatch.h"
namespace {
const bool eDeklaracjeZarejestrowane = host::CcRegisterCOM(vatxml::EDeklaracjeProgId, vatxml::OpisEDeklaracji) != 0;
}
