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
target_link_libraries(orv_ui_test_support PUBLIC Qt5::Gui Qt5::Quick Qt5::Widgets Qt5::Test)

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

# The screenshots are taken on a virtual X display with OpenGL rendering,
# against the reference pictures; they need the pictures and fonts of the
# whole resource set.
orv_add_qt_test(tst_welcomescreenshot SOURCES tst_welcomescreenshot.cpp
                LIBS orv_ui_test_support orv_app orv_resources
                     Qt5::Quick Qt5::QuickControls2
                X_DISPLAY OPENGL TIMEOUT 120 LABELS screenshot)
# The same first frame on a screen of twice the density, drawn with the @2x
# pictures, against references of their own ("NAME@2x.png").
orv_add_qt_test_run(tst_welcomescreenshot_2x tst_welcomescreenshot
                    ENVIRONMENT QT_SCALE_FACTOR=2
                    X_DISPLAY OPENGL TIMEOUT 120 LABELS screenshot)

# The connection page, the upgrade page in each language and a frozen
# upgrade, with an emulated device on a pseudo-terminal and a firmware file
# made by the test.
orv_add_qt_test(tst_pagesscreenshot SOURCES tst_pagesscreenshot.cpp twoboardgimbal.h
                LIBS orv_ui_test_support orv_app orv_resources
                     orv_test_support orv_orvfile orv_emulator
                     Qt5::Quick Qt5::QuickControls2
                X_DISPLAY OPENGL TIMEOUT 120 LABELS screenshot)

foreach(screenshots tst_welcomescreenshot tst_pagesscreenshot)
    target_compile_definitions(${screenshots} PRIVATE
        ORV_REFERENCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}/reference")
endforeach()

# The records window's entry: the menu item, the shortcut and the password.
orv_add_qt_test(tst_recordsentry SOURCES tst_recordsentry.cpp
                LIBS orv_ui_test_support orv_app orv_test_support ${ui_test_resources}
                     Qt5::Quick Qt5::QuickControls2)

# The QML components that no page creates, with the emulated focus motor.
orv_add_qt_test(tst_unreachedcomponents SOURCES tst_unreachedcomponents.cpp
                LIBS orv_ui_test_support orv_app orv_test_support orv_emulator ${ui_test_resources}
                     Qt5::Quick Qt5::QuickControls2)

# The calibration fragment hosted in a window, with the emulated focus motor.
orv_add_qt_test(tst_fragmentscreenshot SOURCES tst_fragmentscreenshot.cpp
                LIBS orv_ui_test_support orv_app orv_test_support orv_emulator orv_resources
                     Qt5::Quick Qt5::QuickControls2
                X_DISPLAY OPENGL TIMEOUT 120 LABELS screenshot)
target_compile_definitions(tst_fragmentscreenshot PRIVATE
    ORV_REFERENCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}/reference")
