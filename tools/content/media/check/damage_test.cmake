# Damages a copy of the media content in several known ways and expects the checker to name each fault.
# Run with -DCHECKER=... -DDATA=... -DPLAN=... -DSCOWL=... -DAUTHORS=... -DWORK=...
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

# Quote level 4 shows its own answer, level 5 names an author by a form the table does not hold,
# level 6 ends on a word of the blocklist.
file(READ ${WORK}/QuoteLevel/VelmorQuote.json levels)
string(JSON entry GET "${levels}" 0 d 0)
string(REGEX REPLACE ".*," "" answer "${entry}")
function(append_to_quote index words)
  string(JSON text GET "${levels}" ${index} b)
  string(REPLACE "\"" "\\\"" text "${text}")
  string(JSON levels SET "${levels}" ${index} b "\"${text} ${words}\"")
  set(levels "${levels}" PARENT_SCOPE)
endfunction()
append_to_quote(0 "${answer}.")
string(JSON levels SET "${levels}" 1 c "\"B. Franklin\"")
append_to_quote(2 "Wench.")
# Level 8 retells level 7 in the same chapter.
string(JSON author GET "${levels}" 3 c)
string(JSON record GET "${levels}" 3)
string(JSON levels SET "${levels}" 4 "${record}")
append_to_quote(4 "Indeed.")
file(WRITE ${WORK}/QuoteLevel/VelmorQuote.json "${levels}")

execute_process(COMMAND ${CHECKER} --data ${WORK} --plan ${PLAN} --scowl ${SCOWL} --authors ${AUTHORS}
  RESULT_VARIABLE result ERROR_VARIABLE report)
if(result EQUAL 0)
  message(FATAL_ERROR "the checker passed damaged content")
endif()
foreach(expected "sound btn_click: missing" "a gift at level 22" "forest_2: no thumbnail" ": no author"
    "quote level 4: the quote gives away ${answer}" "quote level 5: author B. Franklin is not in the author table"
    "quote level 6: unfit word Wench" "quote level 8: retells quote level 7" "quote chapter 1: ${author} twice")
  string(FIND "${report}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the checker missed: ${expected}\n${report}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
