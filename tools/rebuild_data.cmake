# Runs the builder for contest season SEASON into OUT and compares its files
# byte for byte with the delivered ones in DATA.
string(SUBSTRING ${SEASON} 2 2 yy)
set(base MASTER.S${yy})
set(played PLAYED.S${yy})
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${BUILDER} --season ${SEASON} --source ${SOURCE} --out ${OUT}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "zolp-build-data failed (${result})")
endif()
file(GLOB made RELATIVE ${OUT} ${OUT}/*)
list(SORT made)
if(NOT made STREQUAL "BASEBALL.TEM;${base};${played}")
  message(FATAL_ERROR "zolp-build-data wrote ${made}, not BASEBALL.TEM, ${base} and ${played}")
endif()
foreach(name ${base} BASEBALL.TEM ${played})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${name} ${DATA}/${name}
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${OUT}/${name} differs from the delivered ${DATA}/${name}")
  endif()
endforeach()
message(STATUS "${base}, BASEBALL.TEM and ${played} of ${SEASON} rebuilt identically from ${SOURCE}")
