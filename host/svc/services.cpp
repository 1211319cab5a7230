#include "host/svc/services.h"

namespace host::svc {

void resetServicesForThread() {
    resetMessagesForThread();
    resetErrorManagerForThread();
    clearReviewedLogs();
    clearProcedureEvents();
    clearCallbackCalls();
    GLOBALREQUEST() = 0;
    GLOBALRESPONSE() = 0;
    GLOBALTHREADS() = VTGTBufferType{};
}

void resetProcessServices() {
    resetCallbackHooks();
    resetRights();
    setUnscriptedQuestionHandler({});
    OGLOBALTHREADS().clear();
    UstawRejestryVat({});
}

}  // namespace host::svc
