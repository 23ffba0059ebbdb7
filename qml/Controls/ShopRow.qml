// The footer's row of shop and contact buttons, made only in builds that
// show it.
// Its texts keep the main window's translation context.
import QtQuick 2.9
import "./ViewControls"

Row {
    id: pellorContentRow
    objectName: "pellorContentRow"

    // Configured addresses (see the program's settings keys).
    readonly property string contactKey: "/maker/contact_url"
    readonly property string shopTmallKey: "/shop/tmall_url"
    readonly property string shopJdKey: "/shop/jd_url"
    readonly property string shopAmazonKey: "/shop/amazon_url"

    // Asks the window to open the address configured under `key`.
    signal addressRequested(string key)

    spacing: 18

    OrvImageText {
        id: shopTmall
        objectName: "shopTmall"
        width: 28
        height: 40
        hasRing: true
        sourceImg: "qrc:/images/Resource/shop_tmall_n.png"
        textStr: qsTranslate("main", "TMall")
        onClick: addressRequested(shopTmallKey)
    }

    OrvImageText {
        id: shopJd
        objectName: "shopJd"
        width: 28
        height: 40
        hasRing: true
        sourceImg: "qrc:/images/Resource/shop_jd_n.png"
        textStr: qsTranslate("main", "JD")
        onClick: addressRequested(shopJdKey)
    }

    OrvImageText {
        id: shopamazon
        objectName: "shopamazon"
        width: 28
        height: 40
        hasRing: true
        sourceImg: "qrc:/images/Resource/shop_amazon_n.png"
        textStr: qsTranslate("main", "amazon")
        onClick: addressRequested(shopAmazonKey)
    }

    OrvImageText {
        id: emailImg
        objectName: "emailImg"
        width: 28
        height: 40
        hasRing: true
        sourceImg: "qrc:/images/Resource/email_n.png"
        textStr: qsTranslate("main", "Email")
        onClick: addressRequested(contactKey)
    }

    OrvImageText {
        id: tellImg
        objectName: "tellImg"
        width: 28
        height: 40
        hasRing: true
        sourceImg: "qrc:/images/Resource/tell_n.png"
        textStr: qsTranslate("main", "Tell")
        onClick: addressRequested(contactKey)
    }
}
