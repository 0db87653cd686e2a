# SPDX-License-Identifier: MIT
# quenkar_add_resources(target LIST_FILE) embeds the resources a list names into an executable.
#
# The list holds one resource a line, `NAME TYPE "path"`: NAME a number (1 to 65535) or an
# identifier, TYPE one of BITMAP, ICON, CURSOR, RCDATA, the path relative to the list. Blank lines
# and lines starting with // are skipped. On Windows the list becomes an .rc file for the
# resource compiler; elsewhere a generator checks the files and writes the table our layer's
# FindResourceA reads.
if(WIN32)
  enable_language(RC)
endif()

function(quenkar_add_resources target list_file)
  get_filename_component(list_path "${list_file}" ABSOLUTE)
  get_filename_component(list_dir "${list_path}" DIRECTORY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${list_path}")

  file(STRINGS "${list_path}" lines)
  set(files "")
  set(script "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*(//.*)?$")
      continue()
    endif()
    if(NOT line MATCHES "^[ \t]*([^ \t]+)[ \t]+([^ \t]+)[ \t]+\"([^\"]+)\"[ \t\r]*$")
      message(FATAL_ERROR "${list_path}: expected NAME TYPE \"file\", got: ${line}")
    endif()
    set(file "${list_dir}/${CMAKE_MATCH_3}")
    list(APPEND files "${file}")
    string(APPEND script "${CMAKE_MATCH_1} ${CMAKE_MATCH_2} \"${file}\"\n")
  endforeach()

  if(WIN32)
    set(rc "${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.rc")
    file(CONFIGURE OUTPUT "${rc}" CONTENT "${script}" @ONLY)
    target_sources(${target} PRIVATE "${rc}")
  else()
    set(table "${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.cpp")
    add_custom_command(
      OUTPUT "${table}"
      COMMAND quenkar::resource_generator "${list_path}" "${table}"
      DEPENDS quenkar::resource_generator "${list_path}" ${files}
      COMMENT "Embedding the resources of ${target}"
      VERBATIM)
    target_sources(${target} PRIVATE "${table}")
  endif()
endfunction()
