# How the Windows build links: the game is a windowed program (no console), and its images
# carry no link time stamp, so that two builds of one commit give the same bytes. Address-space
# randomisation with high-entropy addresses and a non-executable stack and heap, as Windows
# programs are expected to have.
add_link_options(-Wl,--no-insert-timestamp -Wl,--dynamicbase -Wl,--nxcompat
                 -Wl,--high-entropy-va)
# Windows' own headers: no min/max macros, Unicode by default.
add_compile_definitions(NOMINMAX UNICODE _UNICODE WIN32_LEAN_AND_MEAN)
