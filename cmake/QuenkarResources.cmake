# SPDX-License-Identifier: MIT
# quenkar_add_resources(target LIST_FILE) embeds the resources a list names into an executable.
#
# The list is a small resource script. A file resource takes one line, `NAME TYPE "path"`: NAME
# a number (1 to 65535) or an identifier, TYPE one of BITMAP, ICON, CURSOR, RCDATA, the path
# relative to the list. Menus and strings are written in the list itself, as the resource
# compiler reads them:
#
#   MAIN MENU                              STRINGTABLE
#   BEGIN                                  BEGIN
#     POPUP "&File"                          1 "Hello"
#     BEGIN                                  2 "Tab\tseparated"
#       MENUITEM "&Open\tCtrl+O", 101      END
#       MENUITEM SEPARATOR
#       MENUITEM "E&xit", 102, GRAYED
#     END
#   END
#
# MENU entries take the options CHECKED, GRAYED, INACTIVE, HELP, MENUBARBREAK and MENUBREAK;
# MENUEX entries `MENUITEM "text", id, type, state` and `POPUP "text", id, type, state, helpId`
# with numbers or MFT_/MFS_ names joined by |. Text is UTF-8 with the escapes "" \" \\ \t \n
# and \a. Lines starting with // are skipped. On Windows the list becomes an .rc file for the
# resource compiler; elsewhere a generator checks it and the files and writes the table our
# layer's FindResourceA reads.
if(WIN32)
  enable_language(RC)
endif()

function(quenkar_add_resources target list_file)
  get_filename_component(list_path "${list_file}" ABSOLUTE)
  get_filename_component(list_dir "${list_path}" DIRECTORY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${list_path}")

  # Lines by hand: a CMake list splits at semicolons, and brackets and backslashes change where,
  # so the three stand aside while the text is a list.
  string(ASCII 26 semicolon)
  string(ASCII 27 backslash)
  string(ASCII 28 open)
  string(ASCII 29 close)
  file(READ "${list_path}" text)
  string(REPLACE ";" "${semicolon}" text "${text}")
  string(REPLACE "\\" "${backslash}" text "${text}")
  string(REPLACE "[" "${open}" text "${text}")
  string(REPLACE "]" "${close}" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(files "")
  # The list is UTF-8; the resource compiler reads the system's code page unless told.
  set(script "#include <windows.h>\n#pragma code_page(65001)\n")
  set(depth 0)
  foreach(line IN LISTS lines)
    string(REPLACE "${semicolon}" ";" line "${line}")
    string(REPLACE "${backslash}" "\\" line "${line}")
    string(REPLACE "${open}" "[" line "${line}")
    string(REPLACE "${close}" "]" line "${line}")
    if(line MATCHES "^[ \t]*(BEGIN|{)[ \t\r]*(//.*)?$")
      math(EXPR depth "${depth} + 1")
    elseif(line MATCHES "^[ \t]*(END|})[ \t\r]*(//.*)?$")
      math(EXPR depth "${depth} - 1")
    elseif(depth EQUAL 0 AND line MATCHES
                             "^[ \t]*([^ \t]+)[ \t]+([^ \t]+)[ \t]+\"([^\"]+)\"[ \t\r]*$")
      # A file resource: the path made absolute, for the resource compiler and the dependencies.
      set(file "${list_dir}/${CMAKE_MATCH_3}")
      list(APPEND files "${file}")
      set(line "${CMAKE_MATCH_1} ${CMAKE_MATCH_2} \"${file}\"")
    endif()
    string(APPEND script "${line}\n")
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
