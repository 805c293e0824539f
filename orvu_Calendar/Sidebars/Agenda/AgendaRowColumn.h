#pragma once

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <functional>
#include <vector>

namespace orvu {

// The rows of one agenda list, kept by key (an event's id, a gap's id) so a
// refresh that lists the same items reuses their widgets and only hands
// them new values: `make` runs for a key met for the first time, `fill` for
// every item at every refresh; widgets whose key is gone are deleted. Rows
// stack top to bottom `spacing` apart, or, in the flow form, run left to
// right and wrap (the chips). Main thread only.
class AgendaRowColumn : public QWidget {
    Q_OBJECT
public:
    enum class Form { column, flow };

    struct Item {
        QString key;
        std::function<QWidget*(QWidget* parent)> make;
        std::function<void(QWidget* row)> fill;
    };

    AgendaRowColumn(Form form, int spacing, QWidget* parent = nullptr);

    void setItems(const std::vector<Item>& items);
    int count() const { return static_cast<int>(m_order.size()); }
    QWidget* row(const QString& key) const { return m_rows.value(key); }
    std::vector<QWidget*> rows() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Places the rows in `width`; returns the height used.
    int arrange(int width, bool apply) const;

    Form m_form;
    int m_spacing;
    QHash<QString, QPointer<QWidget>> m_rows;
    std::vector<QString> m_order;
};

}  // namespace orvu
