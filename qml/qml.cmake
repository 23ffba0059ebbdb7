# The main window, its pages and controls, compiled ahead of time into the
# program. Included from resources/CMakeLists.txt, which gathers every
# resource set of the program in ORV_RESOURCE_SOURCES.
qtquick_compiler_add_resources(ORV_QML_RCC ${CMAKE_SOURCE_DIR}/qml/qml.qrc)
set(ORV_RESOURCE_SOURCES ${ORV_RESOURCE_SOURCES} ${ORV_QML_RCC})
