# The pictures, fonts and icon file of the program's resource set.
if(TARGET orv_resources)
    orv_add_qt_test(tst_resources SOURCES tst_resources.cpp
                    LIBS orv_resources Qt5::Gui)
else()
    message(STATUS "tests/ui: the resource test waits for orv_resources")
endif()
