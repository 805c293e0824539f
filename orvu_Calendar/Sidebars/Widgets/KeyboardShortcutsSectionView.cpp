/*
 * Draws the shortcuts card from the catalog: a header, the useful rows, a part that can be
 * expanded, and a toggle row at the bottom. The constructor creates one widget per catalog entry
 * without text or colours, and apply() fills them in, sets which are shown and lays them out, so
 * it has to run before the card shows anything useful. One layout routine both measures and
 * places, which keeps the preferred height and the real positions in step. A click on the toggle
 * posts a notification, and the card changes when apply() is next called with the new state.
 */
#include "orvu_Calendar/Sidebars/Widgets/KeyboardShortcutsSectionView.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtGui/QAccessible>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QAccessibleWidget>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <cmath>

#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/Shared/SidebarTints.h"
#include "orvu_Calendar/Sidebars/Widgets/KeyboardShortcutCatalog.h"

namespace orvu {

namespace {

constexpr double kHeaderSize = 11;
constexpr double kLabelSize = 13;
constexpr double kKeycapSize = 12;
// Total for both sides: the centred text gets 5 on the left and 5 on the right.
constexpr int kKeycapPadding = 10;
constexpr int kKeycapGap = 2;
constexpr double kKeycapRadius = 4;

// Leading plus ascent plus descent, rounded up.
int lineHeight(const QFont& font) {
    const QFontMetricsF metrics(font);
    return static_cast<int>(std::ceil(metrics.leading() + metrics.ascent() + metrics.descent()));
}

QFont headerFont(const AppTheme& theme) {
    return theme.typography.font(kHeaderSize, QFont::Medium);
}
QFont labelFont(const AppTheme& theme) {
    return theme.typography.font(kLabelSize, QFont::Normal);
}
QFont keycapFont(const AppTheme& theme) {
    return theme.typography.font(kKeycapSize, QFont::Medium);
}
// Shared by the caps, which size themselves with it, and by metrics(), which makes rows tall
// enough to hold them.
int keycapHeight(const AppTheme& theme) {
    return lineHeight(keycapFont(theme)) + 4;
}

void styleLabel(QLabel& label, const QFont& font, const QColor& color) {
    label.setFont(font);
    // Starts from the label's own palette, so the other colour roles are kept.
    QPalette colors = label.palette();
    colors.setColor(QPalette::WindowText, color);
    label.setPalette(colors);
}

}  // namespace

// One key name on a soft rounded cap.
class KeycapView : public QWidget {
public:
    explicit KeycapView(QWidget* parent) : QWidget(parent) {}

    // The cap sets its own size and the row just moves it, so this must run before the row is laid
    // out. A text 7.3 wide gives 8 plus 10, a cap 18 wide. The font is set on the widget because
    // painting reads it back through font().
    void configure(const QString& text, const AppTheme& theme) {
        m_text = text;
        m_theme = theme;
        const QFont font = keycapFont(theme);
        setFont(font);
        const int width =
            static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text))) + kKeycapPadding;
        resize(width, keycapHeight(theme));
        update();
    }
    QString text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // A faint tint of the theme's text colour, so the cap stands out from dark and light
        // backgrounds alike.
        QColor fill = m_theme.palette.textPrimary;
        fill.setAlphaF(0.05);
        QPainterPath cap;
        cap.addRoundedRect(QRectF(rect()), kKeycapRadius, kKeycapRadius);
        painter.fillPath(cap, fill);
        painter.setPen(SidebarTints::tertiaryText(m_theme));
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignCenter, m_text);
    }

private:
    QString m_text;
    AppTheme m_theme = AppTheme::fallback();
};

// The title of a section of shortcuts, a heading for assistive technologies.
class ShortcutSectionTitle : public QLabel {
    Q_OBJECT
public:
    ShortcutSectionTitle(const QString& text, QWidget* parent) : QLabel(text, parent) {
        // Plain text keeps a translated title from being read as markup.
        setTextFormat(Qt::PlainText);
        setAccessibleName(text);
    }
};

