# SPDX-License-Identifier: GPL-3.0-or-later
# The languages Tapstorm speaks besides the English its texts are written in:
# translations/tapstorm_<language>.ts each. Adding one is adding it here.
set(TAPSTORM_LANGUAGES de fr es it pt_BR nl pl)

find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

# lupdate reads every source under these folders; `make translations` and the
# test that finds stale files run it the same way.
set(TAPSTORM_TRANSLATED_FOLDERS ${PROJECT_SOURCE_DIR}/resources ${PROJECT_SOURCE_DIR}/shell)
set(TAPSTORM_LUPDATE_OPTIONS -no-obsolete -locations none)

set(TAPSTORM_TS_FILES)
foreach(language ${TAPSTORM_LANGUAGES})
  list(APPEND TAPSTORM_TS_FILES ${PROJECT_SOURCE_DIR}/translations/tapstorm_${language}.ts)
endforeach()

# Compiles the .ts files and puts the .qm files into `target` under :/i18n.
function(TapstormTranslations target)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/*.cpp ${PROJECT_SOURCE_DIR}/resources/*.h
    ${PROJECT_SOURCE_DIR}/shell/*.cpp ${PROJECT_SOURCE_DIR}/shell/*.h)
  qt_add_translations(${target} TS_FILES ${TAPSTORM_TS_FILES} SOURCES ${sources}
    LUPDATE_OPTIONS ${TAPSTORM_LUPDATE_OPTIONS} LRELEASE_OPTIONS -silent -nounfinished)
endfunction()
