# The HTTP client of the firmware upgrade with the update server's records.
# Included by CMakeLists.txt after orv_upgrade is defined.
set(ORV_UPGRADE_NETWORK_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/orvnetworkmanager.h
    ${CMAKE_CURRENT_LIST_DIR}/orvnetworkmanager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gimbalupgradebean.h
    ${CMAKE_CURRENT_LIST_DIR}/gimbalupgradebean.cpp
    ${CMAKE_CURRENT_LIST_DIR}/appinfobean.h
    ${CMAKE_CURRENT_LIST_DIR}/appinfobean.cpp
    ${CMAKE_CURRENT_LIST_DIR}/updaterecordjson_p.h)
target_sources(orv_upgrade PRIVATE ${ORV_UPGRADE_NETWORK_SOURCES})
# The firmware log is held in the QML object list model.
target_link_libraries(orv_upgrade PUBLIC orv_qmlmodel Qt5::Network Qt5::Gui)