// One shortcut: its label on the left, its keycaps right-aligned.
class ShortcutRowView : public QWidget {
public:
    explicit ShortcutRowView(QWidget* parent) : QWidget(parent), m_label(new QLabel(this)) {
        m_label->setTextFormat(Qt::PlainText);
    }

    // Can be called again with other keys: the existing caps are reused, and just the difference
    // is deleted or created. Going from two pieces to three adds one cap, and all three are then
    // configured, since any text may have changed.
    void configure(const QString& label, const QString& keys, const AppTheme& theme) {
        m_label->setText(label);
        styleLabel(*m_label, labelFont(theme), theme.palette.textSecondary);
        const QStringList pieces = KeyboardShortcutCatalog::keyPieces(keys);
        while (m_keycaps.size() > static_cast<size_t>(pieces.size())) {
            delete m_keycaps.back();
            m_keycaps.pop_back();
        }
        while (m_keycaps.size() < static_cast<size_t>(pieces.size())) {
            auto* keycap = new KeycapView(this);
            // A child added to a parent that is already visible stays hidden until it is shown
            // explicitly.
            keycap->show();
            m_keycaps.push_back(keycap);
        }
        for (size_t i = 0; i < m_keycaps.size(); ++i)
            m_keycaps[i]->configure(pieces[static_cast<int>(i)], theme);
        // Gives assistive technologies the whole row as one phrase, such as "Share availability,
        // Shift, Ctrl, A".
        setAccessibleName((QStringList{label} + pieces).join(QStringLiteral(", ")));
        // The uncut label is kept apart from the text on screen, so a row that grows wider can
        // show it in full again. It must be set before layoutChildren(), which shortens from it.
        m_fullLabel = label;
        layoutChildren();
    }

    QString label() const { return m_fullLabel; }
    QStringList keycaps() const {
        QStringList texts;
        for (const KeycapView* keycap : m_keycaps) texts << keycap->text();
        return texts;
    }

protected:
    void resizeEvent(QResizeEvent*) override { layoutChildren(); }

private:
    void layoutChildren() {
        // Places the caps from the right edge inwards, last one first. In a row 200 wide with caps
        // of 18 and 20, the second goes to 180 and the first to 160; after its gap x is 158, which
        // leaves 154 for the label.
        int x = width();
        for (auto it = m_keycaps.rbegin(); it != m_keycaps.rend(); ++it) {
            x -= (*it)->width();
            (*it)->move(x, (height() - (*it)->height()) / 2);
            x -= kKeycapGap;
        }
        const int labelHeight = m_label->sizeHint().height();
        // Caps wider than the row would make this negative, so it stops at 0.
        const int labelWidth = std::max(x - 4, 0);
        m_label->setGeometry(0, (height() - labelHeight) / 2, labelWidth, labelHeight);
        // Cut at the tail when the keycaps leave too little room.
        m_label->setText(QFontMetricsF(m_label->font()).elidedText(m_fullLabel, Qt::ElideRight, labelWidth));
    }

    QLabel* m_label;
    QString m_fullLabel;
    std::vector<KeycapView*> m_keycaps;
};

