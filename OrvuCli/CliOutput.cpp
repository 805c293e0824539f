#include "OrvuCli/CliOutput.h"

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "OrvuFoundation/Text/Localization.h"
#include "OrvuFoundation/Text/UnicodeCategories.h"

namespace orvu {

QString cliText(const char* english) {
    return localized("OrvuCli", QString::fromUtf8(english));
}

namespace {

// Text for a terminal: control characters other than line breaks and tabs
// (an escape sequence in an event's title, say), bidirectional overrides and
// isolates and the line and paragraph separators become U+FFFD, so what the
// files or Orvu hold can neither drive the terminal nor show itself in
// another order or on lines of its own.
QString terminalText(const QString& text) {
    QString safe = text;
    for (QChar& c : safe)
        if (text::isLayoutControl(c.unicode()) && c != u'\n' && c != u'\t') c = QChar::ReplacementCharacter;
    return safe;
}

// JSON text with the same characters written as \uXXXX escapes: the value
// stays the same for a program that reads it, and a terminal it is printed
// on never meets them raw. In valid JSON text such characters stand only
// inside strings, where an escape means the character itself; the white
// space JSON allows between its tokens (tab, line feed, carriage return)
// stays as it is.
QString escapedJsonText(const QString& text) {
    QString safe;
    safe.reserve(text.size());
    for (const QChar c : text) {
        if (text::isLayoutControl(c.unicode()) && c != u'\n' && c != u'\t' && c != u'\r')
            safe += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            safe += c;
    }
    return safe;
}

}  // namespace

CliOutput::CliOutput(bool json, std::FILE* out, std::FILE* err, std::FILE* in)
    : m_json(json), m_out(out), m_err(err), m_in(in) {}

void CliOutput::printResult(const QString& text) {
    const QByteArray bytes = (m_json ? escapedJsonText(text) : terminalText(text)).toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), m_out);
    std::fputc('\n', m_out);
    std::fflush(m_out);
}

int CliOutput::fail(const QString& name, const QString& message) {
    if (m_json) {
        const nlohmann::json error{
            {"error", {{"message", message.toStdString()}, {"name", name.toStdString()}}}};
        const std::string text = error.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        std::fprintf(m_err, "%s\n", escapedJsonText(QString::fromStdString(text)).toUtf8().constData());
    } else {
        std::fprintf(m_err, "orvu-cli: %s\n", terminalText(message).toUtf8().constData());
    }
    std::fflush(m_err);
    return 1;
}

int CliOutput::badUsage(const QString& message) {
    fail(QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"), message);
    return 2;
}

void CliOutput::warn(const QString& message) {
    std::fprintf(m_err, "orvu-cli: %s\n", terminalText(message).toUtf8().constData());
    std::fflush(m_err);
}

bool CliOutput::canAsk() const {
    return ::isatty(::fileno(m_in)) == 1 && ::isatty(::fileno(m_err)) == 1;
}

bool CliOutput::confirm(const QString& question) {
    if (!canAsk()) return false;
    std::fprintf(m_err, "%s [y/N] ", question.toUtf8().constData());
    std::fflush(m_err);
    char line[64] = {};
    if (!std::fgets(line, sizeof line, m_in)) return false;
    const QString answer = QString::fromUtf8(line).trimmed().toLower();
    return answer == u"y" || answer == u"yes";
}

}  // namespace orvu
