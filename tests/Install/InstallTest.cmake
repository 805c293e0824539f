# Installs the build into a fresh prefix and checks that the result is a
# desktop program a Linux desktop takes: the files are where the desktop looks,
# the desktop entries and the AppStream metainfo pass their validators, and the
# icon, entries, metainfo, D-Bus services and search providers name one
# another consistently.
# The metainfo has its homepage and screenshot only when the build gives
# their addresses; the other case is written from the same template beside
# the prefix and validated too, so both stay valid whichever the build is.
#   cmake -DBUILD_DIR=<build> -DPREFIX=<scratch prefix> -DSOURCE_DIR=<checkout>
#         [-DWEBSITE_URL=<build's ORVU_WEBSITE_URL>] [-DSCREENSHOTS_URL=<build's ORVU_SCREENSHOTS_URL>]
#         -P InstallTest.cmake
cmake_minimum_required(VERSION 3.25)

foreach(required BUILD_DIR PREFIX SOURCE_DIR)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "${required} is not set")
    endif()
endforeach()
set(id "app.quillet.orvu")
set(share "${PREFIX}/share")
set(failures "")

# check(<message> <condition>...): records the message when the condition is false.
function(check message)
    if(NOT (${ARGN}))
        set(failures "${failures}\n  - ${message}" PARENT_SCOPE)
    endif()
endfunction()

# run(<name> <command>...): the exit status in <name>, its output in <name>_OUTPUT.
function(run name)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    set(${name} "${status}" PARENT_SCOPE)
    set(${name}_OUTPUT "${output}" PARENT_SCOPE)
endfunction()

function(stop_on_failures what)
    if(NOT failures STREQUAL "")
        message(FATAL_ERROR "The install into ${PREFIX} ${what}:${failures}")
    endif()
endfunction()

file(REMOVE_RECURSE "${PREFIX}")
run(install "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}")
check("cmake --install failed (${install}):\n${install_OUTPUT}" install STREQUAL "0")
stop_on_failures("failed")

# Every file in its place.
set(desktop_file "${share}/applications/${id}.desktop")
set(metainfo_file "${share}/metainfo/${id}.metainfo.xml")
set(service_file "${share}/dbus-1/services/${id}.service")
set(png_sizes 48 128 256)
set(widgets_entry "${PREFIX}/etc/xdg/autostart/${id}.Widgets.desktop")
set(search_service_file "${share}/dbus-1/services/${id}.SearchProvider.service")
set(search_provider_file "${share}/gnome-shell/search-providers/${id}.search-provider.ini")
set(runner_entry "${share}/krunner/dbusplugins/${id}.desktop")
set(expected_files "${PREFIX}/bin/orvu" "${desktop_file}" "${metainfo_file}" "${service_file}"
    "${share}/icons/hicolor/scalable/apps/${id}.svg" "${PREFIX}/bin/orvu-widgets" "${widgets_entry}"
    "${PREFIX}/bin/orvu-search-provider" "${search_service_file}" "${search_provider_file}" "${runner_entry}"
    "${PREFIX}/bin/orvu-cli")
foreach(size IN LISTS png_sizes)
    list(APPEND expected_files "${share}/icons/hicolor/${size}x${size}/apps/${id}.png")
endforeach()
foreach(path IN LISTS expected_files)
    check("missing ${path}" EXISTS "${path}")
endforeach()
stop_on_failures("is incomplete")

# The dated icon's midnight timer is enabled by its wants link.
if(EXISTS "${PREFIX}/bin/orvu-date-icon")
    set(timer_link "${PREFIX}/lib/systemd/user/timers.target.wants/orvu-dock-tile.timer")
    set(timer_target "")
    if(IS_SYMLINK "${timer_link}")
        file(READ_SYMLINK "${timer_link}" timer_target)
    endif()
    check("the icon's midnight timer is not enabled (${timer_link} -> '${timer_target}')"
        timer_target STREQUAL "../orvu-dock-tile.timer")
    check("the enabled timer names no installed unit" EXISTS "${PREFIX}/lib/systemd/user/orvu-dock-tile.timer")
endif()

