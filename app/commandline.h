// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line of korvane and korvane-launch, read before the window system is
// touched: --help and --version answer on standard output, anything unknown is refused
// on standard error, and a plain start goes on to the windows. The answers are in the
// player's language when the translations are installed.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

namespace korvane::app {

struct CommandLine {
    const char* program; // "korvane" or "korvane-launch"
    // The help text, before and after the options that both programs take, in English:
    // source texts of the translation context "korvane::app::CommandLine".
    const char* usage;   // from the "Usage:" line to the options
    const char* seeAlso; // after the options: where to read on
    bool takesDirectory; // korvane-launch takes one optional game directory
};

// What the arguments ask for. A start without arguments is Run with no directory.
struct Invocation {
    enum class Action { Run, Help, Version, Refuse } action = Action::Run;
    std::optional<std::string> directory; // Run: the one directory given, if any
    // Refuse: what is wrong with which argument.
    enum class Fault { None, UnknownOption, UnexpectedArgument, SecondDirectory };
    Fault fault = Fault::None;
    std::string argument;
};

// Reads argv[1] to argv[argc - 1]. "-h" or "--help" asks for the help, "--version" for
// the version; "--" ends the options, so that a directory may begin with a dash. Any
// other option, any argument where none is taken, or a second directory is refused,
// and so is the whole line: a refusal wins over --help and --version.
Invocation ReadCommandLine(const CommandLine& line, int argc, const char* const* argv);

// Answers Help, Version and Refuse on the given streams and returns the exit status (0
// for the first two, 2 for a refusal); for Run it prints nothing and returns -1.
int Answer(const CommandLine& line, const Invocation& invocation, std::FILE* out, std::FILE* err);

} // namespace korvane::app
