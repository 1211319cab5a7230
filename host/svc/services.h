#pragma once
// The host services in one include, and the reset that gives a test (or a fresh host thread of
// the shell) a clean state.
#include "host/svc/callbacks.h"
#include "host/svc/error_manager.h"
#include "host/svc/global_request.h"
#include "host/svc/global_threads.h"
#include "host/svc/messages.h"
#include "host/svc/procedure_manager.h"
#include "host/svc/system_log.h"
#include "host/svc/translator.h"
#include "host/svc/vat_registers.h"

namespace host::svc {

// The calling thread's service state back to that of a new thread: shown messages, script and
// answer source, error manager and its log, saved errors, reviewed logs, procedure events,
// callback calls, request and response, GLOBALTHREADS.
void resetServicesForThread();
// The process-wide configuration back to its defaults: callback hooks, rights, the unscripted
// question handler, the global-thread registry, the VAT registers. (Message catalog additions stay.)
void resetProcessServices();

}  // namespace host::svc
