#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <functional>

#include "orvu_Calendar/Editor/EventEditorSheet.h"

class QWidget;

namespace orvu {

class ContactsService;
class LocationAccess;
class MainWindowModel;

// Shows the event editor sheet over `parent` while the window model's editor
// item is set, one sheet (and one editor model) per item: a new item
// replaces a shown sheet, a cleared item closes it. Closing the sheet
// (Cancel, Escape or a finished save) clears the item. Without a repository
// nothing is shown. A shown sheet's model follows the window's calendar
// list.
//
// Main thread only; a child of `parent`.
class EditorSheetPresenter : public QObject {
    Q_OBJECT

public:
    struct Environment {
        // What each new editor model reads besides the item.
        std::function<EventEditorModel::Environment()> modelEnvironment;
        std::function<AppTheme()> theme;
        // The section contents and repeat controls built outside the sheet.
        EditorSectionFactories factories;
        EditorSectionFactory repeatControls;
        std::function<QCoro::Task<void>()> performTaskSync;
        // The accesses the permission prompts show, and "Open Settings".
        std::shared_ptr<ContactsService> contacts;
        std::shared_ptr<LocationAccess> location;
        std::function<void(const QString& tab)> openSettings;
        // The connect-account flow, for a new event while no account is connected.
        std::function<void()> connectAccount;
    };

    EditorSheetPresenter(MainWindowModel& model, Environment environment, QWidget* parent);
    ~EditorSheetPresenter() override;

    // The sheet shown, or null.
    EventEditorSheet* sheet() const { return m_sheet; }

private:
    void itemChanged();
    void closeSheet();

    MainWindowModel& m_model;
    Environment m_environment;
    QPointer<QWidget> m_parent;
    QPointer<EventEditorSheet> m_sheet;
    QUuid m_shownItem;
};

}  // namespace orvu
