#pragma once

#include <QtCore/QString>
#include <QtGui/QPalette>
#include <QtWidgets/QLabel>

class QAbstractButton;
class QAction;

namespace orvu {

// A bundled symbol shown as a label, tinted with a colour role of the
// label's palette and drawn again whenever the palette changes, so it follows the window from light to dark
// and back. Main thread only.
class SymbolLabel : public QLabel {
    Q_OBJECT
public:
    SymbolLabel(QString symbol, double pointSize, QPalette::ColorRole role, QWidget* parent = nullptr);

    const QString& symbol() const { return m_symbol; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void draw();

    QString m_symbol;
    double m_pointSize;
    QPalette::ColorRole m_role;
};

// Gives `button` the symbol as its icon, tinted with `role` of its palette
// (faded in the disabled mode, symbolIcon(name, size, palette, role)), and
// tints it again at every palette change of the button, so it follows a
// live switch of theme.
void setPaletteTintedIcon(QAbstractButton* button, const QString& symbol, double pointSize,
                          QPalette::ColorRole role);
// The same for an action, in the palette of `source`, the widget it shows
// on (a toolbar, a menu); tinted again at every palette change of `source`.
void setPaletteTintedIcon(QAction* action, QWidget* source, const QString& symbol, double pointSize,
                          QPalette::ColorRole role);

}  // namespace orvu
