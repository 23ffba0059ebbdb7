<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>main</name>
    <message>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Command tools</source>
        <translation>Command tools</translation>
    </message>
    <message>
        <source>Parameter tools</source>
        <translation>Parameter tools</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Calibration and Parameter</source>
        <translation>Calibration and Parameter</translation>
    </message>
    <message>
        <source>Production Records</source>
        <translation>Production Records</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Driver install document</source>
        <translation>How to install the driver</translation>
    </message>
    <message>
        <source>Application manual document</source>
        <translation>How to install the firmware</translation>
    </message>
    <message>
        <source>Only Normal Mode can Entering!</source>
        <translation>Only 'Normal Mode' can Open!</translation>
    </message>
    <message>
        <source>NOTICE:First connect need install driver-&gt;</source>
        <translation>Attention: Please install the driver for the RK-M5 gimbal before connecting the gimbal to the computer for the first time-&gt;</translation>
    </message>
    <message>
        <source>Download Here</source>
        <translation> Download the driver by clicking here</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>TMall</source>
        <translation>TMall</translation>
    </message>
    <message>
        <source>JD</source>
        <translation>JD</translation>
    </message>
    <message>
        <source>amazon</source>
        <translation>amazon</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Tell</source>
        <translation>Tell</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>App New Version</source>
        <translation>App New Version</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
</context>
<context>
    <name>ConnectPage</name>
    <message>
        <source>Device Name:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Serial Port:</source>
        <translation>Serial Port:</translation>
    </message>
    <message>
        <source>Device Verison:</source>
        <translation>Device Verison:</translation>
    </message>
    <message>
        <source>Working Mode:</source>
        <translation>Working Mode:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>SN:</translation>
    </message>
    <message>
        <source>BootLoader Mode</source>
        <translation>Upgrade Mode</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Normal Mode</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
</context>
<context>
    <name>UpgradePage</name>
    <message>
        <source>Gimbal Model:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Current Version:</source>
        <translation>Current Version:</translation>
    </message>
    <message>
        <source>Load Firmware Version:</source>
        <translation>Firmware Version:</translation>
    </message>
    <message>
        <source>Load Firmware Type:</source>
        <translation>Firmware Type:</translation>
    </message>
    <message>
        <source>Load Firmware Date:</source>
        <translation>Firmware Data:</translation>
    </message>
    <message>
        <source>Working Mode:</source>
        <translation>Working Mode:</translation>
    </message>
    <message>
        <source>BootLoader Mode</source>
        <translation>Upgrade Mode</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Normal Mode</translation>
    </message>
    <message>
        <source>Serial Port:</source>
        <translation>Serial Port:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>SN:</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Online Firmware</source>
        <translation>Online Firmware</translation>
    </message>
    <message>
        <source>Local Firmware</source>
        <translation>Local Firmware</translation>
    </message>
    <message>
        <source>Start Upgrade</source>
        <translation>Start Upgrade</translation>
    </message>
    <message>
        <source>Install the latest firmware</source>
        <translation>Install the latest firmware</translation>
    </message>
    <message>
        <source>Install the firmware saved on the computer</source>
        <translation>Install the firmware saved on the computer</translation>
    </message>
    <message>
        <source>Firmware Log</source>
        <translation>Firmware Log</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>GimbalUpgradeInfo</name>
    <message>
        <source>Software Version</source>
        <translation>Software Version</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>Hardware Version</translation>
    </message>
    <message>
        <source>File Version</source>
        <translation>File Version</translation>
    </message>
</context>
<context>
    <name>FocusMotorUpgradeInfo</name>
    <message>
        <source>Software Version</source>
        <translation>Software Version</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>Hardware Version</translation>
    </message>
    <message>
        <source>File Version</source>
        <translation>File Version</translation>
    </message>
</context>
<context>
    <name>DeviceUpgradeTipsFragment</name>
    <message>
        <source>TIPS:</source>
        <translation>Firmware Upgrade Procedures:</translation>
    </message>
    <message>
        <source>Attention:Please unplug the USB when turning the machine on and off.</source>
        <translation>Attention: Disconnect the PC connecting cable before turning on/off the power of the Motor Unit.

・Update the firmware using "Pellor Assistant" software. For more details, check the Operating Manual of the RK-M5 Gimbal, or click the  "Help" button on the "Pellor Assistant" software.</translation>
    </message>
    <message>
        <source>1,Use USB-Type C to connect with Devod Ozovi</source>
        <translation>1.  Press and hold the Power Button on the Motor Unit for 3 seconds.
The Motor Status Indicator will change from green color into light blue color, which indicates the "Upgrade Mode".</translation>
    </message>
    <message>
        <source>2,Long press the power button for 3 seconds</source>
        <translation>2.  Connect the Motor Unit to the computer via PC Connecting Cable.
If the computer does not recognize the Motor Unit, turn the connector upside-down and reconnect the Motor Unit.</translation>
    </message>
    <message>
        <source>3,When focus lights become light color ,device state in 'Upgrade Mode'</source>
        <translation>3.  Load the corresponding firmware.</translation>
    </message>
    <message>
        <source>1,In the power off state</source>
        <translation>1. Make sure the battery is fully charged and properly installed.</translation>
    </message>
    <message>
        <source>2,Press the Power button and 'MODE' button simultaneously</source>
        <translation>2. Turn off the gimbals power and run the "Pellor Assistant" software.</translation>
    </message>
    <message>
        <source>3,When three lights flash simultaneously,Device state in 'Upgrade Mode'</source>
        <translation>3. Press and hold the Mode Button, press the Power Button with the other hand to enter the Boot Mode (The three indicator lights will flash simultaneously). </translation>
    </message>
    <message>
        <source>4,Use the PC connection cable to connect the gimbal's firmware upgrade port to your PC. If it is not recognized by the PC, change the insertion direction of the PC connection cable.</source>
        <translation>4. Connect the gimbal to the computer via PC connecting cable.
