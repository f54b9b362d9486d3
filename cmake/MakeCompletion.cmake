# Writes the bash completion of brevane-cli: its template with @CONTROL_NAMES@ replaced by the first
# column of `brevane-cli show` on the default copies, below its headings.
# Usage: cmake -DCLI=... -DDEFAULTS=... -DTEMPLATE=... -DOUTPUT=... -P MakeCompletion.cmake
execute_process(COMMAND ${CLI} show ${DEFAULTS} OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${CLI} show ${DEFAULTS} failed: ${status}")
endif()
string(REGEX REPLACE "\t[^\n]*" "" names "${listing}")
string(REGEX REPLACE "^name\n" "" names "${names}") # the column headings
string(STRIP "${names}" names)
string(REPLACE "\n" " " CONTROL_NAMES "${names}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
