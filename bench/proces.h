#pragma once
// A whole process of the program built beside the benchmark (`hyk`), its output thrown away, timed
// as the user waits for it.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

inline std::filesystem::path program() {
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "hyk";
}

struct Przebieg {
    double ms = 0;
    bool udany = false;
};

// `hyk` with `argumenty` (the program's name not among them); udany when it ended with status 0.
inline Przebieg uruchomProgram(const std::vector<std::string>& argumenty) {
    const std::string exe = program().string();
    std::vector<std::string> wszystkie{exe};
    wszystkie.insert(wszystkie.end(), argumenty.begin(), argumenty.end());
    std::vector<char*> argv;
    for (auto& a : wszystkie) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t akcje;
    posix_spawn_file_actions_init(&akcje);
    posix_spawn_file_actions_addopen(&akcje, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&akcje, 2, "/dev/null", O_WRONLY, 0);
    Przebieg p;
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, exe.c_str(), &akcje, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&akcje);
    if (rc != 0) return p;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return p;
    p.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    p.udany = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return p;
}

}  // namespace bench
