#pragma once

#include <gtest/gtest.h>

#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <QtGui/QAccessible>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QWidget>
#include <functional>

#include "App/Languages/InEachLanguage.h"

namespace orvu::test {

inline QString withoutMnemonic(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// What a person reads of `widget`: its text, tooltip and accessible name.
inline QStringList textsOf(const QWidget& widget) {
    QStringList texts{widget.toolTip(), widget.accessibleName()};
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) texts << label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        texts << withoutMnemonic(button->text());
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) texts << withoutMnemonic(group->title());
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) texts << edit->placeholderText();
    if (const auto* box = qobject_cast<const QComboBox*>(&widget))
        for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
    if (const auto* tabs = qobject_cast<const QTabBar*>(&widget))
        for (int i = 0; i < tabs->count(); ++i) texts << withoutMnemonic(tabs->tabText(i));
    texts.removeAll(QString());
    return texts;
}

// A label or button that shows a line of text (not wrapped, not a picture).
inline bool showsTextLine(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return !label->text().isEmpty() && !label->wordWrap() && label->pixmap().isNull();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return !button->text().isEmpty();
    return false;
}

// A text control the layout gave less width than its text needs: its text
// is cut.
inline bool isCut(const QWidget& widget) {
    return showsTextLine(widget) && widget.width() < widget.minimumSizeHint().width();
}

inline bool layoutHolds(const QLayout& layout, const QWidget& widget) {
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem* item = layout.itemAt(i);
        if (item->widget() == &widget) return true;
        if (item->layout() && layoutHolds(*item->layout(), widget)) return true;
    }
    return false;
}

// What a person meets in a window in one language: the English left where
// the table has the language's text, and the texts cut or drawn over one
// another, each line naming where ("<where>: <text> (<why>)").
struct WindowTexts {
    QStringList left;
    QStringList cut;
    QStringList overlapping;
    // Every text read, for checks of their own.
    QStringList seen;
    // A person's own texts the window shows as they are (calendar names,
    // event titles): never the interface's English.
    QSet<QString> data;

    // The visible widgets under `root` (its own included), and the texts the
    // accessibility tree gives of it (the painted views' headers, tiles and
    // rows among them), against `english`; `skip` names widgets whose texts
    // are not the interface's (the language list, a person's own data).
    void collect(const QString& where, const QWidget& root, const TableEnglish& english,
                 const std::function<bool(const QWidget&)>& skip = {}) {
        QList<const QWidget*> widgets{&root};
        for (const QWidget* child : root.findChildren<QWidget*>()) widgets << child;
        for (const QWidget* widget : widgets) {
            if (!widget->isVisible() || (skip && skip(*widget))) continue;
            const QString kind = QString::fromLatin1(widget->metaObject()->className());
            const QStringList read = textsOf(*widget);
            seen << read;
            for (const QString& text : read)
                if (!data.contains(text) && english.isLeftBehind(text))
                    left << where + u": " + text + u" (" + kind + u')';
            if (isCut(*widget))
                cut << where + u": " + textsOf(*widget).value(0) + u" (" + kind + u", " +
                           QString::number(widget->width()) + u" of " +
                           QString::number(widget->minimumSizeHint().width()) + u')';
            collectOverlaps(where, *widget);
        }
        QSet<const QAccessibleInterface*> visited;
        collectAccessible(where, QAccessible::queryAccessibleInterface(const_cast<QWidget*>(&root)), english,
                          skip, visited);
    }

    // One text a view builds itself (a notification's title or body).
    void check(const QString& where, const QString& text, const TableEnglish& english) {
        seen << text;
        if (!data.contains(text) && english.isLeftBehind(text)) left << where + u": " + text;
    }

    void expectNone() {
        left.removeDuplicates();
        cut.removeDuplicates();
        overlapping.removeDuplicates();
        EXPECT_TRUE(left.isEmpty()) << "English left:\n" << left.join(u'\n').toStdString();
        EXPECT_TRUE(cut.isEmpty()) << "cut:\n" << cut.join(u'\n').toStdString();
        EXPECT_TRUE(overlapping.isEmpty()) << "overlapping:\n" << overlapping.join(u'\n').toStdString();
    }

private:
    // Text lines a layout placed side by side that cover one another.
    void collectOverlaps(const QString& where, const QWidget& parent) {
        if (!parent.layout()) return;
        QList<const QWidget*> lines;
        for (const QObject* object : parent.children()) {
            const auto* widget = qobject_cast<const QWidget*>(object);
            if (widget && widget->isVisible() && showsTextLine(*widget) &&
                layoutHolds(*parent.layout(), *widget))
                lines << widget;
        }
        for (qsizetype i = 0; i < lines.size(); ++i)
            for (qsizetype j = i + 1; j < lines.size(); ++j) {
                const QRect shared = lines[i]->geometry() & lines[j]->geometry();
                if (shared.width() > 1 && shared.height() > 1)
                    overlapping << where + u": " + textsOf(*lines[i]).value(0) + u" over " +
                                       textsOf(*lines[j]).value(0);
            }
    }

    void collectAccessible(const QString& where, QAccessibleInterface* node, const TableEnglish& english,
                           const std::function<bool(const QWidget&)>& skip,
                           QSet<const QAccessibleInterface*>& visited) {
        if (!node || !node->isValid() || visited.contains(node) || node->state().invisible) return;
        visited.insert(node);
        if (const auto* widget = qobject_cast<const QWidget*>(node->object());
            skip && widget && skip(*widget))
            return;
        for (const QAccessible::Text role : {QAccessible::Name, QAccessible::Description}) {
            const QString text = withoutMnemonic(node->text(role));
            if (!text.isEmpty()) seen << text;
            if (!text.isEmpty() && !data.contains(text) && english.isLeftBehind(text))
                left << where + u": " + text + u" (accessible " +
                            QString::fromLatin1(node->object() ? node->object()->metaObject()->className()
                                                               : "element") +
                            u')';
        }
        for (int i = 0; i < node->childCount(); ++i)
            collectAccessible(where, node->child(i), english, skip, visited);
    }
};

}  // namespace orvu::test
