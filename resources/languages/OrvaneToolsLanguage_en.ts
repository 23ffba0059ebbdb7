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
    <message>
        <source>参数页</source>
        <translation>Parameter Page</translation>
    </message>
    <message>
        <source>参数版本</source>
        <translation>Parameter Version</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>ccu电量</source>
        <translation>Ccu-Power</translation>
    </message>
    <message>
        <source>gcu电量</source>
        <translation>Gcu-Power</translation>
    </message>
    <message>
        <source>云台状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Rol平衡度</source>
        <translation>Rol-Balance</translation>
    </message>
    <message>
        <source>Yaw平衡度</source>
        <translation>Yaw-Balance</translation>
    </message>
    <message>
        <source>IMU是否OK</source>
        <translation>IMU if OK</translation>
    </message>
    <message>
        <source>加速度校准</source>
        <translation>Acc Cali</translation>
    </message>
    <message>
        <source>陀螺仪校准</source>
        <translation>Gyro Cali</translation>
    </message>
    <message>
        <source>电机使能</source>
        <translation>Motor Enable</translation>
    </message>
    <message>
        <source>Roll跟随使能</source>
        <translation>Roll-Follow</translation>
    </message>
    <message>
        <source>Pitch跟随使能</source>
        <translation>Pitch-Follow</translation>
    </message>
    <message>
        <source>Yaw跟随使能</source>
        <translation>Yaw-Follow</translation>
    </message>
    <message>
        <source>flash是否OK</source>
        <translation>Flash if OK</translation>
    </message>
    <message>
        <source>疯狗模式</source>
        <translation>Sport Mode</translation>
    </message>
    <message>
        <source>盗梦空间</source>
        <translation>Inception Mode</translation>
    </message>
    <message>
        <source>轴</source>
        <translation>Axis</translation>
    </message>
    <message>
        <source>加速度</source>
        <translation>Acc</translation>
    </message>
    <message>
        <source>陀螺仪</source>
        <translation>Gyro</translation>
    </message>
    <message>
        <source>加速度零偏</source>
        <translation>Acc Bias</translation>
    </message>
    <message>
        <source>陀螺仪零偏</source>
        <translation>Gyro Bias</translation>
    </message>
    <message>
        <source>欧拉角</source>
        <translation>Euler</translation>
    </message>
    <message>
        <source>机械角</source>
        <translation>Mechanical</translation>
    </message>
    <message>
        <source>电机力矩</source>
        <translation>Motor torque</translation>
    </message>
    <message>
        <source>摇杆值</source>
        <translation>Joystick Value</translation>
    </message>
    <message>
        <source>IMU Monitor使能</source>
        <translation>IMU Monitor Enable</translation>
    </message>
    <message>
        <source>IMU Monitor关闭</source>
        <translation>IMU Monitor Close</translation>
    </message>
    <message>
        <source>保存参数</source>
        <translation>Save Parameter</translation>
    </message>
    <message>
        <source>查询所有参数</source>
        <translation>Query all parameters</translation>
    </message>
    <message>
        <source>设置第一组参数</source>
        <translation>First parameter</translation>
    </message>
    <message>
        <source>设置第二组参数</source>
        <translation>Second parameter</translation>
    </message>
    <message>
        <source>设置第三组参数</source>
        <translation>Third parameter</translation>
    </message>
    <message>
        <source>设置第4组参数</source>
        <translation>Fourth parameter</translation>
    </message>
    <message>
        <source>恢复当前组默认参数</source>
        <translation>Restore current parameters</translation>
    </message>
    <message>
        <source>所有参数恢复默认</source>
        <translation>Restore factory defaults</translation>
    </message>
    <message>
        <source>加速度校准-单面</source>
        <translation>Acc Cali-Single</translation>
    </message>
    <message>
        <source>加速度校准-六面</source>
        <translation>Acc Cali-Six</translation>
    </message>
    <message>
        <source>电角度yaw校准</source>
        <translation>Yaw Cali</translation>
    </message>
    <message>
        <source>电角度roll校准</source>
        <translation>Roll Cali</translation>
    </message>
    <message>
        <source>电角度pitch校准</source>
        <translation>Pitch Cali</translation>
    </message>
    <message>
        <source>机械角yaw校准</source>
        <translation>Yaw Cali</translation>
    </message>
    <message>
        <source>机械角roll校准</source>
        <translation>Roll Cali</translation>
    </message>
    <message>
        <source>机械角pitch校准</source>
        <translation>Pitch Cali</translation>
    </message>
    <message>
        <source>yaw电机自检</source>
        <translation>Yaw Self-Check</translation>
    </message>
    <message>
        <source>roll电机自检</source>
        <translation>Roll Self-Check</translation>
    </message>
    <message>
        <source>pitch电机自检</source>
        <translation>Pitch Self-Check</translation>
    </message>
    <message>
        <source>开始老化测试</source>
        <translation>Start Aging Test</translation>
    </message>
    <message>
        <source>写入产品追溯码</source>
        <translation>Write Serial Number</translation>
    </message>
    <message>
        <source>读取产品追溯码</source>
        <translation>Read Serial Number</translation>
    </message>
    <message>
        <source>参数调试</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>云台校准</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>选择参数成功</source>
        <translation>Select Parameter Success</translation>
    </message>
    <message>
        <source>恢复当前参数成功</source>
        <translation>Restore parameter success</translation>
    </message>
    <message>
        <source>恢复出厂设置成功</source>
        <translation>Restore Factory Success</translation>
    </message>
    <message>
        <source>电机开关成功</source>
        <translation>Motor Open Success</translation>
    </message>
    <message>
        <source>电角度校准成功</source>
        <translation>Electric Calibration Success</translation>
    </message>
    <message>
        <source>机械角校准成功</source>
        <translation>Mechanical Calibration Success</translation>
    </message>
    <message>
        <source>加速度单面校准成功</source>
        <translation>Acc Calibration-Single Success</translation>
    </message>
    <message>
        <source>加速度六面校准成功</source>
        <translation>Acc Calibration-Six Success</translation>
    </message>
    <message>
        <source>陀螺仪校准成功</source>
        <translation>Gyro Calibration Success</translation>
    </message>
    <message>
        <source>错误模式</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>常规模式</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>睡眠</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>归中</source>
        <translation>Centering</translation>
    </message>
    <message>
        <source>共轴</source>
        <translation>Coaxial</translation>
    </message>
    <message>
        <source>参数自整定</source>
        <translation>Param Self-Adjust</translation>
    </message>
    <message>
        <source>体感</source>
        <translation>Somatosensory</translation>
    </message>
    <message>
        <source>简单延时摄影</source>
        <translation>Simplify Time-lapse</translation>
    </message>
    <message>
        <source>高级延时摄影</source>
        <translation>Advance Time-lapse</translation>
    </message>
    <message>
        <source>六面校准</source>
        <translation>Six Calibration</translation>
    </message>
    <message>
        <source>急速跟随</source>
        <translation>Sports</translation>
    </message>
    <message>
        <source>自检模式</source>
        <translation>Self-Check</translation>
    </message>
    <message>
        <source>未知模式</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>正向偏大</source>
        <translation>C.W. overload</translation>
    </message>
    <message>
        <source>反向偏大</source>
        <translation>C.C.W. overload</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Calibrated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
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
<context>
    <name>ParametersManager</name>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Focus Mode Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The focus motor&apos;s guard word is not set, or is not a hexadecimal number of up to four digits. Set &quot;%1&quot; (for instance 0x1234) and try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SerialDate</name>
    <message>
        <source>The computer&apos;s clock says %1. A serial number can only be written in the years %2 to %3: set the clock and write it again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordBarcodeController</name>
    <message>
        <source>导出文件类型</source>
        <translation>Export file type</translation>
    </message>
    <message>
        <source>导出文件类型:</source>
        <translation>Export file type:</translation>
    </message>
    <message>
        <source>错误！！</source>
        <translation>Error!!</translation>
    </message>
    <message>
        <source>错误！请填写扫描者或者领货者姓名，再继续操作!</source>
        <translation>Error! Fill in the registrar's or recipient's name, then continue!</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>错误！请填入正确订单号！</source>
        <translation>Error! Enter a valid order number!</translation>
    </message>
