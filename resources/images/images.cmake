# The pictures of the user interface, under ":/images/Resource/".
#
# Every picture is drawn as an SVG file in images/src and rendered to PNG at
# build time by rsvg-convert twice: "NAME.png" at about the size the QML shows
# it, and "NAME@2x.png" at twice that, which Qt Quick picks on high-density
# screens. Each screen so decodes no more pixels than it shows, and the sizes
# below are those of the @2x picture. Where the QML fixes a picture's aspect
# ratio (the logo's 306 x 66, the flags' 128 x 85, the standing gimbal's 2 x 3,
# the calibration picture's 1080 x 779, square button faces), the size below
# keeps it.
#
# Palette: ink #263238 / #37474F / #455A64, blue #1E88E5 (pressed #1565C0),
# amber #FFB300, green #43A047, red #E53935, light #ECEFF1 / #E3F2FD.
#
# Defines ORV_IMAGE_RCC (the compiled picture set) and the target
# orv_pictures (all rendered files).

find_program(ORV_RSVG_CONVERT rsvg-convert)
if(NOT ORV_RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert was not found. It renders the pictures of "
                        "the user interface: install the package librsvg2-bin "
                        "(scripts/install-deps.sh does).")
endif()
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# Two of the badges and the word mark are text: without these faces at build
# time they come out in another face, or as empty boxes.
find_program(ORV_FC_LIST fc-list)
if(ORV_FC_LIST)
    execute_process(COMMAND ${ORV_FC_LIST} ":lang=zh" family
                    OUTPUT_VARIABLE orv_cjk_faces ERROR_QUIET)
    if(orv_cjk_faces STREQUAL "")
        message(WARNING "No Chinese font is installed, so the language badges "
                        "render as empty boxes: install fonts-wqy-microhei.")
    endif()
endif()

set(ORV_IMAGE_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/src)
set(ORV_IMAGE_BINARY_DIR ${CMAKE_CURRENT_BINARY_DIR}/images/Resource)
set(ORV_PRESSED_STYLE ${CMAKE_CURRENT_LIST_DIR}/pressed.css)
set(ORV_STORE_PNG ${CMAKE_CURRENT_LIST_DIR}/../tools/store_png.py)
file(MAKE_DIRECTORY ${ORV_IMAGE_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR}/images/icon)

# picture name, its drawing in images/src (without ".svg"), width, height,
# then flags: "pressed" for the darker face of a "_n." / "_p." pair, "plain"
# for a picture of the window's first frame. A plain picture is stored
# unfiltered and uncompressed, in the PNG and in the resource file alike:
# inflating the first frame's pictures was a measurable part of the time to
# that frame. The seven of them and their twins take 2.6 MB of the program
# instead of 75 KB; only the pages of the pictures shown are read.
set(orv_picture_table
    # reachable pages
    "usb_data_connect.png                usb_data_connect                160  160  plain"
    "gimbal_product_430.png              gimbal_product_430              400  600  plain"
    "gimbal_product_420.png              gimbal_product_420              400  600"
    "focus_motor_product.png             focus_motor_product             600  450"
    "laptop_welcome_connect.png          laptop_welcome_connect          400  400  plain"
    "orv_logo.png                        orv_logo                        612  132  plain"
    "language_chinese.png                language_chinese                128   85  plain"
    "language_english.png                language_english                128   85  plain"
    "language_japanese.png               language_japanese               128   85  plain"
    "connect_tag.png                     connect_tag                      60   60"
    "upgrade_tag.png                     upgrade_tag                      40   60"
    "upgrade_log_infolist.png            upgrade_log_infolist             60   60"
    "upgrade_select_online_firmware.png  upgrade_select_online_firmware   80   80"
    "upgrade_select_local_firmware.png   upgrade_select_local_firmware    80   80"
    "upgrade_start_program.png           upgrade_start_program            80   80"
    # hidden items of the main window
    "user_center.png                     user_center                      60   60"
    "app_settings.png                    app_settings                     60   60"
    "shop_tmall_n.png                    shop_tmall                       56   56"
    "shop_tmall_p.png                    shop_tmall                       56   56  pressed"
    "shop_jd_n.png                       shop_jd                          56   56"
    "shop_jd_p.png                       shop_jd                          56   56  pressed"
    "shop_amazon_n.png                   shop_amazon                      56   56"
    "shop_amazon_p.png                   shop_amazon                      56   56  pressed"
    "email_n.png                         email                            56   56"
    "email_p.png                         email                            56   56  pressed"
    "tell_n.png                          tell                             56   56"
    "tell_p.png                          tell                             56   56  pressed"
    # components that no page creates
    "calibration_gimbal430_standby.png   calibration_gimbal430_standby  1080  779"
    "usb_indicator.png                   usb_indicator                    64   64"
    "upgrade_program_indicate.png        upgrade_program_indicate         64   64"
    "calibration_indicate.png            calibration_indicate             64   64"
    # shipped, referred to by nothing
    "orvaneicon.png                      orvaneicon                      512  512"
    "bottom_bar_email.png                bottom_bar_email                 48   48"
    "bottom_bar_shopping_cart.png        bottom_bar_shopping_cart         48   48"
    "camera_gimbal_adjust_plus.png       camera_gimbal_adjust_plus        64   64"
    "camera_gimbal_adjust_sub.png        camera_gimbal_adjust_sub         64   64"
    "camera_return_home_p.png            camera_return_home_p             64   64"
    "gimbal_welcome_connect.png          gimbal_welcome_connect          400  600"
    "toast_tag_error.png                 toast_tag_error                  48   48"
    "toast_tag_info.png                  toast_tag_info                   48   48"
    "toast_tag_ok.png                    toast_tag_ok                     48   48"
    "usb_connect_indicate.png            usb_connect_indicate             64   64"
    "welcome_connect_tips.png            welcome_connect_tips            600  300"
)

