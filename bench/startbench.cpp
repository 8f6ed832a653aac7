// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// korvane-startbench PAIRS PROGRAM BASELINE [WIDGETS]: start-up of PROGRAM against
// BASELINE, and against WIDGETS when given.
//
// The programs carry the paint probe (probe.cpp): each reports on standard output the
// moment its first window was painted, and ends. This runs them alternately, in the
// current directory and environment, PAIRS times each after one warm-up run of each,
// in the order PROGRAM BASELINE, BASELINE PROGRAM, ... (with WIDGETS: PROGRAM BASELINE
// WIDGETS, WIDGETS BASELINE PROGRAM, ...) so that a slow drift of the machine's load
// falls on all alike. A run's start-up is the time from just before
// its exec to its first painted frame, on the same monotonic clock; its peak memory is
// the peak resident set the kernel reports when it ends.
//
// Prints one line of figures, each a median over the pairs:
//     startup_a=MS startup_b=MS startup_ratio=R rss_a=MIB rss_b=MIB rss_ratio=R pairs=N
//     app_a=MS app_b=MS window_a=MS window_b=MS expose_a=MS expose_b=MS paint_a=MS paint_b=MS
// (a for PROGRAM, b for BASELINE). startup_ratio is the median of each pair's
// PROGRAM/BASELINE ratio. With WIDGETS the line goes on with
//     startup_c=MS startup_ratio_c=R floor_ratio=R rss_c=MIB rss_ratio_c=R app_c=MS ...
// (c for WIDGETS): startup_ratio_c the median of each round's PROGRAM/WIDGETS ratio,
// floor_ratio of its WIDGETS/BASELINE, rss_ratio_c PROGRAM's peak over WIDGETS'. The phases split
// the start-up: app, from exec to the application object (loading and linking the libraries);
// window, to the window's Show event (the look set up, the window made and loaded); expose, to its
// first Paint event (native window, polish, expose); paint, to the painted frame (fonts, drawing,
// flush). With -v, every run goes to standard error as well.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

namespace {

long long NowNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

struct Run {
    double startupMs = 0;
    double beforeAppMs = 0; // exec to the application object
    double windowMs = 0;    // to the window's Show: the look, the window made and loaded
    double exposeMs = 0;    // to its first Paint event: native window, polish, expose
    double paintMs = 0;     // to the painted frame: fonts, drawing, flush
    double rssMiB = 0;
};

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "korvane-startbench: %s\n", what.c_str());
    std::exit(1);
}

Run RunOnce(const std::string& program) {
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        Fail(std::string("pipe: ") + std::strerror(errno));
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};

    pid_t pid = 0;
    const long long start = NowNs();
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        Fail(program + ": " + std::strerror(spawned));
    }

    std::string report;
    char buffer[512];
    ssize_t got = 0;
    while ((got = read(out[0], buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR)) {
        if (got > 0) {
            report.append(buffer, static_cast<std::size_t>(got));
        }
    }
    close(out[0]);

    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0) {
        if (errno != EINTR) {
            Fail(std::string("wait4: ") + std::strerror(errno));
        }
    }

    std::istringstream in(report);
    std::string word, size, verdict;
    long long painted = 0, made = 0, shown = 0, paintStart = 0;
    if (!(in >> word >> painted >> made >> shown >> paintStart >> size >> verdict) ||
        word != "painted") {
        Fail(program + " ended (status " + std::to_string(status) +
             ") without reporting a painted window");
    }
    if (verdict != "ok" || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        Fail(program + " painted its window with an error showing: is the current directory "
                       "a game directory?");
    }
    const auto ms = [](long long from, long long to) {
        return static_cast<double>(to - from) / 1e6;
    };
    return {ms(start, painted),      ms(start, made),
            ms(made, shown),         ms(shown, paintStart),
            ms(paintStart, painted), static_cast<double>(usage.ru_maxrss) / 1024.0};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

} // namespace

int main(int argc, char** argv) {
    bool verbose = false;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-v") == 0) {
            verbose = true;
        } else {
            args.emplace_back(argv[i]);
        }
    }
    if ((args.size() != 3 && args.size() != 4) || std::atoi(args[0].c_str()) < 1) {
        std::fprintf(stderr, "usage: korvane-startbench [-v] PAIRS PROGRAM BASELINE [WIDGETS]\n");
        return 2;
    }
    const int pairs = std::atoi(args[0].c_str());
    const std::string& a = args[1];
    const std::string& b = args[2];
    const bool widgets = args.size() == 4;

    // Warm-up: the libraries, fonts and files into the page cache.
    RunOnce(a);
    RunOnce(b);
    if (widgets) {
        RunOnce(args[3]);
    }

    std::vector<Run> runsA, runsB, runsC;
    std::vector<double> ratios, ratiosC, floors;
    for (int i = 0; i < pairs; ++i) {
        Run ra, rb, rc;
        if (i % 2 == 0) {
            ra = RunOnce(a);
            rb = RunOnce(b);
            if (widgets) {
                rc = RunOnce(args[3]);
            }
        } else {
            if (widgets) {
                rc = RunOnce(args[3]);
            }
            rb = RunOnce(b);
            ra = RunOnce(a);
        }
        runsA.push_back(ra);
        runsB.push_back(rb);
        ratios.push_back(ra.startupMs / rb.startupMs);
        if (widgets) {
            runsC.push_back(rc);
            ratiosC.push_back(ra.startupMs / rc.startupMs);
            floors.push_back(rc.startupMs / rb.startupMs);
        }
        if (verbose) {
            std::fprintf(stderr, "pair %2d: %8.2f ms %6.1f MiB | %8.2f ms %6.1f MiB | %.3f", i + 1,
                         ra.startupMs, ra.rssMiB, rb.startupMs, rb.rssMiB, ratios.back());
            if (widgets) {
                std::fprintf(stderr, " | %8.2f ms %6.1f MiB | %.3f", rc.startupMs, rc.rssMiB,
                             ratiosC.back());
            }
            std::fprintf(stderr, "\n");
        }
    }
    const auto median = [](const std::vector<Run>& runs, double Run::*field) {
        std::vector<double> values;
        for (const Run& r : runs) {
            values.push_back(r.*field);
        }
        return Median(values);
    };
    const double rssA = median(runsA, &Run::rssMiB);
    const double rssB = median(runsB, &Run::rssMiB);
    std::printf("startup_a=%.2f startup_b=%.2f startup_ratio=%.3f rss_a=%.1f rss_b=%.1f "
                "rss_ratio=%.3f pairs=%d",
                median(runsA, &Run::startupMs), median(runsB, &Run::startupMs), Median(ratios),
                rssA, rssB, rssA / rssB, pairs);
    const std::pair<const char*, double Run::*> phases[] = {{"app", &Run::beforeAppMs},
                                                            {"window", &Run::windowMs},
                                                            {"expose", &Run::exposeMs},
                                                            {"paint", &Run::paintMs}};
    for (const auto& [name, field] : phases) {
        std::printf(" %s_a=%.2f %s_b=%.2f", name, median(runsA, field), name, median(runsB, field));
    }
    if (widgets) {
        const double rssC = median(runsC, &Run::rssMiB);
        std::printf(" startup_c=%.2f startup_ratio_c=%.3f floor_ratio=%.3f rss_c=%.1f "
                    "rss_ratio_c=%.3f",
                    median(runsC, &Run::startupMs), Median(ratiosC), Median(floors), rssC,
                    rssA / rssC);
        for (const auto& [name, field] : phases) {
            std::printf(" %s_c=%.2f", name, median(runsC, field));
        }
    }
    std::printf("\n");
    return 0;
}
