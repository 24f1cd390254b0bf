/*
 * Runs programs for the end-to-end tests and gives them an X server with mouse input. Start
 * launches Xvfb and reads the display number it reports over a pipe. That number becomes name_,
 * which a test can pass to Spawn as DISPLAY and which Xdotool puts before each command, so Start
 * has to succeed before Click or Drag. WaitExit reaps a child within a time limit, and the
 * destructor uses it to end the server.
 */
#include "e2e/XDisplay.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace railfort::testing {
namespace {

bool OnPath(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

} // namespace

// argv needs at least the program name, which is looked up on PATH. The child has to be reaped by
// the caller, for instance with WaitExit.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
            const std::string& log) {
    std::vector<std::string> all = env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        // The key keeps its '=', so an override "DISPLAY=:5" replaces an inherited "DISPLAY=:0"
        // but leaves a variable such as "DISPLAYS=1" in place.
        const std::string key = entry.substr(0, entry.find('=') + 1);
        bool overridden = false;
        for (const auto& mine : env)
            overridden = overridden || mine.rfind(key, 0) == 0;
        if (!overridden)
            all.push_back(entry);
    }
    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // These pointers refer to the strings inside all, so all must be complete before this point
    // and stay unchanged until the spawn.
    std::vector<char*> envp;
    for (const auto& e : all)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Runs after the open above, so stderr shares the log's file offset and the two streams do not
    // overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

int WaitExit(pid_t pid, std::chrono::milliseconds timeout) {
    const auto until = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    while (std::chrono::steady_clock::now() < until) {
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The time is up. After SIGKILL the blocking wait collects the child, so no zombie is left
    // behind.
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

XDisplay::~XDisplay() {
    // The guard matters because kill with -1 would signal every process the user may signal.
    if (server_ > 0) {
        kill(server_, SIGTERM);
        WaitExit(server_, std::chrono::seconds(5));
    }
}

bool XDisplay::Start(int width, int height, std::string& why) {
    for (const char* tool : {"Xvfb", "xdotool"})
        if (!OnPath(tool)) {
            why = std::string(tool) + " is not installed (scripts/setup.sh installs it)";
            return false;
        }
    // Xvfb picks the first free display number and writes it to the pipe once it takes clients.
    int fds[2];
    if (pipe(fds) != 0) {
        why = "no pipe";
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // The server keeps only the write end, whose number it gets through -displayfd.
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    const std::string fd = std::to_string(fds[1]);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    std::vector<std::string> argv{"Xvfb", "-displayfd", fd, "-screen", "0", screen, "-nolisten", "tcp"};
    std::vector<char*> args;
    for (auto& a : argv)
        args.push_back(a.data());
    args.push_back(nullptr);
    const int failed = posix_spawnp(&server_, "Xvfb", &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's write end closed, a server that exits early ends the read below at once
    // instead of running into the timeout.
    close(fds[1]);
    if (failed) {
        server_ = -1;
        close(fds[0]);
        why = "Xvfb cannot be started";
        return false;
    }
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    char c = 0;
    // The 10 s limit applies to each byte. "99\n" gives "99", while a timeout or end of file
    // before the first digit leaves number empty.
    while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (number.empty()) {
        why = "Xvfb did not come up";
        return false;
    }
    name_ = ":" + number;
    return true;
}

bool XDisplay::Xdotool(const std::string& args) const {
    return std::system(("DISPLAY=" + name_ + " xdotool " + args + " >/dev/null 2>&1").c_str()) == 0;
}

bool XDisplay::Click(int x, int y) const {
    return Xdotool("mousemove " + std::to_string(x) + " " + std::to_string(y) +
                   " sleep 0.05 mousedown 1 sleep 0.1 mouseup 1");
}

bool XDisplay::Drag(const std::vector<std::pair<int, int>>& points) const {
    if (points.empty())
        return false;
    std::string args = "mousemove " + std::to_string(points[0].first) + " " +
                       std::to_string(points[0].second) + " sleep 0.05 mousedown 1";
    for (size_t i = 1; i < points.size(); ++i)
        args += " sleep 0.08 mousemove " + std::to_string(points[i].first) + " " +
                std::to_string(points[i].second);
    return Xdotool(args + " sleep 0.08 mouseup 1");
}

} // namespace railfort::testing
