#pragma once

#include <QtWidgets/QScrollArea>

class QVBoxLayout;

namespace orvu {

// The scrolling form of a settings pane: a header (symbol, title, and a
// description of at most two lines), then sections, each an optional header
// above a framed group of rows. Rows go into the layout that addSection()
// returns. Main thread only.
class PaneForm : public QScrollArea {
    Q_OBJECT
public:
    explicit PaneForm(QWidget* parent = nullptr);

    void addHeader(const QString& title, const QString& description, const QString& symbol);
    // `header` (may be null) above a new group; the group's row layout.
    QVBoxLayout* addSection(QWidget* header);
    // Ends the form with a stretch, so sections keep to the top.
    void finish();

private:
    QWidget* m_document = nullptr;
    QVBoxLayout* m_sections = nullptr;
};

}  // namespace orvu