If the computer does not recognize the gimbal, turn the connector upside-down and reconnect the gimbal.</translation>
    </message>
</context>
<context>
    <name>TipsDialog</name>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>There has a message!</source>
        <translation>There has a message!</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>UpgradeManager</name>
    <message>
        <source>Upgrade Success!</source>
        <translation>Successfully Installed!</translation>
    </message>
    <message>
        <source>Select Upgrade File</source>
        <translation>Select upgrade file</translation>
    </message>
    <message>
        <source>Dev firmware</source>
        <translation>Develop firmware</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>User firmware</source>
        <translation>User firmware</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Several boards are missing</source>
        <translation>Several boards are missing</translation>
    </message>
</context>
<context>
    <name>SerialBootloaderWoker</name>
    <message>
        <source>Upgrade Failure，Confirm your firmware is normal.</source>
        <translation>Upgrade Failure,Please confirm your firmware is normal.</translation>
    </message>
    <message>
        <source>Please load the correctly upgrade file !</source>
        <translation>Please load a correctly upgrade file!</translation>
    </message>
    <message>
        <source>The device did not answer, the upgrade has stopped. Please reconnect the device and try again.</source>
        <translation>The device did not answer, the upgrade has stopped. Please reconnect the device and try again.</translation>
    </message>
    <message>
        <source>The serial port is not open, please connect the device again!</source>
        <translation>The serial port is not open, please connect the device again!</translation>
    </message>
    <message>
        <source>The upgrade is running, please load the file when it has finished!</source>
        <translation>The upgrade is running, please load the file when it has finished!</translation>
    </message>
</context>
<context>
    <name>OrvNetworkManager</name>
    <message>
        <source>Network Error!</source>
        <translation>Network Error!</translation>
    </message>
    <message>
        <source>Setting needed</source>
        <translation>Setting needed</translation>
    </message>
    <message>
        <source>Online Firmware</source>
        <translation>Online Firmware</translation>
    </message>
    <message>
        <source>The firmware is still downloading. Cancel the download?</source>
        <translation>The firmware is still downloading. Cancel the download?</translation>
    </message>
    <message>
        <source>The setting %1 cannot be read: %2 is not readable.</source>
        <translation>The setting %1 cannot be read: %2 is not readable.</translation>
    </message>
    <message>
        <source>The setting %1 is not set in %2.</source>
        <translation>The setting %1 is not set in %2.</translation>
    </message>
    <message>
        <source>The setting %1 holds &quot;%2&quot;, which is not an http:// or https:// address.</source>
        <translation>The setting %1 holds &quot;%2&quot;, which is not an http:// or https:// address.</translation>
    </message>
    <message>
        <source>The setting %1 holds &quot;%2&quot;: firmware is downloaded only from an https:// address (plain http:// only from this computer).</source>
        <translation>The setting %1 holds &quot;%2&quot;: firmware is downloaded only from an https:// address (plain http:// only from this computer).</translation>
    </message>
    <message>
        <source>An administrator sets it from the application&apos;s folder with:
OrvAssistant --set-setting %1=https://...</source>
        <translation>An administrator sets it from the application&apos;s folder with:
OrvAssistant --set-setting %1=https://...</translation>
    </message>
</context>
<context>
    <name>ConnectSerial</name>
    <message>
        <source>Connected Success.</source>
        <translation>Connected Success.</translation>
    </message>
</context>
<context>
    <name>ParametersWindow</name>
    <message>
        <source>Pellor Calibration</source>
        <translation>Parameter &amp; Calibration</translation>
    </message>
    <message>
        <source>Pit平衡度</source>
        <translation>Pit-Balance</translation>
    </message>
    <message>
        <source>--未读取--</source>
        <translation>--UnKnown--</translation>
    </message>
    <message>
        <source>Not illegal,Please regain!</source>
        <translation>illegal,please regain!</translation>
    </message>
</context>
<context>
    <name>OrvGimbal</name>
    <message>
        <source>Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gyro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acc offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gyro offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Euler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mechanical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor Torque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rocker</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GimbalController</name>
    <message>
        <source>密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write the records database %1: %2. The record is kept and written again later.</source>
        <translation>Could not write the records database %1: %2. The record is kept and written again later.</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>输入密码:</source>
        <translation>Enter password:</translation>
    </message>
    <message>
        <source>密码错误!无权进入，请联系App研发人员获取权限。</source>
        <translation>Wrong password! No access; ask the application developers for permission.</translation>
    </message>
    <message>
        <source>记录窗口的密码尚未设置。请管理员在终端运行 &quot;OrvAssistant --set-secret records-password&quot; 设置密码。</source>
        <translation>The records window has no password yet. An administrator sets one by running &quot;OrvAssistant --set-secret records-password&quot; in a terminal.</translation>
    </message>
</context>
</TS>
