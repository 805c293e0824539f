#pragma once

#include <QtCore/QString>
#include <QtWidgets/QWidget>

namespace orvu {

// The rounded badge in the time column of an all-day event: its text in
// upper case, bold, in the rounded design, on the badge fill. The text
// starts at 8 px and shrinks to fit the column with 3 px on each side, but
// never below 6 px. 15 px high; the row sets its width. Not an
// accessibility element (the row says "All day"). Main thread only.
class MenuBarAllDayPill : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 15;
    static constexpr double kBaseFontSize = 8;
    static constexpr double kSmallestFontSize = 6;

    MenuBarAllDayPill(const QString& text, double width, QWidget* parent = nullptr);

    // The font size that fits `text` (upper-cased) into `width`.
    static double fittingFontSize(const QString& text, double width);

    const QString& text() const { return m_text; }
    double fontSize() const { return m_fontSize; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    double m_fontSize;
};

}  // namespace orvu
