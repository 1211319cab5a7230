#pragma once
#include <ostream>

namespace hyk::shell {
// The main job on the default database: a summary of the VAT register (and later the VAT path).
int runDemo(std::ostream& out);
}  // namespace hyk::shell
