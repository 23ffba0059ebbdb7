# Tests of the QML main window, its controls, the palette, the screen tools
# and the translations.

# The program's own resource set: QML, pictures, fonts and translations.
set(ui_test_resources orv_resources)

orv_add_qt_test(tst_screenpalette SOURCES tst_screenpalette.cpp
                LIBS orv_theme Qt5::Qml Qt5::Quick)
orv_add_qt_test(tst_screentoolscontroller SOURCES tst_screentoolscontroller.cpp
                LIBS orv_theme)
orv_add_qt_test(tst_translations SOURCES tst_translations.cpp translationtable.h
                LIBS ${ui_test_resources} Qt5::Core)

add_library(orv_ui_test_support STATIC qmlwarnings.h qmlwarnings.cpp quickitems.h
            imagedifference.h imagedifference.cpp)
target_link_libraries(orv_ui_test_support PUBLIC Qt5::Gui Qt5::Quick Qt5::Test)

orv_add_qt_test(tst_qmlcontrols SOURCES tst_qmlcontrols.cpp
                LIBS orv_ui_test_support orv_app ${ui_test_resources} orv_theme
                     Qt5::Quick Qt5::QuickControls2)

orv_add_qt_test(tst_mainwindow SOURCES tst_mainwindow.cpp
                LIBS orv_ui_test_support orv_app ${ui_test_resources}
                     Qt5::Quick Qt5::QuickControls2)
# A device on a pseudo-terminal drives the pages through the real link.
target_link_libraries(tst_mainwindow PRIVATE orv_test_support)

# The connection and upgrade pages against the emulated boot loader, the
# firmware files it takes and a loopback HTTP server.
orv_add_qt_test(tst_pages SOURCES tst_pages.cpp twoboardgimbal.h
                LIBS orv_ui_test_support orv_app orv_test_support orv_orvfile orv_emulator ${ui_test_resources}
                     Qt5::Quick Qt5::QuickControls2 Qt5::Network
                TIMEOUT 300)

# The screenshots are taken on a virtual X display with OpenGL rendering, so
# this test is wrapped in xvfb-run instead of the offscreen platform. They
# need the pictures and fonts of the whole resource set.
find_program(ORV_XVFB_RUN xvfb-run REQUIRED)
add_executable(tst_welcomescreenshot tst_welcomescreenshot.cpp)
target_link_libraries(tst_welcomescreenshot PRIVATE Qt5::Test orv_ui_test_support orv_app orv_resources
                      Qt5::Quick Qt5::QuickControls2)
target_compile_definitions(tst_welcomescreenshot PRIVATE
    ORV_REFERENCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}/reference")
# Mesa's software rasteriser deadlocks AddressSanitizer's slow stack
# unwinder (a malloc inside libgcc's unwinder lock), and keeps
# allocations of its own until exit; leaks are checked by the offscreen
# tests, so this one uses the fast unwinder without the leak check.
add_test(NAME tst_welcomescreenshot
         COMMAND ${ORV_XVFB_RUN} -a -s "-screen 0 1920x1080x24 -dpi 96"
                 env QT_QPA_PLATFORM=xcb
                     ASAN_OPTIONS=detect_leaks=0:abort_on_error=0:fast_unwind_on_malloc=1
                 ${CMAKE_SOURCE_DIR}/tests/support/run-isolated.sh
                 $<TARGET_FILE:tst_welcomescreenshot>)
set_tests_properties(tst_welcomescreenshot PROPERTIES TIMEOUT 120 LABELS screenshot)

# The connection page and a frozen upgrade, with an emulated device on a
# pseudo-terminal and a firmware file made by the test.
add_executable(tst_pagesscreenshot tst_pagesscreenshot.cpp twoboardgimbal.h)
target_link_libraries(tst_pagesscreenshot PRIVATE Qt5::Test orv_ui_test_support orv_app orv_resources
                      orv_test_support orv_orvfile orv_emulator
                      Qt5::Quick Qt5::QuickControls2)
target_compile_definitions(tst_pagesscreenshot PRIVATE
    ORV_REFERENCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}/reference")
add_test(NAME tst_pagesscreenshot
         COMMAND ${ORV_XVFB_RUN} -a -s "-screen 0 1920x1080x24 -dpi 96"
                 env QT_QPA_PLATFORM=xcb
                     ASAN_OPTIONS=detect_leaks=0:abort_on_error=0:fast_unwind_on_malloc=1
                 ${CMAKE_SOURCE_DIR}/tests/support/run-isolated.sh
                 $<TARGET_FILE:tst_pagesscreenshot>)
set_tests_properties(tst_pagesscreenshot PROPERTIES TIMEOUT 120 LABELS screenshot)

# The records window's entry: the menu item, the shortcut and the password.
orv_add_qt_test(tst_recordsentry SOURCES tst_recordsentry.cpp
                LIBS orv_ui_test_support orv_app orv_test_support ${ui_test_resources}
                     Qt5::Quick Qt5::QuickControls2)
