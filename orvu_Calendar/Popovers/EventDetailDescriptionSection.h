#pragma once

#include <QtCore/QUrl>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QWidget>
#include <array>
#include <functional>
#include <optional>

#include "OrvuUI/Theme/AppTheme.h"

class QMimeData;
class QPushButton;
class QTextDocument;

namespace orvu {

// The description's text: our escaped runs only (never the description's own
// markup), selectable, with links. It loads no resource of any kind and opens
// no link itself: a click on an anchor is told through linkActivated.
class EventDescriptionTextView : public QTextBrowser {
    Q_OBJECT
public:
    explicit EventDescriptionTextView(QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;
    // The whole text, when the view holds only its first part: a selection
    // that runs to the end of what the view holds is copied to the end of
    // the whole text. Null: the view holds all of it.
    void setWholeText(const QTextDocument* whole) { m_whole = whole; }

Q_SIGNALS:
    void linkActivated(const QUrl& url);

protected:
    QMimeData* createMimeDataFromSelection() const override;

private:
    const QTextDocument* m_whole = nullptr;
};

// The description of the event card, clamped to six lines with "Show more" /
// "Show less" when, and only when, the laid-out text is longer than six
// lines (by more than one point). Lines are measured with the text's own
// QTextLayout lines at the view's width. While clamped, the text view holds
// the shown lines and the next one only, so that a long description is not
// laid out whole to show six lines of it. Main thread only.
class EventDescriptionContentView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCollapsedLineCount = 6;

    // `isOpenable` decides which of the description's links are offered as
    // links; a refused link is plain text.
    EventDescriptionContentView(const QString& description, const AppTheme& theme,
                                std::function<bool(const QUrl&)> isOpenable, bool isExpanded,
                                QWidget* parent = nullptr);

    bool isExpanded() const { return m_isExpanded; }
    void setExpanded(bool expanded);
    // The full text is longer than the six shown lines.
    bool isCut() const;
    // The laid-out lines of the whole text at the present width (laid out
    // when asked: a clamped text lays out only the lines it shows).
    int lineCount() const { return measure(m_measuredWidth, true).lines; }
    double fullHeight() const { return measure(m_measuredWidth, true).full; }
    double shownHeight() const { return m_shownHeight; }
    // How many times the text was laid out to be measured.
    int measureCount() const { return m_measureCount; }
    // The rich text handed to the text view.
    QString renderedHtml() const { return m_html; }
    EventDescriptionTextView* textView() const { return m_text; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

Q_SIGNALS:
    void linkActivated(const QUrl& url);
    void expandedChanged(bool expanded);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // `full` and `lines` are only known when `isWhole`; otherwise the text
    // runs past the six lines and `collapsed` is theirs.
    struct Heights {
        double full = 0;
        double collapsed = 0;
        int lines = 0;
        bool isWhole = false;
        // Where the seventh line ends, when more text follows it; else -1.
        int shownLength = -1;
        bool isCut() const { return !isWhole || full - collapsed > 1; }
    };
    // A measured width of this text. Layouts ask for a few widths in turn
    // (with and without the scroll bar, the row's own passes), so a few are
    // kept, the oldest replaced first.
    struct MeasuredWidth {
        int width = -1;
        size_t textKey = 0;
        Heights heights;
    };
    static constexpr int kMeasuredWidths = 4;
    // The heights at `textWidth`; the whole text is laid out only when
    // `whole` asks for it or the text is shown expanded.
    Heights measure(int textWidth, bool whole = false) const;
    Heights measureWhole(int textWidth) const;
    std::optional<Heights> measureSixLines(int textWidth) const;
    void relayout(int width);
    // The text view holds the first `length` characters of the text (-1: all).
    void showText(int length);
    int textHeight(const Heights& heights) const;

    AppTheme m_theme;
    QString m_html;
    bool m_isExpanded = false;
    EventDescriptionTextView* m_text = nullptr;
    QPushButton* m_toggle = nullptr;
    double m_shownHeight = 0;
    bool m_isCut = false;
    int m_measuredWidth = -1;
    // A copy of the whole text, laid out only to measure it: measuring at a
    // width the view does not have leaves the shown text's layout alone.
    QTextDocument* m_measured = nullptr;
    // How much of the text the text view holds.
    int m_shownLength = 0;
    size_t m_textKey = 0;
    mutable std::array<MeasuredWidth, kMeasuredWidths> m_widths;
    mutable int m_nextWidth = 0;
    mutable int m_measureCount = 0;
};

}  // namespace orvu
