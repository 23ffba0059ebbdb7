# The pictures, fonts and icon file of the program's resource set.
orv_add_qt_test(tst_resources SOURCES tst_resources.cpp LIBS orv_resources Qt5::Gui)
# The first frame's pictures as drawn, before they were stored plain (see
# resources/images/images.cmake).
target_compile_definitions(tst_resources PRIVATE
    ORV_DRAWN_PICTURE_DIR="${CMAKE_BINARY_DIR}/resources/images/Resource")
