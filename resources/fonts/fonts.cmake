# The three faces the application registers at start-up, under ":/fonts":
#
#   ":/fonts/opensans"           Open Sans Regular   (fonts-open-sans)
#   ":/fonts/opensans-demibold"  Open Sans Semibold  (fonts-open-sans)
#   ":/fonts/HelveticaBold.ttf"  Liberation Sans Narrow Bold, the free bold
#                                condensed face in its place (fonts-liberation)
#
# The font files are not kept in the repository: they are copied from the
# system's packages into the build tree and compiled into the program.
#
# Defines ORV_FONT_RCC (the compiled font set).

set(ORV_FONT_BINARY_DIR ${CMAKE_CURRENT_BINARY_DIR}/fonts)

# alias in the resource set, file name, cache variable, Debian package, folder
set(orv_font_table
    "opensans           OpenSans-Regular.ttf           ORV_FONT_OPEN_SANS_REGULAR   fonts-open-sans   open-sans"
    "opensans-demibold  OpenSans-Semibold.ttf          ORV_FONT_OPEN_SANS_SEMIBOLD  fonts-open-sans   open-sans"
    "HelveticaBold.ttf  LiberationSansNarrow-Bold.ttf  ORV_FONT_NARROW_BOLD         fonts-liberation  liberation"
)

set(orv_font_qrc_entries)
foreach(row IN LISTS orv_font_table)
    separate_arguments(fields UNIX_COMMAND "${row}")
    list(GET fields 0 alias)
    list(GET fields 1 file_name)
    list(GET fields 2 variable)
    list(GET fields 3 package)
    list(GET fields 4 folder)

    find_file(${variable} ${file_name}
              PATHS /usr/share/fonts/truetype/${folder}
                    /usr/share/fonts/truetype/${folder}2
                    /usr/share/fonts/TTF
                    /usr/share/fonts/truetype
              NO_DEFAULT_PATH
              DOC "The font file carried in the program as :/fonts/${alias}")
    if(NOT ${variable})
        message(FATAL_ERROR "The font ${file_name} was not found under "
                            "/usr/share/fonts/truetype/${folder}: install the "
                            "package ${package} (scripts/install-deps.sh does), "
                            "or set ${variable} to the file.")
    endif()

    # Copied again whenever the system's file changes.
    configure_file(${${variable}} ${ORV_FONT_BINARY_DIR}/${file_name} COPYONLY)
    string(APPEND orv_font_qrc_entries
        "        <file alias=\"${alias}\">${ORV_FONT_BINARY_DIR}/${file_name}</file>\n")
endforeach()

file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/fonts.qrc CONTENT
     "<RCC>\n    <qresource prefix=\"/fonts\">\n${orv_font_qrc_entries}    </qresource>\n</RCC>\n")
qt5_add_resources(ORV_FONT_RCC ${CMAKE_CURRENT_BINARY_DIR}/fonts.qrc)
