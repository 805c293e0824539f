// Opening the editor sheet on a meeting until its first paint:
//   build/release/bench/EditorBench --benchmark_filter=EditorOpen --benchmark_repetitions=10
//       --benchmark_report_aggregates_only=true
// BM_EditorOpen makes the model and the sheet (with the main window's
// section contents and repeat rows) for a stored weekly meeting with 20
// guests, shows it offscreen and paints it once into an image. It should
// stay within 1.5 times BM_EditorOpenBaseline, which builds, shows and
// paints the same widget tree with no model: every widget of a sheet opened
// once, in the same kind (the nearest Qt class), order, layout, texts,
// fonts, palettes, style sheets and visibility, filled with those constants.
#include <benchmark/benchmark.h>

#include <QtGui/QImage>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>
#include <functional>
#include <vector>

#include "EditorBenchStore.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "orvu_Calendar/Editor/EditorRepeatSection.h"
#include "orvu_Calendar/Editor/EventEditorSheet.h"
#include "orvu_Calendar/MainWindow/EditorSheetSections.h"

namespace orvu {
namespace {

// Shared by both benchmarks, so that the copied widgets and the real sheet come from the same size
// of guest list.
constexpr int kGuests = 20;

// The section services get the store's context as a raw pointer, so a sheet opened with these
// options must be gone before the store is.
EventEditorSheet::Options sheetOptions(bench::EditorStore& store) {
    EventEditorSheet::Options options;
    EditorSheetSectionServices services;
    services.clock = store.clock;
    services.defaults = store.defaults;
    services.context = store.mainContext.get();
    options.factories = editorSectionFactories(std::move(services));
    // The theme is copied into the lambda because the local options object ends with this
    // function, while the lambda is called later, when a sheet wants its repeat rows. The new
    // section belongs to the parent it is given.
    options.repeatControls = [theme = options.theme](EventEditorModel& model, QWidget* parent) -> QWidget* {
        return new EditorRepeatSection(model, theme, parent);
    };
    return options;
}

// With ORVU_EDITOR_BENCH_IMAGES naming a folder, the last frame of each
// benchmark is saved there, to compare the sheet with its copy by eye.
void keepLastFrame(const QImage& image, const char* name) {
    const QString folder = qEnvironmentVariable("ORVU_EDITOR_BENCH_IMAGES");
    // The image is null when no round ran. QImage::save() does not create folders, so the named
    // one must already exist.
    if (!folder.isEmpty() && !image.isNull()) image.save(folder + QLatin1Char('/') + QLatin1String(name));
}

// Paints the shown window once, as its first frame.
void paintOnce(QWidget& window, QImage& image) {
    // Allocates only when the window's size differs from the image's, so later rounds of the same
    // size reuse the buffer.
    if (image.size() != window.size()) image = QImage(window.size(), QImage::Format_ARGB32_Premultiplied);
    // The image has an alpha channel and still holds the previous round's frame, which would show
    // through wherever the window paints nothing opaque.
    image.fill(Qt::transparent);
    window.render(&image);
    // Makes the pixels count as used, so the compiler cannot drop the painting.
    benchmark::DoNotOptimize(image.constBits());
}

// ---- The same widgets without a model ----

// One widget of a shown sheet: its kind and every constant it showed.
struct WidgetShape {
    // The kinds that build() can make again. A class of the app's own is reduced to the nearest of
    // these by kindOf().
    enum class Kind {
        widget, frame, label, pushButton, toolButton, checkBox, radioButton, lineEdit, textEdit, plainTextEdit,
        comboBox, dateTimeEdit, dateEdit, timeEdit, spinBox, scrollArea, listView
    };
    Kind kind = Kind::widget;
    QString objectName;
    QString text;
    QStringList items;
    // The selected row of a combo box, where -1 means none, or the value of a spin box.
    int current = -1;
    bool checkable = false;
    bool checked = false;
    QDateTime dateTime;
    QString displayFormat;
    int frameShape = 0;
    bool hidden = false;
    bool enabled = true;
    bool autoFill = false;
    // Palette and font stay empty unless the widget had its own, so that the copy inherits from
    // its parent where the original did.
    std::optional<QPalette> palette;
    std::optional<QFont> font;
    QString styleSheet;
    QSize minimum;
    QSize maximum;
    QSizePolicy policy;
    // An index into children, or -1 for an area without content.
    int scrollChild = -1;  // a scroll area's content
    // Its layout: kind, margins, spacing, and the items (a child's index,
    // a nested layout, or a stretch) in order.
    struct LayoutShape {
        // Stays at none for a widget without a layout, and buildLayout() then makes nothing.
        enum class Kind { none, vertical, horizontal, form, grid } kind = Kind::none;
        QMargins margins;
        int spacing = -1;
        struct Item {
            // Exactly one form applies to an item: child at 0 or above is a widget, otherwise
            // nested is a layout, otherwise the item is a stretch. Widgets inside a nested layout
            // still count in the children of the widget that owns the outermost layout, because
            // layouts are not widget parents in Qt.
            int child = -1;                       // index into children
            std::shared_ptr<LayoutShape> nested;  // or a layout
            int stretch = 0;
            bool isStretch = false;
            int row = 0, column = 0, rowSpan = 1, columnSpan = 1;
            // A QFormLayout::ItemRole kept as a number; -1 outside a form.
            int formRole = -1;
            Qt::Alignment alignment;
        };
        std::vector<Item> items;
    };
    LayoutShape layout;
    std::vector<WidgetShape> children;
};

// True for subclasses of T as well, which is why the order of the tests in kindOf() matters.
template <typename T>
bool is(QWidget* widget) {
    return qobject_cast<T*>(widget) != nullptr;
}

// Tests derived classes before their bases, and the first match wins. QLabel, QScrollArea,
// QListView and both text edits are QFrames, so an earlier frame test would turn a label into an
// empty frame. In the same way the time and date edits come before QDateTimeEdit, and the named
// buttons before QAbstractButton, which catches every other button and makes it a push button.
WidgetShape::Kind kindOf(QWidget* w) {
    using K = WidgetShape::Kind;
    if (is<QScrollArea>(w)) return K::scrollArea;
    if (is<QListView>(w)) return K::listView;
    if (is<QPlainTextEdit>(w)) return K::plainTextEdit;
    if (is<QTextEdit>(w)) return K::textEdit;
    if (is<QTimeEdit>(w)) return K::timeEdit;
    if (is<QDateEdit>(w)) return K::dateEdit;
    if (is<QDateTimeEdit>(w)) return K::dateTimeEdit;
    if (is<QSpinBox>(w)) return K::spinBox;
    if (is<QComboBox>(w)) return K::comboBox;
    if (is<QLineEdit>(w)) return K::lineEdit;
    if (is<QCheckBox>(w)) return K::checkBox;
    if (is<QRadioButton>(w)) return K::radioButton;
    if (is<QToolButton>(w)) return K::toolButton;
    if (is<QAbstractButton>(w)) return K::pushButton;
    if (is<QLabel>(w)) return K::label;
    if (is<QFrame>(w)) return K::frame;
    return K::widget;
}

// Widgets whose children are their own parts (made by the widget itself).
bool ownsItsChildren(WidgetShape::Kind kind) {
    using K = WidgetShape::Kind;
    // A combo box or spin box creates its inner line edit itself when it is built. Recording such
    // parts as children would give the copy a second set of them.
    switch (kind) {
        case K::widget:
        case K::frame:
        case K::label:
        case K::pushButton:
        case K::toolButton:
        case K::checkBox:
        case K::radioButton:
            return false;
        default:
            return true;
    }
}

WidgetShape::LayoutShape recordLayout(QLayout* layout, const QList<QWidget*>& children);

// Walks the tree depth first and copies values only, so the shape stays usable after the widget is
// deleted. The order of children is the contract with recordLayout() and build(): layouts refer to
// widgets by their index in it.
WidgetShape record(QWidget* w) {
    WidgetShape s;
    s.kind = kindOf(w);
    s.objectName = w->objectName();
    // This is the widget's own flag, not whether it can be seen: a child of a hidden parent can
    // still report false. Widgets that were never shown report true, so the window must be shown
    // before it is recorded.
    s.hidden = w->isHidden();
    // Also false for a child of a disabled parent. The copy then disables that child itself, which
    // looks the same.
    s.enabled = w->isEnabled();
    s.autoFill = w->autoFillBackground();
    // palette() and font() also return inherited values. Without these checks each copied widget
    // would set both explicitly, which is work the sheet did not do.
    if (w->testAttribute(Qt::WA_SetPalette)) s.palette = w->palette();
    if (w->testAttribute(Qt::WA_SetFont)) s.font = w->font();
    s.styleSheet = w->styleSheet();
    s.minimum = w->minimumSize();
    s.maximum = w->maximumSize();
    s.policy = w->sizePolicy();
    // These casts are separate tests, not a chain: a label passes both the QFrame and the QLabel
    // one and needs the values from each.
    if (auto* frame = qobject_cast<QFrame*>(w)) s.frameShape = frame->frameShape();
    if (auto* label = qobject_cast<QLabel*>(w)) s.text = label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        s.text = button->text();
        s.checkable = button->isCheckable();
        s.checked = button->isChecked();
    }
    if (auto* line = qobject_cast<QLineEdit*>(w)) s.text = line->text();
    if (auto* edit = qobject_cast<QTextEdit*>(w)) s.text = edit->toPlainText();
    if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) s.text = edit->toPlainText();
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        for (int i = 0; i < combo->count(); ++i) s.items << combo->itemText(i);
        s.current = combo->currentIndex();
    }
    if (auto* edit = qobject_cast<QDateTimeEdit*>(w)) {
        s.dateTime = edit->dateTime();
        s.displayFormat = edit->displayFormat();
    }
    if (auto* spin = qobject_cast<QSpinBox*>(w)) s.current = spin->value();
    // Only the content is recorded, because a new scroll area makes its own viewport and scroll
    // bars. The early return keeps those out of children.
    if (auto* scroll = qobject_cast<QScrollArea*>(w); scroll && scroll->widget()) {
        s.children.push_back(record(scroll->widget()));
        s.scrollChild = 0;
        return s;
    }
    if (ownsItsChildren(s.kind)) return s;
    // children() lists layouts and other objects too, so just the widgets are kept. Child windows
    // such as popups are left out, as they are no part of the painted frame. The order is that of
    // Qt's list, so the copy is created and stacked the same way.
    QList<QWidget*> children;
    for (QObject* child : w->children())
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow()) children << widget;
    for (QWidget* child : children) s.children.push_back(record(child));
    // Needs the finished list, since each widget in the layout is stored as its position there.
    if (w->layout()) s.layout = recordLayout(w->layout(), children);
    return s;
}