set(orv_picture_files)
set(orv_picture_qrc_entries)

# rsvg-convert draws DRAWING into the PNG file PNG; the flags are those of
# the table.
function(orv_render_picture png drawing width height)
    set(svg ${ORV_IMAGE_SOURCE_DIR}/${drawing}.svg)
    get_filename_component(png_name ${png} NAME)
    set(style_options)
    set(style_depends)
    if("pressed" IN_LIST ARGN)
        set(style_options --stylesheet ${ORV_PRESSED_STYLE})
        set(style_depends ${ORV_PRESSED_STYLE})
    endif()
    set(drawn ${png})
    set(store_commands)
    if("plain" IN_LIST ARGN)
        set(drawn ${png}.drawn)
        set(store_commands
            COMMAND Python3::Interpreter ${ORV_STORE_PNG} ${drawn} ${png})
        list(APPEND style_depends ${ORV_STORE_PNG})
    endif()
    add_custom_command(OUTPUT ${png}
        COMMAND ${ORV_RSVG_CONVERT} ${style_options} --width ${width} --height ${height}
                --format png --output ${drawn} ${svg}
        ${store_commands}
        DEPENDS ${svg} ${style_depends}
        COMMENT "Drawing ${png_name}"
        VERBATIM)
endfunction()

foreach(row IN LISTS orv_picture_table)
    separate_arguments(fields UNIX_COMMAND "${row}")
    list(GET fields 0 name)
    list(GET fields 1 drawing)
    list(GET fields 2 width)
    list(GET fields 3 height)
    list(LENGTH fields field_count)
    set(flags)
    if(field_count GREATER 4)
        list(SUBLIST fields 4 -1 flags)
    endif()
    set(qrc_attributes)
    if("plain" IN_LIST flags)
        set(qrc_attributes " compression-algorithm=\"none\"")
    endif()
    string(REGEX REPLACE "\\.png$" "@2x.png" name_2x ${name})
    math(EXPR width_1x "(${width} + 1) / 2")
    math(EXPR height_1x "(${height} + 1) / 2")
    orv_render_picture(${ORV_IMAGE_BINARY_DIR}/${name} ${drawing} ${width_1x} ${height_1x} ${flags})
    orv_render_picture(${ORV_IMAGE_BINARY_DIR}/${name_2x} ${drawing} ${width} ${height} ${flags})
    foreach(file ${name} ${name_2x})
        list(APPEND orv_picture_files ${ORV_IMAGE_BINARY_DIR}/${file})
        string(APPEND orv_picture_qrc_entries
            "        <file alias=\"${file}\"${qrc_attributes}>${ORV_IMAGE_BINARY_DIR}/${file}</file>\n")
    endforeach()
endforeach()

# The macOS icon file: the application icon at 128, 256 and 512 pixels, the
# largest being its @2x picture. The two smaller sizes are drawn beside the
# resource folder, not into it.
set(orv_icon_pictures)
foreach(edge 128 256)
    set(icon_png ${CMAKE_CURRENT_BINARY_DIR}/images/icon/appicon_${edge}.png)
    orv_render_picture(${icon_png} orvaneicon ${edge} ${edge})
    list(APPEND orv_icon_pictures ${icon_png})
endforeach()
list(APPEND orv_icon_pictures ${ORV_IMAGE_BINARY_DIR}/orvaneicon@2x.png)
set(orv_icns ${ORV_IMAGE_BINARY_DIR}/appiconsmac.icns)
add_custom_command(OUTPUT ${orv_icns}
    COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/../tools/make_icns.py
            ${orv_icns} ${orv_icon_pictures}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/../tools/make_icns.py ${orv_icon_pictures}
    COMMENT "Packing appiconsmac.icns"
    VERBATIM)
list(APPEND orv_picture_files ${orv_icns})
string(APPEND orv_picture_qrc_entries
    "        <file alias=\"appiconsmac.icns\">${orv_icns}</file>\n")

add_custom_target(orv_pictures DEPENDS ${orv_picture_files})

# The resource file lists the rendered files, so rcc is rerun whenever one of
# them is drawn again.
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/images.qrc CONTENT
     "<RCC>\n    <qresource prefix=\"/images/Resource\">\n${orv_picture_qrc_entries}    </qresource>\n</RCC>\n")
qt5_add_resources(ORV_IMAGE_RCC ${CMAKE_CURRENT_BINARY_DIR}/images.qrc)
