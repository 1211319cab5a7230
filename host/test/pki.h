#pragma once
// Test certificates and the stand-in gateway for tests (host/com/edeklaracje/LocalPki.h).
#include "host/com/edeklaracje/LocalPki.h"

namespace host::test {
using TestPki = com::edekl::LocalPki;
using TestGateway = com::edekl::GatewayProcess;
using com::edekl::gatewayProgram;
}  // namespace host::test
