# Runs the builder for 1989 into OUT and compares its files byte for byte
# with the delivered ones in DATA.
execute_process(COMMAND ${BUILDER} --season 1989 --source ${SOURCE} --out ${OUT}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "zolp-build-data failed (${result})")
endif()
foreach(name MASTER.S90 BASEBALL.TEM)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${name} ${DATA}/${name}
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${OUT}/${name} differs from the delivered ${DATA}/${name}")
  endif()
endforeach()
message(STATUS "MASTER.S90 and BASEBALL.TEM rebuilt identically from ${SOURCE}")
