#include "OrvuCore/Preferences/CharacterCount.h"

#include <QtCore/QTextBoundaryFinder>

namespace orvu {

qsizetype characterCount(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

}  // namespace orvu
