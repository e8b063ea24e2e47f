include(GNUInstallDirs)

# The executable finds its library and its assets from its own place, so the installed tree can be moved.
file(RELATIVE_PATH library_from_executable ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
set_target_properties(tessmark PROPERTIES INSTALL_RPATH $ORIGIN/${library_from_executable})
install(TARGETS tessmark tessmark_game)

# The trailing "/." follows the link that a build on prebuilt assets has in this place.
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/. DESTINATION share/tessmark/assets)
install(FILES src/desktop/tessmark.desktop DESTINATION share/applications)
install(FILES ${PROJECT_BINARY_DIR}/assets/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME tessmark.png)
install(FILES CREDITS.md DESTINATION share/doc/tessmark)
