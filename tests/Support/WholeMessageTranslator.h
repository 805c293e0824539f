#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QTranslator>

namespace orvu::test {

// A table that answers every message, for the life of this object, with its
// English between "⟦" and "⟧" (a counted one with "⟦counted " in front):
// a text written from one message reads as one bracketed whole, a text
// glued from fragments as several, and the count shows which messages the
// tables are asked to count.
class WholeMessageTranslator : public QTranslator {
public:
    WholeMessageTranslator() { QCoreApplication::installTranslator(this); }
    ~WholeMessageTranslator() override { QCoreApplication::removeTranslator(this); }
    WholeMessageTranslator(const WholeMessageTranslator&) = delete;
    WholeMessageTranslator& operator=(const WholeMessageTranslator&) = delete;

    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char* = nullptr, int n = -1) const override {
        return (n >= 0 ? QStringLiteral("\u27E6counted ") : QStringLiteral("\u27E6")) +
               QString::fromUtf8(source) + QStringLiteral("\u27E7");
    }
};

}  // namespace orvu::test