WidgetShape::LayoutShape recordLayout(QLayout* layout, const QList<QWidget*>& children) {
    using L = WidgetShape::LayoutShape;
    L shape;
    shape.margins = layout->contentsMargins();
    shape.spacing = layout->spacing();
    // At most one of the three casts succeeds. For a layout class of the app's own all are null,
    // and its items become a plain vertical box without stretch or cell positions.
    auto* box = qobject_cast<QBoxLayout*>(layout);
    auto* form = qobject_cast<QFormLayout*>(layout);
    auto* grid = qobject_cast<QGridLayout*>(layout);
    if (box)
        shape.kind = box->direction() == QBoxLayout::LeftToRight || box->direction() == QBoxLayout::RightToLeft
                         ? L::Kind::horizontal
                         : L::Kind::vertical;
    else if (form)
        shape.kind = L::Kind::form;
    else if (grid)
        shape.kind = L::Kind::grid;
    else
        shape.kind = L::Kind::vertical;  // the flow of chips: one after another
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        L::Item entry;
        entry.alignment = item->alignment();
        if (box) entry.stretch = box->stretch(i);
        if (form) {
            int row = 0;
            QFormLayout::ItemRole role;
            form->getItemPosition(i, &row, &role);
            entry.row = row;
            entry.formRole = static_cast<int>(role);
        }
        if (grid) grid->getItemPosition(i, &entry.row, &entry.column, &entry.rowSpan, &entry.columnSpan);
        if (QWidget* widget = item->widget()) {
            entry.child = static_cast<int>(children.indexOf(widget));
            // The widget is not among the recorded children, for example because it is a window.
            // Keeping the entry with -1 would make buildLayout() put a stretch in its place.
            if (entry.child < 0) continue;
        } else if (QLayout* nested = item->layout()) {
            // Passes the same children on, because the widgets of a nested layout have the same
            // parent widget as those of the outer one.
            entry.nested = std::make_shared<L>(recordLayout(nested, children));
        } else {
            // A spacer. In a box it comes back through addStretch() with its recorded factor; the
            // form and grid branches of buildLayout() add nothing for it.
            entry.isStretch = true;
        }
        shape.items.push_back(std::move(entry));
    }
    return shape;
}

