#pragma once
// Reads a whole file as it is on disk: the document tests compare what the exports wrote.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace vatxml::test {

inline std::string czytaj(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

}  // namespace vatxml::test
