// Running a piece of work in a forked child: on a disk that fills up (the child's files may not
// grow past a given size, a limit that never reaches the test process itself), or without root's
// rights. Windows has neither fork nor a limit on one process's file sizes: there a piece of work
// runs in the test's own process, where a file's rights stop it as they stop a student.
#pragma once

#include <exception>
#include <functional>
#include <string>

// What a child process reported: its exit code (-1 when it did not exit) and its report text.
struct TChildResult {
    int ExitCode = -1;
    std::string Report;
};

#ifdef _WIN32

// Windows has no root whose rights the work could have: it runs as the user running the test.
inline TChildResult RunWithoutRoot(const std::function<int(std::string&)>& body) {
    TChildResult result;
    try {
        result.ExitCode = body(result.Report);
    } catch (const std::exception& e) {
        result.Report = std::string("unexpected exception: ") + e.what();
    }
    return result;
}

#else

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

// Runs body in a forked child whose files may grow to no more than limit bytes: a write beyond
// it stops short, as on a full disk (the signal such a write raises is ignored). The limit is
// set in the child alone. The child's exit code is what body returns; the text body leaves in
// its report comes back through a pipe, which the limit does not touch.
inline TChildResult RunWithFileSizeLimit(rlim_t limit,
                                         const std::function<int(std::string&)>& body) {
    int channel[2];
    if (pipe(channel) != 0)
        return {-1, "no pipe"};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        std::string report;
        int code = 100;
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit fileSize{};
        getrlimit(RLIMIT_FSIZE, &fileSize);
        fileSize.rlim_cur = limit;
        if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0) {
            report = "the file size limit was refused";
        } else {
            try {
                code = body(report);
            } catch (const std::exception& e) {
                report = std::string("unexpected exception: ") + e.what();
            }
        }
        for (std::size_t at = 0; at < report.size();) {
            const ssize_t sent = write(channel[1], report.data() + at, report.size() - at);
            if (sent <= 0)
                break;
            at += std::size_t(sent);
        }
        close(channel[1]);
        _exit(code);
    }
    close(channel[1]);
    TChildResult result;
    if (child < 0) {
        close(channel[0]);
        result.Report = "no child";
        return result;
    }
    char buffer[512];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
        result.Report.append(buffer, std::size_t(got));
    close(channel[0]);
    int status = 0;
    if (waitpid(child, &status, 0) == child && WIFEXITED(status))
        result.ExitCode = WEXITSTATUS(status);
    return result;
}

// Runs body in a forked child that has left root's rights (as the user nobody) when the tests run
// as root, so that a folder without rights stops it as it stops a student.
inline TChildResult RunWithoutRoot(const std::function<int(std::string&)>& body) {
    return RunWithFileSizeLimit(RLIM_INFINITY, [&](std::string& report) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
            report = "(the rights of root could not be left)";
            return 100;
        }
        return body(report);
    });
}

#endif
