# SPDX-License-Identifier: MIT
# What `cmake --install` puts under the prefix: the libraries, their public headers under
# include/quenkar/ (included as in this tree: "window/window.h", "platform/win32.h"), the CMake
# package (find_package(quenkar): quenkar::quenkar, quenkar::platform, quenkar::winmain),
# quenkar.pc and quenkar-winmain.pc for pkg-config, and quenkar_add_resources with the generator
# it runs. The demo and the layer's test interface stay out.
include(CMakePackageConfigHelpers)

set(QUENKAR_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/quenkar)
set(QUENKAR_INCLUDE_DIR ${CMAKE_INSTALL_INCLUDEDIR}/quenkar)

if(TARGET quenkar)
  set_target_properties(quenkar PROPERTIES EXPORT_NAME quenkar)
  install(TARGETS quenkar EXPORT quenkarTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
  install(DIRECTORY application window dispatch graphics menus containers
          DESTINATION ${QUENKAR_INCLUDE_DIR} FILES_MATCHING PATTERN "*.h")
endif()
install(FILES ${PROJECT_BINARY_DIR}/include/quenkar_version.h DESTINATION ${QUENKAR_INCLUDE_DIR})
install(FILES platform/win32.h DESTINATION ${QUENKAR_INCLUDE_DIR}/platform)

if(NOT WIN32)
  set_target_properties(quenkar_platform PROPERTIES EXPORT_NAME platform)
  set_target_properties(quenkar_formats PROPERTIES EXPORT_NAME formats)
  set_target_properties(quenkar_resource_generator PROPERTIES EXPORT_NAME resource_generator)
  # Windows has its own start-up code that calls WinMain.
  set_target_properties(quenkar_winmain PROPERTIES EXPORT_NAME winmain)
  install(TARGETS quenkar_platform quenkar_formats quenkar_winmain EXPORT quenkarTargets
          ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
  install(TARGETS quenkar_resource_generator EXPORT quenkarTargets
          RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/quenkar)
  install(DIRECTORY platform/win32 DESTINATION ${QUENKAR_INCLUDE_DIR}/platform
          FILES_MATCHING PATTERN "*.h")
  # What the generated resource table of a program includes.
  install(FILES platform/kernel32/embedded_resources.h
          DESTINATION ${QUENKAR_INCLUDE_DIR}/platform/kernel32)
endif()

install(EXPORT quenkarTargets NAMESPACE quenkar:: DESTINATION ${QUENKAR_CMAKE_DIR})
configure_package_config_file(cmake/quenkarConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/quenkarConfig.cmake
                              INSTALL_DESTINATION ${QUENKAR_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/quenkarConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/quenkarConfig.cmake
              ${PROJECT_BINARY_DIR}/quenkarConfigVersion.cmake cmake/QuenkarDependencies.cmake
              cmake/QuenkarResources.cmake
        DESTINATION ${QUENKAR_CMAKE_DIR})

if(NOT WIN32)
  # pkg-config: the libraries in link order, then the system libraries they use.
  set(QUENKAR_PC_REQUIRES "freetype2 fontconfig libpng pixman-1")
  if(QUENKAR_X11)
    string(APPEND QUENKAR_PC_REQUIRES
           " xcb xcb-shm xcb-render xcb-renderutil xcb-shape xcb-xkb xkbcommon xkbcommon-x11")
  endif()
  configure_file(cmake/quenkar.pc.in ${PROJECT_BINARY_DIR}/quenkar.pc @ONLY)
  configure_file(cmake/quenkar-winmain.pc.in ${PROJECT_BINARY_DIR}/quenkar-winmain.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/quenkar.pc ${PROJECT_BINARY_DIR}/quenkar-winmain.pc
          DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endif()
