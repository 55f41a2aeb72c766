# What an installation holds besides the program and its modules (installed by
# their own folders): the desktop entry, the AppStream metadata, icons, the
# manual page, bash completion and the licence. scripts/package.sh turns an
# installation into a Debian package.
set(VT_RESOURCES ${PROJECT_SOURCE_DIR}/resources)
install(FILES ${VT_RESOURCES}/example.orbent.veltrane.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VT_RESOURCES}/example.orbent.veltrane.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${VT_RESOURCES}/icons/veltrane.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 48 128 256)
  install(FILES ${VT_RESOURCES}/icons/veltrane-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME veltrane.png)
endforeach()
install(FILES ${VT_RESOURCES}/man/veltrane.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${VT_RESOURCES}/completion/veltrane DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/veltrane RENAME copyright)