QWidget* build(const WidgetShape& s, QWidget* parent);

// The reverse of recordLayout(). The children must be the built widgets in recorded order, as they
// are looked up by index without a check. The owner is null for a nested layout, which gets its
// parent when the outer layout adds it.
QLayout* buildLayout(const WidgetShape::LayoutShape& shape, const std::vector<QWidget*>& children,
                     QWidget* owner) {
    using L = WidgetShape::LayoutShape;
    QLayout* layout = nullptr;
    QBoxLayout* box = nullptr;
    QFormLayout* form = nullptr;
    QGridLayout* grid = nullptr;
    switch (shape.kind) {
        case L::Kind::none:
            return nullptr;
        case L::Kind::vertical:
            layout = box = new QVBoxLayout;
            break;
        case L::Kind::horizontal:
            layout = box = new QHBoxLayout;
            break;
        case L::Kind::form:
            layout = form = new QFormLayout;
            break;
        case L::Kind::grid:
            layout = grid = new QGridLayout;
            break;
    }
    if (owner) owner->setLayout(layout);
    layout->setContentsMargins(shape.margins);
    layout->setSpacing(shape.spacing);
    for (const auto& item : shape.items) {
        // For a stretch both pointers end up null, which is how the box branch below recognises
        // it.
        QWidget* widget = item.child >= 0 ? children[item.child] : nullptr;
        QLayout* nested = item.nested ? buildLayout(*item.nested, children, nullptr) : nullptr;
        if (box) {
            if (widget)
                box->addWidget(widget, item.stretch, item.alignment);
            else if (nested)
                box->addLayout(nested, item.stretch);
            else
                box->addStretch(item.stretch);
        } else if (form) {
            const auto role = static_cast<QFormLayout::ItemRole>(item.formRole);
            if (widget)
                form->setWidget(item.row, role, widget);
            else if (nested)
                form->setLayout(item.row, role, nested);
        } else if (grid) {
            if (widget)
                grid->addWidget(widget, item.row, item.column, item.rowSpan, item.columnSpan, item.alignment);
            else if (nested)
                grid->addLayout(nested, item.row, item.column, item.rowSpan, item.columnSpan);
        }
    }
    return layout;
}

