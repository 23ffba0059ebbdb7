# The device model's and the simulated device's tests, part of the link's.
orv_add_qt_test(tst_orvgimbal
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_orvgimbal.cpp
    LIBS orv_link
    LABELS link)

orv_add_qt_test(tst_visualdevicemanager
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_visualdevicemanager.cpp
    LIBS orv_link Qt5::SerialPort
    LABELS link)
