# The pictures, fonts and icon file of the program's resource set.
orv_add_qt_test(tst_resources SOURCES tst_resources.cpp LIBS orv_resources Qt5::Gui)
