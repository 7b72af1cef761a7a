# Today's daily played by the bot from two fresh user folders gives one report (every player
# plays it alike); played again in the first folder it is a replay, and the score booked by the
# first play stays as it was. Runs that straddle midnight UTC play two dates: the test plays
# again until all three share one.
#   cmake -DGAME=path/to/cuebound -DUSER_DIR=scratch/folder -P daily_runs.cmake
function(play_daily folder out)
  execute_process(
    COMMAND "${GAME}" --headless --autoplay --daily --rounds 3 --report --user-dir "${folder}"
    RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE log)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the daily in ${folder} exited with ${status}:\n${log}")
  endif()
  string(REGEX MATCH "{[^\n]*}" line "${report}")
  set(${out} "${line}" PARENT_SCOPE)
endfunction()

function(booked folder date out)
  file(READ "${folder}/daily_data.json" book)
  string(JSON entry GET "${book}" "played_dailies" "${date}")
  set(${out} "${entry}" PARENT_SCOPE)
endfunction()

foreach(attempt 1 2)
  file(REMOVE_RECURSE "${USER_DIR}")
  play_daily("${USER_DIR}/first" first)
  play_daily("${USER_DIR}/second" second)
  string(JSON date GET "${first}" "daily_date")
  string(JSON second_date GET "${second}" "daily_date")
  booked("${USER_DIR}/first" "${date}" entry_before)
  play_daily("${USER_DIR}/first" third)
  string(JSON third_date GET "${third}" "daily_date")
  if(date STREQUAL second_date AND date STREQUAL third_date)
    break()
  endif()
endforeach()

# Only the run's id and its wall-clock seed text could differ; neither is in the report.
if(NOT first STREQUAL second)
  message(FATAL_ERROR "two players got different dailies:\n${first}\n${second}")
endif()
foreach(field "\"deck\":\"DAILY\"" "\"difficulty\":\"diff_3\"" "\"result\":\"daily\""
        "\"play_type\":\"UNINTERRUPTED\"" "\"replay\":false")
  string(FIND "${first}" "${field}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the daily's report lacks ${field}: ${first}")
  endif()
endforeach()
string(FIND "${third}" "\"replay\":true" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the third play was not a replay: ${third}")
endif()
booked("${USER_DIR}/first" "${date}" entry_after)
if(NOT entry_before STREQUAL entry_after)
  message(FATAL_ERROR "the replay changed the booked daily:\n${entry_before}\n${entry_after}")
endif()
string(JSON submitted GET "${entry_after}" "leaderboard_submitted")
if(submitted)
  message(FATAL_ERROR "an offline daily counts as submitted")
endif()