namespace {

// Rows read as one static text (label and keys); section titles as headings.
QAccessibleInterface* shortcutsAccessibleFactory(const QString&, QObject* object) {
    // Returning null for other objects lets Qt go on to its other factories, which matters because
    // this one is asked about widgets of the whole application.
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // The row class has no Q_OBJECT, so qobject_cast can't be used on it; the title class has one,
    // which is also why the .moc file is included at the end.
    if (dynamic_cast<ShortcutRowView*>(widget)) return new QAccessibleWidget(widget, QAccessible::StaticText);
    if (qobject_cast<ShortcutSectionTitle*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Heading);
    return nullptr;
}

void installShortcutsAccessibleFactory() {
    // Factories are registered for the whole process, so the static makes sure that a second card
    // doesn't register this one again.
    static const bool installed = [] {
        QAccessible::installFactory(shortcutsAccessibleFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace

KeyboardShortcutsSectionView::KeyboardShortcutsSectionView(NotificationCenter& center, QWidget* parent)
    : QWidget(parent), m_center(center), m_header(new QLabel(this)) {
    installShortcutsAccessibleFactory();
    setObjectName(QStringLiteral("keyboardShortcuts"));
    for (size_t i = 0; i < KeyboardShortcutCatalog::usefulItems().size(); ++i)
        m_usefulRows.push_back(new ShortcutRowView(this));
    // Builds a flat list in display order in which each entry holds either a title or a row, with
    // the other pointer null. Entry 0 is the Navigation title, 1 to 4 its rows, 5 the Views title,
    // and so on. apply() walks the catalog in the same order, so both loops must change together.
    for (const auto& section : KeyboardShortcutCatalog::moreSections()) {
        auto* title = new ShortcutSectionTitle(section.title, this);
        m_moreItems.push_back({title, nullptr});
        for (size_t i = 0; i < section.items.size(); ++i)
            m_moreItems.push_back({nullptr, new ShortcutRowView(this)});
    }
    m_toggleRow = new ShortcutRowView(this);
    // The toggle is two widgets at the same place: the row draws label and keycap, and a flat,
    // transparent button without text takes the clicks. The button has to stay above the row,
    // hence the raise() below.
    m_toggleButton = new QPushButton(this);
    m_toggleButton->setObjectName(QStringLiteral("shortcutsToggle"));
    m_toggleButton->setFlat(true);
    m_toggleButton->setCursor(Qt::PointingHandCursor);
    m_toggleButton->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    m_header->setTextFormat(Qt::PlainText);
    m_header->setText(QLocale().toUpper(QCoreApplication::translate("KeyboardShortcuts", "Shortcuts")));
    connect(m_toggleButton, &QPushButton::clicked, this, &KeyboardShortcutsSectionView::toggleShortcuts);
    m_toggleButton->raise();
}

KeyboardShortcutsSectionView::~KeyboardShortcutsSectionView() = default;

// Stores state and theme first, because the measuring code reads both from the members. Styling
// has to come before the layout as well, since keycap widths and label heights follow from the
// fonts.
void KeyboardShortcutsSectionView::apply(bool expanded, const AppTheme& theme) {
    m_isExpanded = expanded;
    m_theme = theme;
    styleLabel(*m_header, headerFont(theme), SidebarTints::tertiaryText(theme));
    const auto& useful = KeyboardShortcutCatalog::usefulItems();
    for (size_t i = 0; i < m_usefulRows.size(); ++i)
        m_usefulRows[i]->configure(useful[i].label, useful[i].keys, theme);
    size_t entry = 0;
    for (const auto& section : KeyboardShortcutCatalog::moreSections()) {
        styleLabel(*m_moreItems[entry].title, headerFont(theme), SidebarTints::tertiaryText(theme));
        m_moreItems[entry].title->setVisible(expanded);
        ++entry;
        for (const auto& item : section.items) {
            m_moreItems[entry].row->configure(item.label, item.keys, theme);
            m_moreItems[entry].row->setVisible(expanded);
            ++entry;
        }
    }
    const QString toggle = expanded ? QCoreApplication::translate("KeyboardShortcuts", "Fewer shortcuts")
                                    : QCoreApplication::translate("KeyboardShortcuts", "All shortcuts");
    m_toggleRow->configure(toggle, QStringLiteral("?"), theme);
    // configure() has just given the row an accessible name. It is cleared because the button on
    // top carries the same words, and the toggle would otherwise be announced twice.
    m_toggleRow->setAccessibleName(QString());
    m_toggleButton->setAccessibleName(toggle + QStringLiteral(", ?"));
    layoutChildren(true);
    // Expanding changes the height the card needs, so a surrounding layout is told to ask again.
    updateGeometry();
}

KeyboardShortcutsSectionView::Metrics KeyboardShortcutsSectionView::metrics() const {
    Metrics result;
    result.header = lineHeight(headerFont(m_theme));
    // The taller of label and keycap decides, with 4 to spare, so every row has the same height
    // whatever its keys.
    result.row = std::max(lineHeight(labelFont(m_theme)), keycapHeight(m_theme)) + 4;
    return result;
}

int KeyboardShortcutsSectionView::preferredHeight() const {
    // The cast is sound because with `false` the routine just adds up heights and touches no
    // widget.
    return const_cast<KeyboardShortcutsSectionView*>(this)->layoutChildren(false);
}

// Returns the full height and moves widgets just when `place` is set. With a header of 14 and rows
// of 24, the four useful rows run from 18 to 114, and the collapsed card is 138 high with its
// toggle row. Expanded, three titles of 26 each, eleven rows of 24 and the closing 8 add 350,
// which gives 488.
int KeyboardShortcutsSectionView::layoutChildren(bool place) {
    const Metrics m = metrics();
    const int w = width();
    if (place) m_header->setGeometry(0, 0, w, m.header);
    int y = m.header + 4;
    for (ShortcutRowView* row : m_usefulRows) {
        if (place) row->setGeometry(0, y, w, m.row);
        y += m.row;
    }
    // When collapsed, the extra widgets keep their old geometry; apply() has hidden them, so they
    // don't show through.
    if (m_isExpanded) {
        for (const MoreItem& item : m_moreItems) {
            if (item.title) {
                y += 10;
                if (place) item.title->setGeometry(0, y, w, m.header);
                y += m.header + 2;
            } else {
                if (place) item.row->setGeometry(0, y, w, m.row);
                y += m.row;
            }
        }
        y += 8;
    }
    if (place) {
        m_toggleRow->setGeometry(0, y, w, m.row);
        m_toggleButton->setGeometry(m_toggleRow->geometry());
    }
    return y + m.row;
}

// Lists the widgets of the expandable part in display order, whether they are hidden at the moment
// or not.
std::vector<QWidget*> KeyboardShortcutsSectionView::moreViews() const {
    std::vector<QWidget*> views;
    for (const MoreItem& item : m_moreItems)
        views.push_back(item.title ? static_cast<QWidget*>(item.title) : item.row);
    return views;
}

QWidget* KeyboardShortcutsSectionView::toggleRow() const {
    return m_toggleRow;
}

QStringList KeyboardShortcutsSectionView::visibleTexts() const {
    QStringList texts{m_header->text()};
    for (const ShortcutRowView* row : m_usefulRows) texts << row->label();
    for (const MoreItem& item : m_moreItems) {
        // isHidden() reports whether the widget itself was hidden. isVisible() would also be false
        // while the card's window isn't shown yet, and the list would then miss expanded entries.
        if (item.title && !item.title->isHidden()) texts << item.title->text();
        if (item.row && !item.row->isHidden()) texts << item.row->label();
    }
    texts << m_toggleRow->label();
    return texts;
}

// Compares with the uncut, translated label and also finds rows that are collapsed. The first
// match wins, and an unknown label gives an empty list. The result holds the names on the caps, so
// Ctrl rather than the symbol.
QStringList KeyboardShortcutsSectionView::keycapsOf(const QString& label) const {
    for (const ShortcutRowView* row : m_usefulRows)
        if (row->label() == label) return row->keycaps();
    for (const MoreItem& item : m_moreItems)
        if (item.row && item.row->label() == label) return item.row->keycaps();
    if (m_toggleRow->label() == label) return m_toggleRow->keycaps();
    return {};
}

void KeyboardShortcutsSectionView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Rows take the card's width, so they are placed again after each resize; the height stays the
    // same, as nothing wraps.
    layoutChildren(true);
}

// Leaves m_isExpanded alone: whoever handles the notification decides on the new state and hands
// it back through apply().
void KeyboardShortcutsSectionView::toggleShortcuts() {
    m_center.post(AppCommandNames::showKeyboardShortcuts);
}

}  // namespace orvu

#include "KeyboardShortcutsSectionView.moc"
