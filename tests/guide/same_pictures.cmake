# Draws the guide's pictures again into AGAIN and compares every file with the one the build
# drew into BUILT:
#   cmake -DTOOL=tolvane_form_pictures -DFIXTURES=tests/fixtures -DBUILT=build/guide/pictures
#         -DAGAIN=folder/pictures -P same_pictures.cmake
# AGAIN ends in the same folder name as BUILT, since the placing lines name that folder.
file(REMOVE_RECURSE ${AGAIN})
execute_process(
    COMMAND ${TOOL} ${AGAIN} ${FIXTURES}
    RESULT_VARIABLE status
    ERROR_VARIABLE messages)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "drawing the pictures again failed (${status}):\n${messages}")
endif()
file(GLOB_RECURSE drawn RELATIVE ${AGAIN} ${AGAIN}/*)
list(LENGTH drawn count)
if(count LESS 50)
    message(FATAL_ERROR "only ${count} pictures drawn in ${AGAIN}")
endif()
set(differing "")
foreach(name IN LISTS drawn)
    if(NOT EXISTS ${BUILT}/${name})
        list(APPEND differing "${name} (not drawn by the build)")
        continue()
    endif()
    file(SHA256 ${AGAIN}/${name} again)
    file(SHA256 ${BUILT}/${name} built)
    if(NOT again STREQUAL built)
        list(APPEND differing ${name})
    endif()
endforeach()
file(REMOVE_RECURSE ${AGAIN})
if(differing)
    list(JOIN differing "\n  " listed)
    message(FATAL_ERROR "pictures that differ from the build's:\n  ${listed}")
endif()
message(STATUS "${count} files drawn again, all the same as the build's")
