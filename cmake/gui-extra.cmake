# Extra dependencies of the windows library (included by the top-level CMakeLists when present).

# Test-mode login: PBKDF2 comes with Qt Network; its credentials ship beside the executable.
find_package(Qt6 REQUIRED COMPONENTS Network)
target_link_libraries(mv627gui PUBLIC Qt6::Network)
configure_file(${CMAKE_SOURCE_DIR}/src/testmode/mv627-test.ini
               ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/mv627-test.ini COPYONLY)

# The help window reads the compiled help file through chmlib (Debian libchm-dev).
find_path(CHMLIB_INCLUDE_DIR chm_lib.h REQUIRED)
find_library(CHMLIB_LIBRARY chm REQUIRED)
target_include_directories(mv627gui PRIVATE ${CHMLIB_INCLUDE_DIR})
target_link_libraries(mv627gui PRIVATE ${CHMLIB_LIBRARY})
