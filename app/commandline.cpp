// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"

#include "version.h"

#include <QCoreApplication>
#include <QString>
#include <string_view>

namespace korvane::app {

namespace {

// The lookup is keyed by the exact English text, so a string passed here must match its marked
// literal; without a translation the English comes back.
QString Tr(const char* text) {
    return QCoreApplication::translate("korvane::app::CommandLine", text);
}

// The options of both programs, as the help lists them.
constexpr const char* kOptions =
    QT_TRANSLATE_NOOP("korvane::app::CommandLine", "  -h, --help     show this help and exit\n"
                                                   "      --version  show the version and exit\n"
                                                   "\n");

// Starts from a fresh Invocation, so a directory, Help or Version read earlier on the line is
// dropped. The argument is copied into a string of its own.
Invocation Refused(Invocation::Fault fault, std::string_view arg) {
    Invocation refused;
    refused.action = Invocation::Action::Refuse;
    refused.fault = fault;
    refused.argument = std::string(arg);
    return refused;
}

// The one line a refusal writes to standard error.
QString Refusal(const CommandLine& line, const Invocation& invocation) {
    QString sentence;
    switch (invocation.fault) {
    case Invocation::Fault::None:
    case Invocation::Fault::UnknownOption:
        sentence = QCoreApplication::translate("korvane::app::CommandLine",
                                               "%1: unknown option '%2'; see '%1 --help'");
        break;
    case Invocation::Fault::UnexpectedArgument:
        sentence = QCoreApplication::translate("korvane::app::CommandLine",
                                               "%1: unexpected argument '%2'; see '%1 --help'");
        break;
    case Invocation::Fault::SecondDirectory:
        sentence = QCoreApplication::translate(
            "korvane::app::CommandLine", "%1: unexpected second directory '%2'; see '%1 --help'");
        break;
    }
    // Both values go in with a single arg call, which fills every %1 and %2 in one pass: an
    // argument that itself contains "%1" is shown as typed.
    return sentence.arg(QString::fromUtf8(line.program),
                        QString::fromLocal8Bit(invocation.argument.c_str()));
}

} // namespace

Invocation ReadCommandLine(const CommandLine& line, int argc, const char* const* argv) {
    Invocation asked;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Only the first "--" is swallowed. After it every argument counts as a plain one, so "--
        // --" names a directory called "--" where one is taken.
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (arg == "-h" || arg == "--help")) {
            // The first of help and version wins, but reading goes on, so "--help --bad" is still
            // refused.
            if (asked.action == Invocation::Action::Run) {
                asked.action = Invocation::Action::Help;
            }
        } else if (!optionsEnded && arg == "--version") {
            if (asked.action == Invocation::Action::Run) {
                asked.action = Invocation::Action::Version;
            }
        } else if (!optionsEnded && arg.size() > 1 && arg.front() == '-') {
            // A lone "-" or an empty argument does not get here, since the size must exceed 1;
            // both are handled as plain arguments below.
            return Refused(Invocation::Fault::UnknownOption, arg);
        } else if (!line.takesDirectory) {
            return Refused(Invocation::Fault::UnexpectedArgument, arg);
        } else if (asked.directory) {
            // The test is whether a directory was given, not whether it has text: an empty one
            // counts as the first.
            return Refused(Invocation::Fault::SecondDirectory, arg);
        } else {
            asked.directory = std::string(arg);
        }
    }
    return asked;
}

int Answer(const CommandLine& line, const Invocation& invocation, std::FILE* out, std::FILE* err) {
    switch (invocation.action) {
    case Invocation::Action::Run:
        // Cannot be mistaken for an exit status, which is 0, 1 or 2 here.
        return -1;
    case Invocation::Action::Help:
        std::fputs(Tr(line.usage).toLocal8Bit().constData(), out);
        std::fputs(Tr(kOptions).toLocal8Bit().constData(), out);
        std::fputs(Tr(line.seeAlso).toLocal8Bit().constData(), out);
        // Output may sit in the stream's buffer until now, so a failed write, as on a full disk,
        // can first show here and gives 1.
        return std::fflush(out) == 0 ? 0 : 1;
    case Invocation::Action::Version:
        std::fprintf(out, "%s %s\n", line.program, KORVANE_VERSION);
        return std::fflush(out) == 0 ? 0 : 1;
    case Invocation::Action::Refuse:
        std::fprintf(err, "%s\n", Refusal(line, invocation).toLocal8Bit().constData());
        return 2;
    }
    return 2;
}

} // namespace korvane::app
