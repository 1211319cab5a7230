#pragma once
#include <iostream>
#include <ostream>
#include <string>
#include <vector>

namespace hyk::shell {
// Runs exactly one T-SQL statement through the adapter and prints a header line of column names
// and the rows, tab-separated (NULL as NULL; a text that could be misread as a T-SQL literal).
// Errors go to `err`. 0 on success.
int runSqlCommand(const std::string& statement, std::ostream& out, std::ostream& err = std::cerr);
// Runs the T-SQL script of a file (its batches between GO lines) whole or not at all, and prints
// each result set as runSqlCommand prints one. 0 on success.
int runSqlFileCommand(const std::string& path, std::ostream& out, std::ostream& err = std::cerr);
// Calls an exported procedure by name with its arguments as texts and prints the result, the
// by-reference arguments and the queues. 0 on success; an unknown name or an argument that does
// not fit is refused (to `err`) before anything runs.
int callExport(const std::string& name, const std::vector<std::string>& args, std::ostream& out,
               std::ostream& err = std::cerr);
// Every export with its signature, one a line (`hyk --list`).
int listExports(std::ostream& out);
std::string exportSignature(const std::string& name);
}  // namespace hyk::shell
