# Lays the desktop entry, the icon and the AppStream description where the freedesktop
# conventions put them, so that the installed app can be started from a desktop's menu.

set(DESKTOP_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
set(APP_ID ${KAVANTI_APP_ID})
configure_file(${DESKTOP_TEMPLATES}/metainfo.xml.in
    ${PROJECT_BINARY_DIR}/desktop/${APP_ID}.metainfo.xml @ONLY)

install(FILES ${PROJECT_BINARY_DIR}/desktop/${APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/assets/pictures/emblems/drum.svg
    DESTINATION share/icons/hicolor/scalable/apps RENAME ${APP_ID}.svg)

# The entry names the program by its full path, which is known only once the prefix is, so it is
# written at install time. Within the quotes of Exec, \ " ` and $ are escaped, and the entry's
# own escaping then doubles each backslash.
install(CODE "
    set(APP_ID [[${APP_ID}]])
    set(EXEC \"\${CMAKE_INSTALL_PREFIX}/bin/kavanti\")
    string(REGEX REPLACE [[([\\\\\"`$])]] [[\\\\\\1]] EXEC \"\${EXEC}\")
    string(REPLACE [[\\]] [[\\\\]] EXEC \"\${EXEC}\")
    set(EXEC \"\\\"\${EXEC}\\\"\")
    set(entry \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/\${APP_ID}.desktop\")
    message(STATUS \"Installing: \${entry}\")
    configure_file([[${DESKTOP_TEMPLATES}/entry.desktop.in]] \"\${entry}\" @ONLY)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${entry}\")
")
