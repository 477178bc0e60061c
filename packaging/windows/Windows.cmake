# How the Windows build links: the game is a windowed program (no console), and its images
# carry no link time stamp, so that two builds of one commit give the same bytes. Address-space
# randomisation with high-entropy addresses and a non-executable stack and heap, as Windows
# programs are expected to have.
add_link_options(-Wl,--no-insert-timestamp -Wl,--dynamicbase -Wl,--nxcompat
                 -Wl,--high-entropy-va)
# Windows' own headers: no min/max macros, Unicode by default.
add_compile_definitions(NOMINMAX UNICODE _UNICODE WIN32_LEAN_AND_MEAN)

# The compiler's runtime libraries, which the game and Qt load: shipped beside the game, and
# put beside the test programs.
set(KELVANE_MINGW_RUNTIME_DLLS)
foreach(runtime libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                  OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${runtime_path}")
    message(FATAL_ERROR "The compiler does not know its runtime library ${runtime}")
  endif()
  list(APPEND KELVANE_MINGW_RUNTIME_DLLS ${runtime_path})
endforeach()
