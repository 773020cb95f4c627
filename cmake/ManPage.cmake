# cmake -DEXE=roadvane [-DEMULATOR="qemu-aarch64-static -L /"] -DOUT=roadvane.6 -DVERSION=x
#       -DASSETS=/usr/share/roadvane/assets -P ManPage.cmake
# The man page is roadvane --help as groff: the help text is the one description of the
# options, keys and folders, so the page cannot drift from it. It is made with a neutral home
# ("~") and the installed assets folder, so no builder's path ends up in it.
separate_arguments(emulator UNIX_COMMAND "${EMULATOR}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env HOME=~ --unset=XDG_DATA_HOME --unset=XDG_CONFIG_HOME
                        --unset=XDG_CACHE_HOME ROADVANE_ASSETS=${ASSETS} ${emulator} ${EXE} --help
                OUTPUT_VARIABLE help RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "roadvane --help failed (${rc})")
endif()
string(REPLACE "\\" "\\e" help "${help}")
# A line starting with . or ' would be read as a request.
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
file(WRITE ${OUT} ".TH ROADVANE 6 \"\" \"roadvane ${VERSION}\" \"Games\"
.SH NAME
roadvane \\- a 3D highway driving game
.SH DESCRIPTION
.nf
${help}.fi
.SH FILES
See the \"Files and folders\" list above; saves are never deleted by the game.
")
