# The device state model and the simulated device, built into orv_link.
set(ORV_LINK_GIMBAL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/orvgimbal.h
    ${CMAKE_CURRENT_LIST_DIR}/orvgimbal.cpp
    ${CMAKE_CURRENT_LIST_DIR}/visualdevicemanager.h
    ${CMAKE_CURRENT_LIST_DIR}/visualdevicemanager.cpp)