// The reverse of record(): makes the widget under its parent, which owns it from then on, sets the
// common properties, then builds the children and last the layout that arranges them. A parent is
// required, because un-hiding a widget without one at the end would open it as a window.
QWidget* build(const WidgetShape& s, QWidget* parent) {
    using K = WidgetShape::Kind;
    QWidget* w = nullptr;
    switch (s.kind) {
        case K::widget:
            w = new QWidget(parent);
            break;
        case K::frame: {
            auto* frame = new QFrame(parent);
            frame->setFrameShape(static_cast<QFrame::Shape>(s.frameShape));
            w = frame;
            break;
        }
        case K::label: {
            auto* label = new QLabel(s.text, parent);
            label->setFrameShape(static_cast<QFrame::Shape>(s.frameShape));
            w = label;
            break;
        }
        case K::pushButton:
        case K::toolButton:
        case K::checkBox:
        case K::radioButton: {
            QAbstractButton* button = nullptr;
            if (s.kind == K::pushButton) button = new QPushButton(s.text, parent);
            if (s.kind == K::toolButton) button = new QToolButton(parent);
            if (s.kind == K::checkBox) button = new QCheckBox(s.text, parent);
            if (s.kind == K::radioButton) button = new QRadioButton(s.text, parent);
            // The tool button has no constructor that takes a text, so it gets its text here; for
            // the others this sets the same text again.
            button->setText(s.text);
            // Must come before setChecked(), which does nothing on a button that is not checkable.
            button->setCheckable(s.checkable);
            button->setChecked(s.checked);
            w = button;
            break;
        }
        case K::lineEdit:
            w = new QLineEdit(s.text, parent);
            break;
        case K::textEdit: {
            auto* edit = new QTextEdit(parent);
            edit->setPlainText(s.text);
            w = edit;
            break;
        }
        case K::plainTextEdit:
            w = new QPlainTextEdit(s.text, parent);
            break;
        case K::comboBox: {
            auto* combo = new QComboBox(parent);
            combo->addItems(s.items);
            // Must follow addItems(): an empty box has no row to select, and adding the first item
            // selects it. A recorded -1 clears that selection again.
            combo->setCurrentIndex(s.current);
            w = combo;
            break;
        }
        case K::dateTimeEdit:
        case K::dateEdit:
        case K::timeEdit: {
            QDateTimeEdit* edit = s.kind == K::dateEdit   ? new QDateEdit(parent)
                                  : s.kind == K::timeEdit ? new QTimeEdit(parent)
                                                          : new QDateTimeEdit(parent);
            edit->setDisplayFormat(s.displayFormat);
            edit->setDateTime(s.dateTime);
            w = edit;
            break;
        }
        case K::spinBox: {
            auto* spin = new QSpinBox(parent);
            spin->setValue(s.current);
            w = spin;
            break;
        }
        case K::scrollArea: {
            auto* scroll = new QScrollArea(parent);
            scroll->setWidgetResizable(true);
            scroll->setFrameShape(static_cast<QFrame::Shape>(s.frameShape));
            // The content is built whole, with its layout, before setWidget() takes it over and
            // moves it into the viewport.
            if (s.scrollChild >= 0) scroll->setWidget(build(s.children[s.scrollChild], scroll));
            w = scroll;
            break;
        }
        case K::listView:
            w = new QListView(parent);
            break;
    }
    w->setObjectName(s.objectName);
    if (s.palette) w->setPalette(*s.palette);
    if (s.font) w->setFont(*s.font);
    // Skipped when empty, so a widget that had no style sheet costs no style work in the copy
    // either.
    if (!s.styleSheet.isEmpty()) w->setStyleSheet(s.styleSheet);
    w->setAutoFillBackground(s.autoFill);
    // A fixed size needs no case of its own: it was recorded as an equal minimum and maximum.
    w->setMinimumSize(s.minimum);
    w->setMaximumSize(s.maximum);
    w->setSizePolicy(s.policy);
    w->setEnabled(s.enabled);
    // The scroll area's content was already built in the switch; going through its children here
    // would build it a second time.
    if (s.kind != K::scrollArea) {
        std::vector<QWidget*> children;
        // Built in recorded order, so that position i matches the index i held by the layout
        // items.
        for (const auto& child : s.children) children.push_back(build(child, w));
        buildLayout(s.layout, children, w);
    }
    // Set after the children and the layout are in place. A child that is not hidden does not
    // appear yet; it waits until the dialog itself is shown.
    w->setHidden(s.hidden);
    return w;
}

