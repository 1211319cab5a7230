#include "host/svc/global_request.h"

namespace host {

Long& GLOBALREQUEST() {
    thread_local Long request = 0;
    return request;
}

Long& GLOBALRESPONSE() {
    thread_local Long response = 0;
    return response;
}

}  // namespace host
