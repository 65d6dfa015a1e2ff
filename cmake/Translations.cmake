# The program's translations: translations/dashwatch_<language>.ts compiled by lrelease into
# .qm files and embedded in the program as the resources :/i18n/dashwatch_<language>.qm.
#
# Debian 12 ships lrelease in qt6-l10n-tools but Qt's CMake functions for it
# (qt_add_translations, Qt6LinguistTools) only in qt6-tools-dev, with Designer, Assistant and
# QtQuick besides. The two steps they would take are done here with the host's lrelease,
# which also serves the Windows cross-build.
find_program(DASHWATCH_LRELEASE NAMES lrelease-qt6 lrelease
             HINTS /usr/lib/qt6/bin /usr/lib/x86_64-linux-gnu/qt6/bin REQUIRED)

# The languages the program offers. Adding one takes its .ts file and its line in
# src/app/Languages.cpp.
file(GLOB DASHWATCH_TS_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/dashwatch_*.ts)

function(dashwatch_embed_translations target)
  set(qm_dir ${CMAKE_CURRENT_BINARY_DIR}/i18n)
  set(qm_files "")
  foreach(ts IN LISTS DASHWATCH_TS_FILES)
    get_filename_component(stem ${ts} NAME_WE)
    set(qm ${qm_dir}/${stem}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${qm_dir}
      COMMAND ${DASHWATCH_LRELEASE} -silent ${ts} -qm ${qm}
      DEPENDS ${ts}
      COMMENT "Compiling ${stem}.ts")
    list(APPEND qm_files ${qm})
  endforeach()
  set_source_files_properties(${qm_files} PROPERTIES GENERATED TRUE)
  qt_add_resources(${target} dashwatch_translations PREFIX /i18n BASE ${qm_dir} FILES ${qm_files})
endfunction()
