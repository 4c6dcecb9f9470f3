# moc for one test program, run by the build (cmake -P): MOC, SOURCE, OUTPUT, DEPFILE, and for a
# test with a preprocessor condition INCLUDES, DEFINES and PREDEFS (the compiler's own macros).
# A test declares its slots in its own file, so moc reads it alone, in milliseconds; following
# every Qt header it includes, as AUTOMOC does, takes one to two seconds a test in each tree. A
# condition may hide a slot behind a header's macro (Q_OS_UNIX), so such a test is read with its
# headers, as the compiler reads it.
file(STRINGS "${SOURCE}" conditions REGEX "^[ \t]*#[ \t]*if")
set(options)
if(conditions)
  # Not the folder of its own output: the test includes that, and moc would list it among what
  # it depends on, a dependency on itself.
  get_filename_component(output_dir "${OUTPUT}" DIRECTORY)
  list(REMOVE_ITEM INCLUDES "${output_dir}")
  list(TRANSFORM INCLUDES PREPEND "-I")
  list(TRANSFORM DEFINES PREPEND "-D")
  set(options --include "${PREDEFS}" ${INCLUDES} ${DEFINES})
endif()
execute_process(
  COMMAND "${MOC}" ${options} --output-dep-file --dep-file-path "${DEPFILE}" "${SOURCE}" -o "${OUTPUT}"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "moc failed on ${SOURCE}")
endif()
