# Run by CPack on the staged tree before it is packed: compresses the manual page and the
# changelog as Debian wants them, without a time stamp so that the package builds the same twice.
file(GLOB_RECURSE docs ${CPACK_TEMPORARY_DIRECTORY}/*)
list(FILTER docs INCLUDE REGEX "/(man6/blocktoe\\.6|doc/blocktoe/changelog)$")
list(LENGTH docs count)
if(NOT count EQUAL 2)
  message(FATAL_ERROR "the manual page and the changelog are not both under "
                      "${CPACK_TEMPORARY_DIRECTORY}: ${docs}")
endif()
foreach(doc ${docs})
  execute_process(COMMAND gzip -9nf ${doc} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
