# Typesets the user guide:
#   cmake -DGROFF=groff -DSOURCE=guide/src -DEXAMPLES=build/examples -DWORK=build/guide
#         -DOUTPUT=build/UserGuide2007.pdf -P build_guide.cmake
# ms macros with tables (tbl) and formulas (eqn), on US letter pages, through gropdf; run in
# WORK, where the pictures of the forms lie.  The first pass only collects the headings and
# their pages; the second sets the contents at the front.  The PDF is written beside the
# target and renamed into place, so that a failed run never leaves half a guide.
set(options -ms -t -e -Tpdf -dpaper=letter -P-pletter -I${SOURCE} -I${EXAMPLES} -M${SOURCE}
            -mtolvane)

# The guide's moment (7/4/2007, 9:30 pm UTC) as its creation date, as in its pictures, so that two
# builds of one commit give the same guide.
set(ENV{SOURCE_DATE_EPOCH} 1183584600)

# soelim reads every .so line before troff runs, so the contents must exist, empty, at first.
file(WRITE ${WORK}/toc.ms "")
execute_process(
    COMMAND ${GROFF} ${options} -z ${SOURCE}/guide.ms
    WORKING_DIRECTORY ${WORK}
    ERROR_VARIABLE messages
    RESULT_VARIABLE status)
string(REGEX MATCHALL "toc: [^\n]*" entries "${messages}")
string(REGEX REPLACE "toc: [^\n]*\n?" "" problems "${messages}")
if(NOT status EQUAL 0 OR problems MATCHES "[a-z]")
    message(FATAL_ERROR "groff failed (${status}):\n${problems}")
endif()

string(ASCII 1 leader) # troff's leader character: dots out to the page number
set(toc ".\\\" The contents, written by build_guide.cmake from the first pass.\n.ft R\n.lc .\n")
foreach(entry IN LISTS entries)
    string(REGEX MATCH "^toc: ([12])\t([^\t]*)\t([0-9]+)$" matched "${entry}")
    if(NOT matched)
        message(FATAL_ERROR "unreadable heading: ${entry}")
    endif()
    set(title "${CMAKE_MATCH_2}")
    set(page "${CMAKE_MATCH_3}")
    if(CMAKE_MATCH_1 STREQUAL "1")
        # A long menu path breaks after its last arrow, the rest indented under it.  Tab
        # stops count from the indent, so each indent has its own stop at the right margin.
        string(LENGTH "${title}" length)
        string(FIND "${title}" "\\(->" arrow REVERSE)
        if(length GREATER 70 AND arrow GREATER 0)
            math(EXPR rest "${arrow} + 4")
            string(SUBSTRING "${title}" 0 ${rest} head)
            string(SUBSTRING "${title}" ${rest} -1 tail)
            string(APPEND toc ".sp 0.6v\n.in 0\n\\fB${head}\\fP\n.br\n.in 4m\n.ta 6i-4mR\n"
                   "\\fB${tail}\\fP${leader}${page}\n.br\n")
        else()
            string(APPEND toc ".sp 0.6v\n.in 0\n.ta 6iR\n\\fB${title}\\fP${leader}${page}\n.br\n")
        endif()
    else()
        string(APPEND toc ".in 2m\n.ta 6i-2mR\n${title}${leader}${page}\n.br\n")
    endif()
endforeach()
file(WRITE ${WORK}/toc.ms "${toc}")

execute_process(
    COMMAND ${GROFF} ${options} -rC1 ${SOURCE}/guide.ms
    WORKING_DIRECTORY ${WORK}
    OUTPUT_FILE ${OUTPUT}.part
    ERROR_VARIABLE messages
    RESULT_VARIABLE status)
string(REGEX REPLACE "toc: [^\n]*\n?" "" problems "${messages}")
if(NOT status EQUAL 0 OR problems MATCHES "[a-z]")
    file(REMOVE ${OUTPUT}.part)
    message(FATAL_ERROR "groff failed (${status}):\n${problems}")
endif()
file(RENAME ${OUTPUT}.part ${OUTPUT})
