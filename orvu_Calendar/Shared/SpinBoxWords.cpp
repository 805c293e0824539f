/*
 * Splits a message around the number in it and shows the two sides as the spin box's prefix and
 * suffix. showWordsAround keeps the message function in a named child of the box and applies it
 * again on valueChanged. setValueQuietly finds that child by name and applies the words itself,
 * since the blocked signal never reaches the handler.
 */
#include "orvu_Calendar/Shared/SpinBoxWords.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QSpinBox>

namespace orvu {

namespace {

constexpr const char* kWordsName = "orvu-spin-box-words";

// The message a box's words come from, kept with the box.
class Words : public QObject {
public:
    Words(std::function<QString(int)> words, QSpinBox* box) : QObject(box), text(std::move(words)) {
        setObjectName(QString::fromLatin1(kWordsName));
    }
    const std::function<QString(int)> text;
};

void place(QSpinBox& box, const std::function<QString(int)>& text, int value) {
    const QString whole = text(value);
    const QString number = box.locale().toString(value);
    qsizetype at = whole.indexOf(number);
    qsizetype length = number.size();
    // The message may hold plain digits where the locale groups them: "1000 min" does not contain
    // "1,000", so the ungrouped form is tried next.
    if (at < 0) {
        at = whole.indexOf(QString::number(value));
        length = QString::number(value).size();
    }
    const QString prefix = at < 0 ? QString() : whole.left(at);
    const QString suffix = at < 0 ? u' ' + whole : whole.mid(at + length);
    // Set only when they change (a new plural form), so typing a number
    // keeps its cursor.
    if (box.prefix() != prefix) box.setPrefix(prefix);
    if (box.suffix() != suffix) box.setSuffix(suffix);
}

}  // namespace

void showWordsAround(QSpinBox& box, std::function<QString(int)> text) {
    // Has to run before text is moved from below.
    place(box, text, box.value());
    auto* words = new Words(std::move(text), &box);
    QObject::connect(&box, &QSpinBox::valueChanged, words,
                     [&box, words](int value) { place(box, words->text, value); });
}

void setValueQuietly(QSpinBox& box, int value) {
    const QSignalBlocker quiet(box);
    box.setValue(value);
    // Reads the value back from the box, because setValue clamps it to the box's range.
    if (auto* words = box.findChild<QObject*>(QString::fromLatin1(kWordsName), Qt::FindDirectChildrenOnly))
        place(box, static_cast<Words*>(words)->text, box.value());
}

}  // namespace orvu
