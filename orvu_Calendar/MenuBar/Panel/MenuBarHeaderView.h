#pragma once

#include <QtCore/QString>
#include <QtWidgets/QWidget>

namespace orvu {

// A section title of the tray panel ("Upcoming in 5m", "Tomorrow"): bold
// 12 px text at 60 % ink, sitting on the bottom of a 25 px row, 16 px in
// from the sides, cut with "…" when too long. Its accessible name is the
// current title. Main thread only.
class MenuBarHeaderView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 25;

    explicit MenuBarHeaderView(const QString& title, QWidget* parent = nullptr);

    const QString& title() const { return m_title; }
    // Repaints only when the text differs; returns whether it did.
    bool setTitle(const QString& title);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
};

}  // namespace orvu
