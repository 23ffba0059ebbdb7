# The translations: each .ts source is compiled to its .qm at build time and
# both are carried under ":/languages". Included from resources/CMakeLists.txt,
# which gathers every resource set of the program in ORV_RESOURCE_SOURCES.
# The .ts files are edited by hand (or with lupdate run by hand); the build
# never rewrites them.
set(ORV_LANGUAGE_CODES en ja_JP zh_CN zh_HK zh_TW)
set(ORV_LANGUAGE_DIR ${CMAKE_SOURCE_DIR}/resources/languages)
set(ORV_LANGUAGE_BINARY_DIR ${CMAKE_CURRENT_BINARY_DIR}/languages)

set(orv_ts_files)
set(orv_language_qrc_entries)
foreach(code IN LISTS ORV_LANGUAGE_CODES)
    set(ts ${ORV_LANGUAGE_DIR}/OrvaneToolsLanguage_${code}.ts)
    list(APPEND orv_ts_files ${ts})
    string(APPEND orv_language_qrc_entries
        "        <file alias=\"OrvaneToolsLanguage_${code}.qm\">${ORV_LANGUAGE_BINARY_DIR}/OrvaneToolsLanguage_${code}.qm</file>\n"
        "        <file alias=\"OrvaneToolsLanguage_${code}.ts\">${ts}</file>\n")
endforeach()

set_source_files_properties(${orv_ts_files} PROPERTIES OUTPUT_LOCATION ${ORV_LANGUAGE_BINARY_DIR})
qt5_add_translation(ORV_LANGUAGE_QM ${orv_ts_files})

file(CONFIGURE OUTPUT ${ORV_LANGUAGE_BINARY_DIR}/languages.qrc CONTENT
     "<RCC>\n    <qresource prefix=\"/languages\">\n${orv_language_qrc_entries}    </qresource>\n</RCC>\n")
qt5_add_resources(ORV_LANGUAGE_RCC ${ORV_LANGUAGE_BINARY_DIR}/languages.qrc)

set(ORV_RESOURCE_SOURCES ${ORV_RESOURCE_SOURCES} ${ORV_LANGUAGE_RCC} ${ORV_LANGUAGE_QM})
