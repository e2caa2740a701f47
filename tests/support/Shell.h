#pragma once
// Runs a shell command as a player's terminal would and collects what it printed.
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace test {

struct ShellOutcome {
    int status = -1;  // the exit status; -1 when it did not exit (a signal) or could not start
    std::string out;  // standard output and standard error
};

inline ShellOutcome RunShell(const std::string& command) {
    ShellOutcome run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    while (size_t read = fread(buffer.data(), 1, buffer.size(), pipe)) run.out.append(buffer.data(), read);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The word after `label` in `out` ("" when it is not there), e.g. a digest a command printed.
inline std::string WordAfter(const std::string& out, const std::string& label) {
    const size_t at = out.find(label);
    if (at == std::string::npos) return "";
    const size_t start = at + label.size();
    return out.substr(start, out.find_first_of(" \n", start) - start);
}

// Built by appending: the one-expression form trips a false -Wrestrict in g++ 12 once inlined.
inline std::string Quoted(const std::filesystem::path& path) {
    std::string quoted = "'";
    quoted += path.string();
    quoted += '\'';
    return quoted;
}

}  // namespace test
