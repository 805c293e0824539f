# The application's folders in layers, lowest first. One line per layer: its
# target, whether it may use QtWidgets, and its folders in order. A folder
# includes only folders of lower layers and, within its layer, the folders
# listed before it; nothing includes App/, the composition root.
# orvu_Calendar/CMakeLists.txt builds the targets from this list and
# scripts/check-layers (cmake/CheckLayers.cmake) holds the tree to it.
set(ORVU_APP_LAYERS
    "headless|orvu_demo orvu_contacts orvu_accounts orvu_quickadd orvu_services|Demo Contacts Accounts QuickAdd AppServices"
    "headless|orvu_app_services|Runtime Services ViewData Diagnostics Notifications Push Focus Automation"
    "widgets|orvu_app_shared|Shared"
    "widgets|orvu_app_views|Popovers Grids Editor Inspector TaskInspector Sidebars"
    "widgets|orvu_app_windows|Settings MainWindow MenuBar Onboarding"
    "widgets|orvu_app|App"
)
