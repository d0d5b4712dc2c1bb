# SPDX-License-Identifier: GPL-3.0-or-later
# Runs at install time, when the real prefix is known: writes the desktop entry
# whose Exec= names the installed program, and installs it. It sets no Path=:
# the toy finds its installed sounds by itself, and its File dialogs then start
# in the user's home folder.
#   TEMPLATE: the entry's template; WORK_FOLDER: where to write it first
#   BINDIR, DATADIR: install folders, relative to the prefix or absolute
#   SUBFOLDER: where under DATADIR it goes (applications unless given)

function(FullInstallPath folder result)
  if(IS_ABSOLUTE "${folder}")
    set(${result} "${folder}" PARENT_SCOPE)
  else()
    set(${result} "${CMAKE_INSTALL_PREFIX}/${folder}" PARENT_SCOPE)
  endif()
endfunction()

# A desktop entry value is a string with backslash escapes; an Exec= program
# path is also quoted when it holds characters the launcher would split on.
function(DesktopString value result)
  string(REPLACE "\\" "\\\\" value "${value}")
  set(${result} "${value}" PARENT_SCOPE)
endfunction()

function(DesktopExecArgument value result)
  string(REPLACE "%" "%%" value "${value}")
  if(value MATCHES "[] \t\"'\\\\><~|&;$*?#()`[]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" value "${value}")
    set(value "\"${value}\"")
  endif()
  DesktopString("${value}" value)
  set(${result} "${value}" PARENT_SCOPE)
endfunction()

FullInstallPath("${BINDIR}" bindir)
FullInstallPath("${DATADIR}" datadir)
DesktopExecArgument("${bindir}/tapstorm" TAPSTORM_EXEC)
DesktopString("${bindir}/tapstorm" TAPSTORM_TRYEXEC)
if(NOT SUBFOLDER)
  set(SUBFOLDER applications)
endif()
# One file for each destination, so installs to two places at once (a package
# being made while another prefix is installed) never share it.
string(MD5 destination_key "$ENV{DESTDIR}|${CMAKE_INSTALL_PREFIX}")
get_filename_component(entry_name "${TEMPLATE}" NAME_WLE)
set(entry "${WORK_FOLDER}/${destination_key}/${entry_name}")
configure_file("${TEMPLATE}" "${entry}" @ONLY)
file(INSTALL DESTINATION "${datadir}/${SUBFOLDER}" TYPE FILE FILES "${entry}")