# The installed binary runs from the prefix.
run(help "${PREFIX}/bin/orvu" --help)
check("the installed orvu --help did not run (${help}): ${help_OUTPUT}" help STREQUAL "0")
# It prints its usage and nothing else: no warning of Qt's, and a last line
# that ends like every other.
check("orvu --help printed a warning: ${help_OUTPUT}" NOT help_OUTPUT MATCHES "QObject::|Warning|warning")
check("orvu --help printed no usage: ${help_OUTPUT}" help_OUTPUT MATCHES "^Usage: orvu ")
check("orvu --help does not end its last line: ${help_OUTPUT}" help_OUTPUT MATCHES "\n$")

# The widgets program runs from the prefix too, and links neither the sync
# engine nor the application (the Google clients come with the intents, whose
# free-time answer asks Google's free/busy directly).
run(widgets_help "${PREFIX}/bin/orvu-widgets" --help)
check("the installed orvu-widgets --help did not run (${widgets_help}): ${widgets_help_OUTPUT}"
    widgets_help STREQUAL "0" AND widgets_help_OUTPUT MATCHES "^Usage: orvu-widgets ")
find_program(readelf readelf)
if(readelf)
    run(widgets_needed "${readelf}" -d "${PREFIX}/bin/orvu-widgets")
    check("orvu-widgets links the sync engine or the app: ${widgets_needed_OUTPUT}"
        NOT widgets_needed_OUTPUT MATCHES "liborvu_(sync|app)")
endif()

# The command line the desktop entry's actions run is there and runs.
run(cli_help "${PREFIX}/bin/orvu-cli" --help)
check("the installed orvu-cli --help did not run (${cli_help}): ${cli_help_OUTPUT}"
    cli_help STREQUAL "0" AND cli_help_OUTPUT MATCHES "^Usage: orvu-cli ")