</context>
<context>
    <name>QuerySnNumberController</name>
    <message>
        <source>导出文件类型</source>
        <translation>Export file type</translation>
    </message>
    <message>
        <source>导出文件类型:</source>
        <translation>Export file type:</translation>
    </message>
</context>
<context>
    <name>ParametersPage</name>
    <message>
        <source>参数页</source>
        <translation>Parameter Page</translation>
    </message>
    <message>
        <source>参数版本</source>
        <translation>Parameter Version</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>ccu电量</source>
        <translation>Ccu-Power</translation>
    </message>
    <message>
        <source>gcu电量</source>
        <translation>Gcu-Power</translation>
    </message>
    <message>
        <source>云台状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>IMU是否OK</source>
        <translation>IMU if OK</translation>
    </message>
    <message>
        <source>加速度校准</source>
        <translation>Acc Calibration</translation>
    </message>
    <message>
        <source>陀螺仪校准</source>
        <translation>Gyro Calibration</translation>
    </message>
    <message>
        <source>电机使能</source>
        <translation>Motor Enable</translation>
    </message>
    <message>
        <source>疯狗模式</source>
        <translation>Sport Mode</translation>
    </message>
    <message>
        <source>盗梦空间</source>
        <translation>Inception Mode</translation>
    </message>
</context>
<context>
    <name>DeviceCaliAndParamFragment</name>
    <message>
        <source>Enter a whole number from 0 to 255.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PairGimbalController</name>
    <message>
        <source>导出文件类型</source>
        <translation>Export file type</translation>
    </message>
    <message>
        <source>导出文件类型:</source>
        <translation>Export file type:</translation>
    </message>
</context>
<context>
    <name>ProductionQueryInfoController</name>
    <message>
        <source>导出文件类型</source>
        <translation>Export file type</translation>
    </message>
    <message>
        <source>导出文件类型:</source>
        <translation>Export file type:</translation>
    </message>
</context>
<context>
    <name>ParamToolsDialog</name>
    <message>
        <source>保存与查询参数</source>
        <translation>Save and Query Parameter</translation>
    </message>
    <message>
        <source>保存参数</source>
        <translation>Save Parameter</translation>
    </message>
    <message>
        <source>查询所有参数</source>
        <translation>Query all parameters</translation>
    </message>
    <message>
        <source>参数选择</source>
        <translation>Parameter Select</translation>
    </message>
    <message>
        <source>设置第一组参数</source>
        <translation>Set the first parameter</translation>
    </message>
    <message>
        <source>设置第二组参数</source>
        <translation>Set the second parameter</translation>
    </message>
    <message>
        <source>设置第三组参数</source>
        <translation>Set the third parameter</translation>
    </message>
    <message>
        <source>设置第4组参数</source>
        <translation>Set the fourth parameter</translation>
    </message>
    <message>
        <source>恢复当前组默认参数</source>
        <translation>Restore current parameters</translation>
    </message>
    <message>
        <source>所有参数恢复默认</source>
        <translation>Restore factory defaults</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>Yaw</source>
        <translation>Yaw</translation>
    </message>
</context>
</TS>
