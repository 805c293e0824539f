#include "orvu_Calendar/MainWindow/RightSidebarContentModifier.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/Shared/KeyWindowKind.h"
#include "orvu_Calendar/ViewData/InspectorEditorSetting.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {

namespace {

// The window that has the keyboard: an open popup first.
const QWidget* keyWindow() {
    if (const QWidget* popup = QApplication::activePopupWidget()) return popup;
    return QApplication::activeWindow();
}

}  // namespace

RightSidebarContentModifier::RightSidebarContentModifier(
    MainWindowModel& model, NotificationCenter& center, UserDefaults& defaults, QWidget* window,
    std::function<QWidget*(QWidget* parent)> makeFocusReport)
    : QObject(window),
      m_model(model),
      m_defaults(defaults),
      m_window(window),
      m_makeFocusReport(std::move(makeFocusReport)),
      m_inspectorEditorEnabled(InspectorEditorSetting::isOn(&defaults)) {
    const auto onMain = [this](void (RightSidebarContentModifier::*handler)()) {
        return [self = QPointer<RightSidebarContentModifier>(this), handler](const Notification&) {
            if (self) (self.data()->*handler)();
        };
    };
    m_tokens.push_back(center.addObserver(QString::fromLatin1(kShowFocusReportNotification),
                                          onMain(&RightSidebarContentModifier::showFocusReport)));
    m_tokens.push_back(
        center.addObserver(QString::fromLatin1(kShowKeyboardShortcutsNotification),
                           [self = QPointer<RightSidebarContentModifier>(this)](const Notification&) {
                               if (self) self->toggleShortcuts();
                           }));
    m_tokens.push_back(center.addObserver(QString::fromLatin1(kDismissOverlayNotification),
                                          onMain(&RightSidebarContentModifier::foldAndClose)));
    connect(&m_defaults, &UserDefaults::changed, this, [this](const QString& key) {
        if (key == QLatin1String(InspectorEditorSetting::kKey)) inspectorEditorChanged();
    });
}

RightSidebarContentModifier::~RightSidebarContentModifier() = default;

void RightSidebarContentModifier::showFocusReport() {
    if (m_focusReport) return;
    auto* sheet = new QDialog(m_window);
    sheet->setWindowModality(Qt::WindowModal);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setWindowTitle(tr("Focus report"));
    sheet->setFixedSize(kFocusReportWidth, kFocusReportHeight);
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget* content = m_makeFocusReport ? m_makeFocusReport(sheet) : new QLabel(tr("Focus report"), sheet);
    layout->addWidget(content);
    m_focusReport = sheet;
    sheet->open();
}

void RightSidebarContentModifier::toggleShortcuts() {
    RightSidebarState state = m_model.rightSidebar();
    // The list lives in the widget stack, under the inspector and the search.
    const bool listShows =
        m_model.rightSidebarShows() && state.content.kind() == RightSidebarContent::Kind::widgets;
    m_model.askForRightSidebar();
    state.closeInspector();
    state.closeSearch();
    state.isShortcutsExpanded = listShows ? !state.isShortcutsExpanded : true;
    m_model.setRightSidebar(state);
}

void RightSidebarContentModifier::foldAndClose() {
    RightSidebarState state = m_model.rightSidebar();
    if (state.isShortcutsExpanded) {
        state.isShortcutsExpanded = false;
        m_model.setRightSidebar(state);
    }
    if (!m_model.rightSidebar().isInspecting()) return;
    // Escape in an event popover belongs to the popover.
    if (classifyKeyWindow(keyWindow()) == KeyWindowKind::popover) return;
    closeInspector();
}

void RightSidebarContentModifier::closeInspector() {
    RightSidebarState state = m_model.rightSidebar();
    if (!state.isInspecting()) return;
    state.content = state.resting;
    state.collapseShortcutsUnlessWidgets();
    m_model.setRightSidebar(state);
}

void RightSidebarContentModifier::inspectorEditorChanged() {
    const bool enabled = InspectorEditorSetting::isOn(&m_defaults);
    if (enabled == m_inspectorEditorEnabled) return;
    m_inspectorEditorEnabled = enabled;
    if (!enabled) closeInspector();
}

}  // namespace orvu
