# Release builds are hardened as distributions build their packages: position-independent
# executable, read-only relocations bound at start, stack protector, checked libc calls and
# control-flow protection where the compiler has it. Debug builds (the sanitizer build) are
# left alone: _FORTIFY_SOURCE needs optimisation.
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
include(CheckPIESupported)

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
check_pie_supported(LANGUAGES CXX)

set(optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
set(KELVANE_HARDENED_CFI OFF)
check_cxx_compiler_flag(-fstack-protector-strong KELVANE_HAVE_STACK_PROTECTOR)
if(KELVANE_HAVE_STACK_PROTECTOR)
  add_compile_options($<${optimised}:-fstack-protector-strong>)
endif()
check_cxx_compiler_flag(-fcf-protection KELVANE_HAVE_CF_PROTECTION)
if(KELVANE_HAVE_CF_PROTECTION)
  add_compile_options($<${optimised}:-fcf-protection>)
  set(KELVANE_HARDENED_CFI ON)
endif()
add_compile_options($<${optimised}:-U_FORTIFY_SOURCE> $<${optimised}:-D_FORTIFY_SOURCE=2>)
check_linker_flag(CXX "LINKER:-z,relro,-z,now" KELVANE_HAVE_BIND_NOW)
if(KELVANE_HAVE_BIND_NOW)
  add_link_options($<${optimised}:LINKER:-z,relro,-z,now>)
endif()
