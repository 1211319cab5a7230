#pragma once
// The global request and response of the calling thread. A caller puts the operation into the
// request before it calls a window procedure (the current row waits in the table's record
// buffer) and reads the answer from the response afterwards; the callee takes both over and
// clears them when it starts.
#include "host/rt/types.h"

namespace host {

Long& GLOBALREQUEST();
Long& GLOBALRESPONSE();

// Request values.
namespace request {
inline constexpr Long None = 0;  // look for my global-thread record, else view
inline constexpr Long Insert = 1;
inline constexpr Long Change = 2;
inline constexpr Long Delete = 3;
inline constexpr Long Select = 4;        // pick one row
inline constexpr Long View = 6;
inline constexpr Long SelectMany = 103;  // pick several rows (the marked-row registry)
}  // namespace request

// Response values.
namespace response {
inline constexpr Long None = 0;
inline constexpr Long Completed = 1;
inline constexpr Long Cancelled = 2;
}  // namespace response

}  // namespace host
