#include "orvu_Calendar/Shared/SpinBoxWords.h"

#include <QtWidgets/QSpinBox>

namespace orvu {

namespace {

void place(QSpinBox& box, const std::function<QString(int)>& text, int value) {
    const QString whole = text(value);
    const QString number = box.locale().toString(value);
    qsizetype at = whole.indexOf(number);
    qsizetype length = number.size();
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
    place(box, text, box.value());
    QObject::connect(&box, &QSpinBox::valueChanged, &box,
                     [&box, text = std::move(text)](int value) { place(box, text, value); });
}

}  // namespace orvu
