# Two builds of one commit give the same bytes, wherever and whenever they run
# (scripts/package.sh builds the package with SOURCE_DATE_EPOCH set; the test command checks it).

# No build path in the objects or their debug data: sources are named from the top of the tree,
# generated files from the top of the build directory (the last map that matches wins). Debug
# builds keep whole paths for the debugger.
add_compile_options(
  "$<$<NOT:$<CONFIG:Debug>>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=>"
  "$<$<NOT:$<CONFIG:Debug>>:-ffile-prefix-map=${PROJECT_BINARY_DIR}/=>")

# rcc records SOURCE_DATE_EPOCH as every resource file's time when it is set, so a resource is
# compiled again whenever that value changes: its output depends on a stamp that holds it.
set(KELVANE_SOURCE_DATE_STAMP ${PROJECT_BINARY_DIR}/source-date-epoch)
add_custom_target(kelvane_source_date
  COMMAND ${CMAKE_COMMAND} -DSTAMP=${KELVANE_SOURCE_DATE_STAMP}
          -P ${CMAKE_CURRENT_LIST_DIR}/SourceDateStamp.cmake
  BYPRODUCTS ${KELVANE_SOURCE_DATE_STAMP}
  VERBATIM)

# kelvane_resource_follows_source_date(NAME TARGETS...): after qt_add_resources(... NAME ...
# OUTPUT_TARGETS) or qt_add_translations (NAME is then <target>_translations), in the same
# directory; TARGETS are the objects that compile the resource (its OUTPUT_TARGETS).
function(kelvane_resource_follows_source_date name)
  add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/.rcc/qrc_${name}.cpp APPEND
    DEPENDS ${KELVANE_SOURCE_DATE_STAMP})
  foreach(target IN LISTS ARGN)
    add_dependencies(${target} kelvane_source_date)
  endforeach()
endfunction()
