# The help window reads the compiled help file through chmlib (Debian libchm-dev).
find_path(CHMLIB_INCLUDE_DIR chm_lib.h REQUIRED)
find_library(CHMLIB_LIBRARY chm REQUIRED)
target_include_directories(mv627gui PRIVATE ${CHMLIB_INCLUDE_DIR})
target_link_libraries(mv627gui PRIVATE ${CHMLIB_LIBRARY})
