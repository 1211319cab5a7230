#pragma once
// The host's plain message box: a text shown with the single button OK, recorded among the
// thread's shown messages (number 0) like every numbered message.
#include <string_view>

#include "host/rt/types.h"

namespace host {

Short MS(std::string_view tekst);

}  // namespace host
