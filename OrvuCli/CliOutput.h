#pragma once

#include <QtCore/QString>
#include <cstdio>

namespace orvu {

// Where a command's answers go: results to standard output, failures to
// standard error (as {"error": {"message", "name"}} in JSON mode), and y/N
// questions to the user, asked only when both standard input and standard
// error are terminals. The streams are the process's unless a caller gives
// others.
// A text meant for people (help, messages, the text answers) in the
// interface language: `english` looked up in the context "OrvuCli". Machine
// forms (--json keys, ids, option names) are never looked up.
QString cliText(const char* english);

class CliOutput {
public:
    explicit CliOutput(bool json, std::FILE* out = stdout, std::FILE* err = stderr, std::FILE* in = stdin);

    bool json() const { return m_json; }

    // One result: the text and a line break. Outside JSON mode, here and in
    // failures, control characters but line breaks and tabs are shown as
    // U+FFFD, and so are bidirectional overrides and isolates and the line
    // and paragraph separators (text::isLayoutControl): no text from the
    // files or from Orvu reaches a terminal as a command to it, nor shows
    // itself reordered or on lines of its own. In JSON mode the same
    // characters are written as \u escapes, which read back as themselves.
    void printResult(const QString& text);
    // A failure `name` (an error name, "app.quillet.orvu.Error.NotRunning")
    // with its message for the user; returns the exit status 1.
    int fail(const QString& name, const QString& message);
    // A usage mistake found once the command runs (a value of the wrong
    // form): the message, or in JSON mode the error object named
    // org.freedesktop.DBus.Error.InvalidArgs; returns the exit status 2.
    int badUsage(const QString& message);
    // "orvu-cli: <message>" on standard error, without the JSON form.
    void warn(const QString& message);

    // Asks `question` with " [y/N] " and reads one line: true only for "y"
    // or "yes" (any case). False without asking when no one can answer (a
    // pipe, a file, a desktop launcher).
    bool confirm(const QString& question);
    bool canAsk() const;

private:
    bool m_json;
    std::FILE* m_out;
    std::FILE* m_err;
    std::FILE* m_in;
};

}  // namespace orvu