# Each PNG icon is a PNG of its folder's size.
foreach(size IN LISTS png_sizes)
    set(png "${share}/icons/hicolor/${size}x${size}/apps/${id}.png")
    file(READ "${png}" signature LIMIT 8 HEX)
    file(READ "${png}" header OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING "${header}" 0 8 width)
    string(SUBSTRING "${header}" 8 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    check("${png} is ${width}x${height} (signature ${signature}), not a ${size} px PNG"
        signature STREQUAL "89504e470d0a1a0a" AND width EQUAL ${size} AND height EQUAL ${size})
endforeach()

find_program(desktop_file_validate desktop-file-validate)
find_program(appstreamcli appstreamcli)
if(NOT desktop_file_validate OR NOT appstreamcli)
    message(FATAL_ERROR "desktop-file-validate or appstreamcli is missing: run scripts/deps --install")
endif()

# The desktop entry passes its validator without a remark and names the
# installed icon and binary.
run(validate "${desktop_file_validate}" "${desktop_file}")
check("desktop-file-validate ${desktop_file} (${validate}):\n${validate_OUTPUT}"
    validate STREQUAL "0" AND NOT validate_OUTPUT MATCHES ".")
file(STRINGS "${desktop_file}" icon_line REGEX "^Icon=")
file(STRINGS "${desktop_file}" exec_lines REGEX "^Exec=")
# The first is the application's own; the actions' follow in their groups.
list(GET exec_lines 0 exec_line)
check("the desktop entry's icon is '${icon_line}', not the installed ${id}" icon_line STREQUAL "Icon=${id}")
check("the desktop entry runs '${exec_line}', not the installed orvu with its URLs" exec_line STREQUAL "Exec=orvu %U")
# Launchers start Orvu over the bus (its service file below) and its actions
# with ActivateAction; the others run the actions' command lines.
file(STRINGS "${desktop_file}" desktop_lines)
foreach(expected "DBusActivatable=true" "Exec=orvu-cli today --notify" "Exec=orvu-cli start-focus --notify"
        "Exec=orvu-cli availability --minutes 30 --notify" "Exec=orvu --action new-event"
        "Exec=orvu --action sync-now" "Exec=orvu --action settings" "Exec=orvu --action quick-add")
    check("the desktop entry lacks '${expected}'" expected IN_LIST desktop_lines)
endforeach()
file(READ "${desktop_file}" desktop_text)
string(REGEX MATCH "\nActions=today.start-focus.availability.new-event.sync-now.settings.quick-add.\n" actions_line
    "${desktop_text}")
check("the desktop entry does not offer the actions today, start-focus, availability, new-event, sync-now, settings and quick-add"
    actions_line)

# The widgets' login entry passes the validator too, starts the installed
# program's autostart mode and stays out of menus.
run(validate_widgets "${desktop_file_validate}" "${widgets_entry}")
check("desktop-file-validate ${widgets_entry} (${validate_widgets}):\n${validate_widgets_OUTPUT}"
    validate_widgets STREQUAL "0" AND NOT validate_widgets_OUTPUT MATCHES ".")
file(STRINGS "${widgets_entry}" widgets_exec_line REGEX "^Exec=")
file(STRINGS "${widgets_entry}" widgets_hidden_line REGEX "^NoDisplay=")
check("the widgets' entry runs '${widgets_exec_line}', not orvu-widgets --autostart"
    widgets_exec_line STREQUAL "Exec=orvu-widgets --autostart")
check("the widgets' entry shows in menus (${widgets_hidden_line})" widgets_hidden_line STREQUAL "NoDisplay=true")

# The metainfo passes AppStream's checks on its own and together with the
# installed entry and icons, and its screenshot is one of docs/screenshots/.
run(appstream "${appstreamcli}" validate --no-net "${metainfo_file}")
check("appstreamcli validate --no-net ${metainfo_file} (${appstream}):\n${appstream_OUTPUT}"
    appstream STREQUAL "0")
run(tree "${appstreamcli}" validate-tree --no-net "${PREFIX}")
check("appstreamcli validate-tree --no-net ${PREFIX} (${tree}):\n${tree_OUTPUT}" tree STREQUAL "0")
file(READ "${metainfo_file}" metainfo)
string(REGEX MATCH "<launchable type=\"desktop-id\">([^<]*)</launchable>" launchable "${metainfo}")
set(launched "${CMAKE_MATCH_1}")
check("the metainfo launches '${launched}', not the installed ${id}.desktop" launched STREQUAL "${id}.desktop")

# check_addresses(<metainfo text> <website> <screenshots> <what>): the
# homepage and the screenshot are there exactly when their address is, and
# the screenshot is one of docs/screenshots/.
function(check_addresses metainfo website screenshots what)
    string(REGEX MATCH "<url type=\"homepage\">([^<]*)</url>" homepage "${metainfo}")
    set(homepage "${CMAKE_MATCH_1}")
    check("${what}: the homepage is '${homepage}', not the build's '${website}'" homepage STREQUAL website)
    string(REGEX MATCHALL "<image>[^<]*</image>" images "${metainfo}")
    if(screenshots STREQUAL "")
        check("${what}: a screenshot without a screenshot address: ${images}" NOT metainfo MATCHES "<screenshots")
    else()
        check("${what}: no screenshot" images MATCHES ".")
    endif()
    foreach(image IN LISTS images)
        string(REGEX REPLACE "^<image>.*/([^/<]*)</image>$" "\\1" name "${image}")
        check("${what}: the screenshot ${image} is not a file of docs/screenshots/"
            image MATCHES "^<image>${screenshots}/" AND EXISTS "${SOURCE_DIR}/docs/screenshots/${name}")
    endforeach()
    set(failures "${failures}" PARENT_SCOPE)
endfunction()
check_addresses("${metainfo}" "${WEBSITE_URL}" "${SCREENSHOTS_URL}" "the installed metainfo")

# The other case from the same template: with a website when the build has
# none, without one when it has.
include("${SOURCE_DIR}/cmake/OrvuMetainfo.cmake")
if(WEBSITE_URL STREQUAL "")
    set(ORVU_WEBSITE_URL "https://orvu.example")
    set(ORVU_SCREENSHOTS_URL "https://orvu.example/docs/screenshots")
else()
    set(ORVU_WEBSITE_URL "")
    set(ORVU_SCREENSHOTS_URL "")
endif()
set(ORVU_PROJECT_LICENSE "LicenseRef-proprietary")
set(PROJECT_VERSION "0.0.0")
set(other_metainfo "${PREFIX}-other/${id}.metainfo.xml")
file(REMOVE_RECURSE "${PREFIX}-other")
orvu_write_metainfo("${SOURCE_DIR}/orvu_Calendar/App/Resources/${id}.metainfo.xml.in" "${other_metainfo}")
run(appstream_other "${appstreamcli}" validate --no-net "${other_metainfo}")
check("appstreamcli validate --no-net ${other_metainfo} (${appstream_other}):\n${appstream_other_OUTPUT}"
    appstream_other STREQUAL "0")
file(READ "${other_metainfo}" other_text)
check_addresses("${other_text}" "${ORVU_WEBSITE_URL}" "${ORVU_SCREENSHOTS_URL}" "the metainfo with the other website setting")
file(REMOVE_RECURSE "${PREFIX}-other")

# The bus starts the installed binary for the single-instance name.
file(STRINGS "${service_file}" service_lines)
set(service_name "Name=${id}")
set(service_exec "Exec=${PREFIX}/bin/orvu --background")
check("the D-Bus service does not start ${PREFIX}/bin/orvu without a window for ${id}: ${service_lines}"
    service_name IN_LIST service_lines AND service_exec IN_LIST service_lines)

# The desktop's search: the bus starts the installed provider for its name,
# GNOME Shell's entry names that name, its object and the installed desktop
# entry, and KRunner's entry is a valid D-Bus runner entry for the same name.
set(search_name "${id}.SearchProvider")
set(search_path "/app/quillet/orvu/SearchProvider")
file(STRINGS "${search_service_file}" search_service_lines)
set(search_service_name "Name=${search_name}")
set(search_service_exec "Exec=${PREFIX}/bin/orvu-search-provider")
check("the search provider's D-Bus service does not start ${PREFIX}/bin/orvu-search-provider for ${search_name}: ${search_service_lines}"
    search_service_name IN_LIST search_service_lines AND search_service_exec IN_LIST search_service_lines)
run(search_help "${PREFIX}/bin/orvu-search-provider" --help)
check("the installed orvu-search-provider --help did not run (${search_help}): ${search_help_OUTPUT}"
    search_help STREQUAL "0" AND search_help_OUTPUT MATCHES "^Usage: [^\n]*orvu-search-provider ")
file(STRINGS "${search_provider_file}" search_provider_lines)
foreach(expected "[Shell Search Provider]" "DesktopId=${id}.desktop" "BusName=${search_name}"
        "ObjectPath=${search_path}" "Version=2")
    check("GNOME Shell's search-provider entry lacks '${expected}': ${search_provider_lines}"
        expected IN_LIST search_provider_lines)
endforeach()
run(validate_runner "${desktop_file_validate}" "${runner_entry}")
check("desktop-file-validate ${runner_entry} (${validate_runner}):\n${validate_runner_OUTPUT}"
    validate_runner STREQUAL "0" AND NOT validate_runner_OUTPUT MATCHES ".")
file(STRINGS "${runner_entry}" runner_lines)
foreach(expected "Type=Service" "X-Plasma-API=DBus" "X-Plasma-DBusRunner-Service=${search_name}"
        "X-Plasma-DBusRunner-Path=${search_path}" "Icon=${id}")
    check("KRunner's entry lacks '${expected}': ${runner_lines}" expected IN_LIST runner_lines)
endforeach()
file(STRINGS "${runner_entry}" runner_name_line REGEX "^Name=.")
check("KRunner's entry has no name: ${runner_lines}" runner_name_line)
# The programs without windows load neither the application nor QtWidgets,
# not even through Orvu's own libraries that a build of shared libraries
# installs beside them.
if(readelf)
    file(GLOB_RECURSE own_libraries "${PREFIX}/*.so*")
    foreach(program orvu-search-provider orvu-cli orvu-date-icon)
        if(NOT EXISTS "${PREFIX}/bin/${program}")
            continue()
        endif()
        set(pending "${PREFIX}/bin/${program}")
        set(loaded "")
        while(pending)
            list(POP_FRONT pending file)
            run(needed "${readelf}" -d "${file}")
            string(REGEX MATCHALL "Shared library: \\[[^]\n]+\\]" entries "${needed_OUTPUT}")
            foreach(entry IN LISTS entries)
                string(REGEX REPLACE "^Shared library: \\[(.+)\\]$" "\\1" name "${entry}")
                if(name IN_LIST loaded)
                    continue()
                endif()
                list(APPEND loaded "${name}")
                foreach(own IN LISTS own_libraries)
                    get_filename_component(own_name "${own}" NAME)
                    if(own_name STREQUAL name)
                        list(APPEND pending "${own}")
                    endif()
                endforeach()
            endforeach()
        endwhile()
        check("${program} loads the app or QtWidgets: ${loaded}" NOT loaded MATCHES "liborvu_app|Qt6Widgets")
    endforeach()
endif()

stop_on_failures("is not a valid desktop program")
file(REMOVE_RECURSE "${PREFIX}")
message(STATUS "Installed into ${PREFIX}: every file in place and valid")
