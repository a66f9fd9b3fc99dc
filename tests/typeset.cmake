# Typesets one example in a folder of its own, and fails on any error of tov or TeX.
# Given: TOV, ETEX, MUSIXFLX, PIECE, MACROS, FOLDER.

get_filename_component(job ${PIECE} NAME_WE)
file(REMOVE_RECURSE ${FOLDER})
file(COPY ${PIECE} DESTINATION ${FOLDER})
set(ENV{TEXINPUTS} "${MACROS}:$ENV{TEXINPUTS}")

function(step)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${FOLDER} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

step(${TOV} ${job})
step(${ETEX} -interaction=nonstopmode -halt-on-error ${job})
step(${MUSIXFLX} ${job})
step(${ETEX} -interaction=nonstopmode -halt-on-error ${job})
