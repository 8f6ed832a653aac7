// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"

#include <string_view>

#ifndef KORVANE_VERSION
#error "KORVANE_VERSION is set by the build"
#endif

namespace korvane::app {

namespace {

Invocation Refused(const CommandLine& line, std::string_view what, std::string_view arg) {
    Invocation refused;
    refused.action = Invocation::Action::Refuse;
    refused.refusal = std::string(line.program) + ": " + std::string(what) + " '" +
                      std::string(arg) + "'; see '" + line.program + " --help'";
    return refused;
}

} // namespace

Invocation ReadCommandLine(const CommandLine& line, int argc, const char* const* argv) {
    Invocation asked;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (arg == "-h" || arg == "--help")) {
            if (asked.action == Invocation::Action::Run) {
                asked.action = Invocation::Action::Help;
            }
        } else if (!optionsEnded && arg == "--version") {
            if (asked.action == Invocation::Action::Run) {
                asked.action = Invocation::Action::Version;
            }
        } else if (!optionsEnded && arg.size() > 1 && arg.front() == '-') {
            return Refused(line, "unknown option", arg);
        } else if (!line.takesDirectory) {
            return Refused(line, "unexpected argument", arg);
        } else if (asked.directory) {
            return Refused(line, "unexpected second directory", arg);
        } else {
            asked.directory = std::string(arg);
        }
    }
    return asked;
}

int Answer(const CommandLine& line, const Invocation& invocation, std::FILE* out, std::FILE* err) {
    switch (invocation.action) {
    case Invocation::Action::Run:
        return -1;
    case Invocation::Action::Help:
        std::fputs(line.usage, out);
        return std::fflush(out) == 0 ? 0 : 1;
    case Invocation::Action::Version:
        std::fprintf(out, "%s %s\n", line.program, KORVANE_VERSION);
        return std::fflush(out) == 0 ? 0 : 1;
    case Invocation::Action::Refuse:
        std::fprintf(err, "%s\n", invocation.refusal.c_str());
        return 2;
    }
    return 2;
}

} // namespace korvane::app
