# install.cmake - what `cmake --install` puts where (GNUInstallDirs) and the
# Debian package `cpack -G DEB` makes of it. Included by CMakeLists.txt.
include(GNUInstallDirs)
set(MESHVIEW_GENERATED ${CMAKE_BINARY_DIR}/generated)

# The bash completion of each program, written by a build tool from the
# program's option table.
add_executable(meshview-completion src/app/completion_main.cpp)
target_link_libraries(meshview-completion PRIVATE meshview_app)
foreach(program meshview meshview-preview)
  add_custom_command(OUTPUT ${MESHVIEW_GENERATED}/completions/${program}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${MESHVIEW_GENERATED}/completions
    COMMAND meshview-completion ${program} > ${MESHVIEW_GENERATED}/completions/${program}
    DEPENDS meshview-completion VERBATIM)
  list(APPEND MESHVIEW_INSTALL_OUTPUTS ${MESHVIEW_GENERATED}/completions/${program})
endforeach()

# The manual pages: scdoc sources in docs/man/, the version filled in from
# project(), gzipped without a time stamp.
find_program(SCDOC scdoc)
find_program(GZIP gzip REQUIRED)
if(NOT SCDOC)
  message(WARNING "scdoc not found (apt-get install scdoc): the manual pages are not built or installed")
endif()
set(MESHVIEW_MAN_PAGES meshview.1 meshview-preview.1)
foreach(page ${MESHVIEW_MAN_PAGES})
  if(NOT SCDOC)
    break()
  endif()
  set(man ${MESHVIEW_GENERATED}/man/${page})
  configure_file(docs/man/${page}.scd ${man}.scd @ONLY)
  add_custom_command(OUTPUT ${man}.gz
    COMMAND ${SCDOC} < ${man}.scd > ${man}
    COMMAND ${GZIP} -n -9 -f -k ${man}
    DEPENDS ${man}.scd VERBATIM)
  list(APPEND MESHVIEW_INSTALL_OUTPUTS ${man}.gz)
  install(FILES ${man}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
add_custom_target(meshview-install-files ALL DEPENDS ${MESHVIEW_INSTALL_OUTPUTS})

# The changelog (debian/changelog), gzipped as a native Debian package has it.
set(MESHVIEW_CHANGELOG ${MESHVIEW_GENERATED}/changelog.gz)
add_custom_command(OUTPUT ${MESHVIEW_CHANGELOG}
  COMMAND ${GZIP} -n -9 -c ${CMAKE_SOURCE_DIR}/debian/changelog > ${MESHVIEW_CHANGELOG}
  DEPENDS ${CMAKE_SOURCE_DIR}/debian/changelog VERBATIM)
add_custom_target(meshview-changelog ALL DEPENDS ${MESHVIEW_CHANGELOG})

install(TARGETS meshview meshview-preview RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${MESHVIEW_GENERATED}/completions/meshview ${MESHVIEW_GENERATED}/completions/meshview-preview
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES docs/gallery/graph.dat DESTINATION ${CMAKE_INSTALL_DATADIR}/meshview/examples)
install(DIRECTORY docs/examples/ DESTINATION ${CMAKE_INSTALL_DATADIR}/meshview/examples
  FILES_MATCHING PATTERN "*.dat")
install(FILES README.md debian/copyright ${MESHVIEW_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian package: meshview_VERSION_ARCH.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME meshview)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Meshview maintainers <maintainers@users.noreply.c-seed-c3d697b9.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "wire-frame pictures of curves and surfaces in the terminal")
# The long description: CPack puts the summary line above it and indents it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Meshview draws three-dimensional wire-frame pictures of curves and
surfaces typed as equations (y = f(x), z = f(x, y), parametric curves and
maps) or built from predefined solids. It runs in a terminal with
pull-down menus and forms; graphing mode shows a graph and turns it with
the cursor keys, in braille, sixel or kitty graphics.

Pictures can also be made without the terminal (meshview --render) as
PNG, SVG, PDF or an animated GIF, or printed as dot-matrix bit images;
meshview-preview shows such a printout as PNG pages.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The font of the numbers and titles in pictures, which no library pulls in.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
