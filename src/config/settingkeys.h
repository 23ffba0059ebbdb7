#pragma once

// Names of the site-specific settings in "./configs.ini" (read through
// config/configsettings.h). The addresses, the guard word and the secrets
// have no built-in value: a site sets them once with
// `OrvAssistant --set-setting KEY=VALUE` or `OrvAssistant --set-secret NAME`,
// and a feature whose setting is missing does not run. The tuning values
// have defaults. config/settingtable.h says, for each key that
// `--set-setting` accepts, what it takes and what it does.
//
// Keys written by the program itself during normal use (the last firmware
// folder, the records window's name lists and last entries) belong to the
// code that writes them and are not listed here.
namespace OrvSettingKeys {

// --- Addresses (plain text, full http:// or https:// URLs) ---------------

// Base address of the maker's update server: scheme and host (optionally a
// path prefix), without a trailing slash. Request paths such as
// "/v1/gimbal/ka420" are appended to it as text.
inline constexpr char UpdateServerUrl[] = "/server/update_url";

// The partner's download of the RK-M5 gimbal's firmware file.
inline constexpr char Rkm5FirmwareUrl[] = "/partner/rk-m5_firmware_url";

// The partner's download of the LP-7C focus motor's firmware file.
inline constexpr char FocusFirmwareUrl[] = "/partner/focus_firmware_url";

// Help documents opened in the web browser: the application manual (Help
// menu) and the firmware log (the upgrade page's "Log" button).
inline constexpr char ManualUrl[] = "/partner/manual_url";
inline constexpr char FirmwareLogUrl[] = "/partner/firmware_log_url";

// The USB driver's installer and its installation document (the main
// window shows both only on systems that need the driver).
inline constexpr char DriverDownloadUrl[] = "/partner/driver_download_url";
inline constexpr char DriverDocumentUrl[] = "/partner/driver_document_url";

// The maker's contact page (footer and new-version dialog) and shop pages.
inline constexpr char ContactUrl[] = "/maker/contact_url";
inline constexpr char ShopTmallUrl[] = "/shop/tmall_url";
inline constexpr char ShopJdUrl[] = "/shop/jd_url";
inline constexpr char ShopAmazonUrl[] = "/shop/amazon_url";

inline constexpr const char *AddressKeys[] = {
    UpdateServerUrl,   Rkm5FirmwareUrl, FocusFirmwareUrl, ManualUrl,
    FirmwareLogUrl,    DriverDownloadUrl, DriverDocumentUrl, ContactUrl,
    ShopTmallUrl,      ShopJdUrl,       ShopAmazonUrl,
};

// --- Device values ------------------------------------------------------

// The focus motor's 16-bit guard word, carried by its electrical-angle
// calibration and test-mode commands. The device must receive the value
// itself, so it is a plain setting, stored as "0x" and four upper-case hex
// digits (for instance "0x5AA5"); read it with QString::toUShort(&ok, 16).
inline constexpr char FocusGuardWord[] = "/device/focus_guard_word";

// --- Tuning (whole numbers; without a setting the default holds) ---------

// How long the upgrade waits for the device's answer to one command, in ms.
inline constexpr char UpgradeReplyTimeoutMs[] = "/config/upgrade_reply_timeout_ms";
// How often the device may refuse one firmware block before the upgrade stops.
inline constexpr char UpgradeBlockRejectLimit[] = "/config/upgrade_block_reject_limit";
// How long a download may receive nothing before it is given up, in ms.
inline constexpr char NetworkTransferTimeoutMs[] = "/config/network_transfer_timeout_ms";
// How long a download may take from start to end, in ms.
inline constexpr char NetworkDownloadDeadlineMs[] = "/config/network_download_deadline_ms";
// Unanswered record queries after which the parameter dialog stops asking.
inline constexpr char ParamQueryLimit[] = "/config/param_query_limit";
// Lines each log of the command console keeps; the oldest go first.
inline constexpr char ConsoleLineCap[] = "/config/console_line_cap";

// --- Secrets (stored only as salted hashes; check with verifySecret) -----

// Password of the production and repair records window.
inline constexpr char RecordsPassword[] = "/secrets/records_password";

// Sign-off codes of the repair workflow: the repairer's and the checker's
// of four decimal digits, the manager's of six.
inline constexpr char RepairerCode[] = "/secrets/repairer_code";
inline constexpr char CheckerCode[] = "/secrets/checker_code";
inline constexpr char ManagerCode[] = "/secrets/manager_code";

} // namespace OrvSettingKeys
