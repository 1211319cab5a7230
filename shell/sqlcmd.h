#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace hyk::shell {
// Runs one T-SQL statement through the adapter and prints the rows tab-separated. 0 on success.
int runSqlCommand(const std::string& statement, std::ostream& out);
// Calls an exported procedure by name with the arguments the known signatures take.
int callExport(const std::string& name, const std::vector<std::string>& args, std::ostream& out);
}  // namespace hyk::shell
