# `cmake --install`: the orvu program and what makes it a desktop program
# (desktop entry, icons, AppStream metainfo, D-Bus activation, the desktop
# search's provider), under the prefix given at install time
# (CMAKE_INSTALL_PREFIX, GNUInstallDirs).
include(GNUInstallDirs)

set(ORVU_APPLICATION_ID "app.quillet.orvu")
set(ORVU_PROJECT_LICENSE "LicenseRef-proprietary" CACHE STRING
    "SPDX licence expression of the project, for the AppStream metainfo")
# The screenshots are served from the website, when there is one.
if(ORVU_WEBSITE_URL)
    set(orvu_default_screenshots_url "${ORVU_WEBSITE_URL}/docs/screenshots")
else()
    set(orvu_default_screenshots_url "")
endif()
set(ORVU_SCREENSHOTS_URL "${orvu_default_screenshots_url}" CACHE STRING
    "Where the files of docs/screenshots/ are served, for the AppStream metainfo (empty: no screenshot)")
include("${CMAKE_CURRENT_LIST_DIR}/OrvuMetainfo.cmake")

set(orvu_app_dir "${PROJECT_SOURCE_DIR}/orvu_Calendar/App")
set(orvu_install_staging "${PROJECT_BINARY_DIR}/install")

install(TARGETS orvu RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
# A build of shared libraries (dev, ci) installs them beside, in a folder of
# their own that only Orvu's programs look in.
get_property(orvu_shared_libraries GLOBAL PROPERTY ORVU_SHARED_LIBRARY_TARGETS)
if(orvu_shared_libraries)
    install(TARGETS ${orvu_shared_libraries} LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}/orvu")
    # Each finds the ones it links privately beside itself: a program's own
    # search path reaches only what the program itself links.
    set_target_properties(${orvu_shared_libraries} PROPERTIES INSTALL_RPATH "$ORIGIN")
    set_target_properties(orvu PROPERTIES INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}/orvu")
    foreach(program orvu-date-icon orvu-widgets orvu-search-provider orvu-cli)
        if(TARGET ${program})
            set_target_properties(${program} PROPERTIES INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}/orvu")
        endif()
    endforeach()
endif()
install(FILES "${orvu_app_dir}/${ORVU_APPLICATION_ID}.desktop"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")

# The icon: the SVG itself, and PNGs rendered from it at build time for the
# desktops that do not scale SVG icons. They are the plain icon that shows
# whenever orvu-date-icon has no dated icon in the user's data folder
# (48, 256 and 512 px there).
install(FILES "${orvu_app_dir}/Resources/${ORVU_APPLICATION_ID}.svg"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
set(orvu_icon_pngs)
foreach(size 48 128 256 512)
    set(folder "${orvu_install_staging}/icons/hicolor/${size}x${size}/apps")
    set(png "${folder}/${ORVU_APPLICATION_ID}.png")
    add_custom_command(OUTPUT "${png}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${folder}"
        COMMAND orvu_icon_render "${orvu_app_dir}/Resources/${ORVU_APPLICATION_ID}.svg" ${size} "${png}"
        DEPENDS orvu_icon_render "${orvu_app_dir}/Resources/${ORVU_APPLICATION_ID}.svg"
        COMMENT "Rendering the ${size} px application icon"
        VERBATIM)
    list(APPEND orvu_icon_pngs "${png}")
    install(FILES "${png}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
add_custom_target(orvu_icons DEPENDS ${orvu_icon_pngs})
add_dependencies(orvu orvu_icons)

orvu_write_metainfo("${orvu_app_dir}/Resources/${ORVU_APPLICATION_ID}.metainfo.xml.in"
    "${orvu_install_staging}/${ORVU_APPLICATION_ID}.metainfo.xml")
install(FILES "${orvu_install_staging}/${ORVU_APPLICATION_ID}.metainfo.xml"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# The session bus starts Orvu for a call to its single-instance name. The
# service file names the binary by its absolute path, and the prefix is only
# known at install time (`cmake --install --prefix`), so it is written then.
if(IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}")
    set(orvu_bindir_code "${CMAKE_INSTALL_BINDIR}")
else()
    set(orvu_bindir_code "\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}")
endif()
install(CODE "
    set(ORVU_INSTALLED_BINARY \"${orvu_bindir_code}/orvu\")
    configure_file(\"${orvu_app_dir}/Resources/${ORVU_APPLICATION_ID}.service.in\"
        \"${orvu_install_staging}/${ORVU_APPLICATION_ID}.service\" @ONLY)
")
install(FILES "${orvu_install_staging}/${ORVU_APPLICATION_ID}.service"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/dbus-1/services")

# The dated icon while Orvu is closed: orvu-date-icon and the systemd user
# timer that runs it after midnight (systemd reads user units from
# <prefix>/lib/systemd/user). Its service names the program by absolute path.
# The units keep the name earlier versions installed, which users enabled
# them by: a renamed unit would leave their enabled timer pointing at nothing.
if(TARGET orvu-date-icon)
    install(TARGETS orvu-date-icon RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
    set(orvu_units_dir "${PROJECT_SOURCE_DIR}/lib/systemd/user")
    install(CODE "
        set(ORVU_INSTALLED_DATE_ICON \"${orvu_bindir_code}/orvu-date-icon\")
        configure_file(\"${orvu_units_dir}/orvu-dock-tile.service.in\"
            \"${orvu_install_staging}/orvu-dock-tile.service\" @ONLY)
    ")
    install(FILES "${orvu_install_staging}/orvu-dock-tile.service" "${orvu_units_dir}/orvu-dock-tile.timer"
        DESTINATION "lib/systemd/user")
    # Enabled for every user, as `systemctl --global enable` does it: the
    # timer's wants link beside the units, so the icon file turns to the new
    # day after midnight without a step of the user's.
    install(CODE "
        set(orvu_wants \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/lib/systemd/user/timers.target.wants\")
        file(MAKE_DIRECTORY \"\${orvu_wants}\")
        file(CREATE_LINK \"../orvu-dock-tile.timer\" \"\${orvu_wants}/orvu-dock-tile.timer\" SYMBOLIC)
    ")
    add_dependencies(orvu orvu-date-icon)
endif()

# The desktop widgets: orvu-widgets and its login entry, which the session
# starts for every user (XDG autostart reads <sysconfdir>/xdg/autostart; with
# the prefix /usr that is /etc/xdg/autostart). The entry is the text the
# program's own AutostartFile writer makes (`orvu-widgets --autostart-entry`),
# so it is written at build time by the built program.
if(TARGET orvu-widgets)
    install(TARGETS orvu-widgets RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
    set(orvu_widgets_entry "${orvu_install_staging}/app.quillet.orvu.Widgets.desktop")
    add_custom_command(OUTPUT "${orvu_widgets_entry}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${orvu_install_staging}"
        COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:orvu-widgets> --autostart-entry > "${orvu_widgets_entry}"
        DEPENDS orvu-widgets
        COMMENT "Writing the widgets' autostart entry"
        VERBATIM)
    add_custom_target(orvu_widgets_autostart DEPENDS "${orvu_widgets_entry}")
    add_dependencies(orvu orvu_widgets_autostart)
    if(IS_ABSOLUTE "${CMAKE_INSTALL_SYSCONFDIR}" OR CMAKE_INSTALL_PREFIX STREQUAL "/usr")
        set(orvu_autostart_dir "${CMAKE_INSTALL_FULL_SYSCONFDIR}/xdg/autostart")
    else()
        set(orvu_autostart_dir "${CMAKE_INSTALL_SYSCONFDIR}/xdg/autostart")
    endif()
    install(FILES "${orvu_widgets_entry}" DESTINATION "${orvu_autostart_dir}")
endif()

# The command line, which the desktop entry's actions run.
if(TARGET orvu-cli)
    install(TARGETS orvu-cli RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
    add_dependencies(orvu orvu-cli)
endif()

# The desktop's search: orvu-search-provider, which the session bus starts
# for its name (the service file names it by absolute path, written at
# install time like Orvu's own), GNOME Shell's search-provider entry (which
# names the installed desktop entry) and KRunner's D-Bus runner entry.
if(TARGET orvu-search-provider)
    set(orvu_search_dir "${PROJECT_SOURCE_DIR}/tools/SearchProvider")
    install(TARGETS orvu-search-provider RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
    install(CODE "
        set(ORVU_INSTALLED_SEARCH_PROVIDER \"${orvu_bindir_code}/orvu-search-provider\")
        configure_file(\"${orvu_search_dir}/${ORVU_APPLICATION_ID}.SearchProvider.service.in\"
            \"${orvu_install_staging}/${ORVU_APPLICATION_ID}.SearchProvider.service\" @ONLY)
    ")
    install(FILES "${orvu_install_staging}/${ORVU_APPLICATION_ID}.SearchProvider.service"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/dbus-1/services")
    install(FILES "${orvu_search_dir}/${ORVU_APPLICATION_ID}.search-provider.ini"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/gnome-shell/search-providers")
    install(FILES "${orvu_search_dir}/${ORVU_APPLICATION_ID}.krunner.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/krunner/dbusplugins" RENAME "${ORVU_APPLICATION_ID}.desktop")
    add_dependencies(orvu orvu-search-provider)
endif()
