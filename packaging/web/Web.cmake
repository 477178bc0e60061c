# How the browser build links. The page loads the program as a module (packaging/web/page.js);
# it runs in one thread, so any static server serves it, with no cross-origin isolation.
# Nothing is looked up by name at run time: unknown symbols fail the link, not the page.
add_link_options("SHELL:-s ERROR_ON_UNDEFINED_SYMBOLS=1")
# No script made at run time (the bindings to the page are written out, not built with
# new Function()): the page's Content-Security-Policy allows none.
add_link_options("SHELL:-s DYNAMIC_EXECUTION=0")
# The program is a download: compiled for size, as Qt is (scripts/web_qt.sh), and its link
# optimised for size (binaryen's wasm-opt at -Oz).
add_compile_options(-Os)
add_link_options(-Oz)
