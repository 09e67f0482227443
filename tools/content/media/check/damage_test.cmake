# Damages a copy of the media content in several known ways and expects the checker to name each fault.
# Run with -DCHECKER=... -DDATA=... -DPLAN=... -DSCOWL=... -DWORK=...
file(REMOVE_RECURSE ${WORK})
foreach(folder MapData QuoteLevel Sound bg_image level_image Rank)
  file(COPY ${DATA}/${folder} DESTINATION ${WORK})
endforeach()

file(REMOVE ${WORK}/Sound/btn_click.wav)
file(APPEND ${WORK}/MapData/GiftBox.csv "9999,22,20,0,0,0,0,1.00\n")
file(REMOVE ${WORK}/level_image/UI16/forest_2.png)
file(READ ${WORK}/QuoteLevel/QuoteGuide.json quotes)
string(REGEX REPLACE "\"c\": \"[^\"]*\"" "\"c\": \"\"" quotes "${quotes}")
file(WRITE ${WORK}/QuoteLevel/QuoteGuide.json "${quotes}")

execute_process(COMMAND ${CHECKER} --data ${WORK} --plan ${PLAN} --scowl ${SCOWL}
  RESULT_VARIABLE result ERROR_VARIABLE report)
if(result EQUAL 0)
  message(FATAL_ERROR "the checker passed damaged content")
endif()
foreach(expected "sound btn_click: missing" "a gift at level 22" "forest_2: no thumbnail" ": no author")
  string(FIND "${report}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the checker missed: ${expected}\n${report}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