// The sheet of BM_EditorOpen opened once, as widgets to copy.
WidgetShape openedSheetShape(bench::EditorStore& store, const std::shared_ptr<Event>& event, QSize* size,
                             int* widgets) {
    // Lives only for this call. The store and the event must outlast it, but nothing in the
    // returned shape points back to it.
    EventEditorSheet sheet(store.newModel(event), sheetOptions(store));
    sheet.show();
    // Lets the posted layout and show events run, so that the size and the hidden flags read next
    // are those of the opened sheet.
    QApplication::processEvents();
    *size = sheet.size();
    *widgets = static_cast<int>(sheet.findChildren<QWidget*>().size());
    WidgetShape shape = record(&sheet);
    shape.hidden = false;
    return shape;
}

void BM_EditorOpenBaseline(benchmark::State& state) {
    // Done before the first widget exists and outside the timed loop, so texts are measured with
    // the bundled fonts and neither benchmark times their loading.
    AppFontRegistry::shared().registerBundledFonts();
    bench::EditorStore store;
    const auto event = store.storeWeeklyMeeting(kGuests);
    QSize size;
    int sheetWidgets = 0;
    // Recorded once before timing starts. The rounds work from these constants alone and touch
    // neither the store nor a model.
    const WidgetShape shape = openedSheetShape(store, event, &size, &sheetWidgets);
    QImage image;
    int widgets = 0;
    for (auto _ : state) {
        // The root is made by hand because build() has no dialog kind. Its palette, font and fill
        // are therefore set here and not by build().
        auto* dialog = new QDialog;
        if (shape.palette) dialog->setPalette(*shape.palette);
        if (shape.font) dialog->setFont(*shape.font);
        dialog->setAutoFillBackground(shape.autoFill);
        std::vector<QWidget*> children;
        for (const auto& child : shape.children) children.push_back(build(child, dialog));
        buildLayout(shape.layout, children, dialog);
        // Only the width is fixed to the sheet's. The height is capped at the recorded maximum and
        // otherwise comes from the copied layout, so the copy does its own height calculation.
        dialog->setFixedWidth(size.width());
        dialog->setMaximumHeight(shape.maximum.height());
        dialog->show();
        QApplication::processEvents();
        paintOnce(*dialog, image);
        // Counting and deleting are left out of the time. The event loop runs once more before the
        // clock resumes, so leftovers of this dialog do not fall into the next round.
        state.PauseTiming();
        widgets = static_cast<int>(dialog->findChildren<QWidget*>().size());
        delete dialog;
        QApplication::processEvents();
        state.ResumeTiming();
    }
    keepLastFrame(image, "editor-open-baseline.png");
    // Two counts to hold side by side: the widgets of the last copy and those of the sheet it was
    // taken from. Both include the inner parts that Qt's composite widgets make, so a gap between
    // them shows how far the copy is from the sheet.
    state.counters["widgets"] = widgets;
    state.counters["sheet_widgets"] = sheetWidgets;
}
BENCHMARK(BM_EditorOpenBaseline)->Unit(benchmark::kMillisecond);

void BM_EditorOpen(benchmark::State& state) {
    AppFontRegistry::shared().registerBundledFonts();
    bench::EditorStore store;
    const auto event = store.storeWeeklyMeeting(kGuests);
    {
        // The first sheet of the process makes what every later one shares
        // (the zone list); the baseline copies an opened sheet too.
        QSize size;
        int widgets = 0;
        openedSheetShape(store, event, &size, &widgets);
    }
    QImage image;
    int widgets = 0;
    for (auto _ : state) {
        // Making the model and the options belongs to the timed part, as does everything up to the
        // painted frame. Only the stored event is reused between rounds.
        auto* sheet = new EventEditorSheet(store.newModel(event), sheetOptions(store));
        sheet->show();
        QApplication::processEvents();
        paintOnce(*sheet, image);
        state.PauseTiming();
        widgets = static_cast<int>(sheet->findChildren<QWidget*>().size());
        delete sheet;
        // All rounds share one store, so any send still in flight is finished here, off the clock,
        // and not during the next opening.
        store.drain();
        state.ResumeTiming();
    }
    keepLastFrame(image, "editor-open.png");
    state.counters["widgets"] = widgets;
}
BENCHMARK(BM_EditorOpen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvu
