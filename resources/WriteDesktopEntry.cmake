# Runs at install time, when the real prefix is known: writes the desktop entry
# whose Exec= and Path= name the installed program and its sounds.
#   TEMPLATE, OUTPUT: the entry's template and where to write it
#   BINDIR, DATADIR: install folders, relative to the prefix or absolute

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
DesktopString("${datadir}/tapstorm" TAPSTORM_PATH)
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
