# Tests of the HTTP client and the update server's records. The client's
# tests run against the loopback HTTP server of tests/support.

orv_add_qt_test(tst_upgraderecords
    SOURCES tst_upgraderecords.cpp
    LIBS orv_upgrade
    LABELS upgrade network)

orv_add_qt_test(tst_orvnetworkmanager
    SOURCES tst_orvnetworkmanager.cpp
    LIBS orv_upgrade orv_test_support Qt5::Network
    LABELS upgrade network)

# The client in the program's object graph.
orv_add_qt_test(tst_orvnetworkcontroller
    SOURCES tst_orvnetworkcontroller.cpp
    LIBS orv_app orv_test_support orv_emulator orv_orvfile Qt5::Network
    LABELS upgrade network)
