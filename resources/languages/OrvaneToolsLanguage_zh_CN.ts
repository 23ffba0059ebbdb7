<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>main</name>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Command tools</source>
        <translation>命令工具</translation>
    </message>
    <message>
        <source>Parameter tools</source>
        <translation>参数工具</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>产品</translation>
    </message>
    <message>
        <source>Calibration and Parameter</source>
        <translation>校准与参数</translation>
    </message>
    <message>
        <source>Production Records</source>
        <translation>生产记录</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Driver install document</source>
        <translation>驱动安装说明</translation>
    </message>
    <message>
        <source>Application manual document</source>
        <translation>软件使用说明</translation>
    </message>
    <message>
        <source>Only Normal Mode can Entering!</source>
        <translation>只有在正常模式才能进入！</translation>
    </message>
    <message>
        <source>NOTICE:First connect need install driver-&gt;</source>
        <translation>提示：第一次连接需要安装USB驱动-&gt;</translation>
    </message>
    <message>
        <source>Download Here</source>
        <translation>此处下载</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>TMall</source>
        <translation>天猫</translation>
    </message>
    <message>
        <source>JD</source>
        <translation>京东</translation>
    </message>
    <message>
        <source>amazon</source>
        <translation>亚马逊</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Tell</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>App New Version</source>
        <translation>新版本</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
</context>
<context>
    <name>ConnectPage</name>
    <message>
        <source>Device Name:</source>
        <translation>设备名称：</translation>
    </message>
    <message>
        <source>Serial Port:</source>
        <translation>串口号：</translation>
    </message>
    <message>
        <source>Device Verison:</source>
        <translation>设备版本：</translation>
    </message>
    <message>
        <source>Working Mode:</source>
        <translation>工作模式：</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>序列号：</translation>
    </message>
    <message>
        <source>BootLoader Mode</source>
        <translation>升级模式</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>正常模式</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
</context>
<context>
    <name>UpgradePage</name>
    <message>
        <source>Gimbal Model:</source>
        <translation>云台类型：</translation>
    </message>
    <message>
        <source>Current Version:</source>
        <translation>当前版本：</translation>
    </message>
    <message>
        <source>Load Firmware Version:</source>
        <translation>载入固件版本：</translation>
    </message>
    <message>
        <source>Load Firmware Type:</source>
        <translation>载入固件类型：</translation>
    </message>
    <message>
        <source>Load Firmware Date:</source>
        <translation>载入固件日期：</translation>
    </message>
    <message>
        <source>Working Mode:</source>
        <translation>工作模式：</translation>
    </message>
    <message>
        <source>BootLoader Mode</source>
        <translation>升级模式</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>正常模式</translation>
    </message>
    <message>
        <source>Serial Port:</source>
        <translation>串口号：</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>序列号：</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>更新日志</translation>
    </message>
    <message>
        <source>Online Firmware</source>
        <translation>在线固件</translation>
    </message>
    <message>
        <source>Local Firmware</source>
        <translation>本地固件</translation>
    </message>
    <message>
        <source>Start Upgrade</source>
        <translation>开始升级</translation>
    </message>
    <message>
        <source>Install the latest firmware</source>
        <translation>从网络下载最新固件</translation>
    </message>
    <message>
        <source>Install the firmware saved on the computer</source>
        <translation>载入本地固件</translation>
    </message>
    <message>
        <source>Firmware Log</source>
        <translation>固件日志</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>GimbalUpgradeInfo</name>
    <message>
        <source>Software Version</source>
        <translation>软件版本</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>硬件版本</translation>
    </message>
    <message>
        <source>File Version</source>
        <translation>文件版本</translation>
    </message>
</context>
<context>
    <name>FocusMotorUpgradeInfo</name>
    <message>
        <source>Software Version</source>
        <translation>软件版本</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>硬件版本</translation>
    </message>
    <message>
        <source>File Version</source>
        <translation>文件版本</translation>
    </message>
</context>
<context>
    <name>DeviceUpgradeTipsFragment</name>
    <message>
        <source>TIPS:</source>
        <translation>提示：</translation>
    </message>
    <message>
        <source>Attention:Please unplug the USB when turning the machine on and off.</source>
        <translation>注意：开关机时请拔掉USB连接线。</translation>
    </message>
    <message>
        <source>1,Use USB-Type C to connect with Devod Ozovi</source>
        <translation>1、使用USB Type-C线连接Devod Ozovi</translation>
    </message>
    <message>
        <source>2,Long press the power button for 3 seconds</source>
        <translation>2、长按电源键3秒</translation>
    </message>
    <message>
        <source>3,When focus lights become light color ,device state in 'Upgrade Mode'</source>
        <translation>3、当对焦指示灯变为浅色时，设备进入“升级模式”</translation>
    </message>
    <message>
        <source>1,In the power off state</source>
        <translation>1、在关机状态下</translation>
    </message>
    <message>
        <source>2,Press the Power button and 'MODE' button simultaneously</source>
        <translation>2、同时按下电源键和“MODE”键</translation>
    </message>
    <message>
        <source>3,When three lights flash simultaneously,Device state in 'Upgrade Mode'</source>
        <translation>3、当三个指示灯同时闪烁时，设备进入“升级模式”</translation>
    </message>
    <message>
        <source>4,Use the PC connection cable to connect the gimbal's firmware upgrade port to your PC. If it is not recognized by the PC, change the insertion direction of the PC connection cable.</source>
        <translation>4、使用电脑连接线将云台的固件升级接口连接到电脑。如果电脑无法识别，请将连接线换个方向插入。</translation>
    </message>
</context>
<context>
    <name>TipsDialog</name>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>There has a message!</source>
        <translation>有一条消息！</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>UpgradeManager</name>
    <message>
        <source>Upgrade Success!</source>
        <translation>升级成功！</translation>
    </message>
    <message>
        <source>Select Upgrade File</source>
        <translation>选择升级文件</translation>
    </message>
    <message>
        <source>Dev firmware</source>
        <translation>开发版固件</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>User firmware</source>
        <translation>用户版固件</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Several boards are missing</source>
        <translation>某个板子丢失</translation>
    </message>
</context>
<context>
    <name>SerialBootloaderWoker</name>
    <message>
        <source>Upgrade Failure，Confirm your firmware is normal.</source>
        <translation>升级失败，确认你的固件是否正确。</translation>
    </message>
    <message>
        <source>Please load the correctly upgrade file !</source>
        <translation>请载入正确的升级文件！</translation>
    </message>
    <message>
        <source>The device did not answer, the upgrade has stopped. Please reconnect the device and try again.</source>
        <translation>设备没有应答，升级已停止。请重新连接设备后再试。</translation>
    </message>
    <message>
        <source>The serial port is not open, please connect the device again!</source>
        <translation>串口未打开，请重新连接设备！</translation>
    </message>
    <message>
        <source>The upgrade is running, please load the file when it has finished!</source>
        <translation>正在升级，请在升级完成后再载入文件！</translation>
    </message>
</context>
<context>
    <name>OrvNetworkManager</name>
    <message>
        <source>Network Error!</source>
        <translation>网络错误！</translation>
    </message>
    <message>
        <source>Setting needed</source>
        <translation>需要设置</translation>
    </message>
    <message>
        <source>Online Firmware</source>
        <translation>在线固件</translation>
    </message>
    <message>
        <source>The firmware is still downloading. Cancel the download?</source>
        <translation>固件仍在下载中。要取消下载吗？</translation>
    </message>
    <message>
        <source>The setting %1 cannot be read: %2 is not readable.</source>
        <translation>无法读取设置 %1：%2 不可读。</translation>
    </message>
    <message>
        <source>The setting %1 is not set in %2.</source>
        <translation>%2 中没有设置 %1。</translation>
    </message>
    <message>
        <source>The setting %1 holds &quot;%2&quot;, which is not an http:// or https:// address.</source>
        <translation>设置 %1 的值为“%2”，不是 http:// 或 https:// 地址。</translation>
    </message>
    <message>
        <source>The setting %1 holds &quot;%2&quot;: firmware is downloaded only from an https:// address (plain http:// only from this computer).</source>
        <translation>设置 %1 的值为“%2”：固件只从 https:// 地址下载（http:// 仅限本机）。</translation>
    </message>
    <message>
        <source>An administrator sets it from the application&apos;s folder with:
OrvAssistant --set-setting %1=https://...</source>
        <translation>管理员可在应用程序所在的文件夹中用以下命令设置：
OrvAssistant --set-setting %1=https://...</translation>
    </message>
</context>
<context>
    <name>ConnectSerial</name>
    <message>
        <source>Connected Success.</source>
        <translation>连接成功。</translation>
    </message>
</context>
<context>
    <name>ParametersWindow</name>
    <message>
        <source>Pellor Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pit平衡度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--未读取--</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not illegal,Please regain!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参数页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参数版本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>温度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ccu电量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gcu电量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>云台状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rol平衡度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yaw平衡度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMU是否OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加速度校准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>陀螺仪校准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电机使能</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll跟随使能</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch跟随使能</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yaw跟随使能</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flash是否OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>疯狗模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>盗梦空间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>轴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>陀螺仪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加速度零偏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>陀螺仪零偏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>欧拉角</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>机械角</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电机力矩</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>摇杆值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMU Monitor使能</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMU Monitor关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查询所有参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置第一组参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置第二组参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置第三组参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置第4组参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复当前组默认参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所有参数恢复默认</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加速度校准-单面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加速度校准-六面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电角度yaw校准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电角度roll校准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电角度pitch校准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>机械角yaw校准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>机械角roll校准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>机械角pitch校准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yaw电机自检</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>roll电机自检</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pitch电机自检</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始老化测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>写入产品追溯码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读取产品追溯码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参数调试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>云台校准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择参数成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复当前参数成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复出厂设置成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电机开关成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电角度校准成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>机械角校准成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加速度单面校准成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加速度六面校准成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>陀螺仪校准成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>常规模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>睡眠</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>归中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>共轴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参数自整定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体感</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>简单延时摄影</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高级延时摄影</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>六面校准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>急速跟随</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自检模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未知模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正向偏大</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>反向偏大</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>已校准</translation>
    </message>
    <message>
        <source>Not Calibrated</source>
        <translation>未校准</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Copy Success!</source>
        <translation>复制成功！</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
</context>
<context>
    <name>OrvGimbal</name>
    <message>
        <source>Axis</source>
        <translation>轴</translation>
    </message>
    <message>
        <source>Acc</source>
        <translation>加速度计</translation>
    </message>
    <message>
        <source>Gyro</source>
        <translation>陀螺仪</translation>
    </message>
    <message>
        <source>Acc offset</source>
        <translation>加速度计偏移</translation>
    </message>
    <message>
        <source>Gyro offset</source>
        <translation>陀螺仪偏移</translation>
    </message>
    <message>
        <source>Euler</source>
        <translation>欧拉角</translation>
    </message>
    <message>
        <source>Mechanical</source>
        <translation>机械角</translation>
    </message>
    <message>
        <source>Motor Torque</source>
        <translation>电机力矩</translation>
    </message>
    <message>
        <source>Rocker</source>
        <translation>摇杆</translation>
    </message>
</context>
<context>
    <name>GimbalController</name>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Could not write the records database %1: %2. The record is kept and written again later.</source>
        <translation>无法写入记录数据库 %1：%2。记录已保留，稍后会再次写入。</translation>
    </message>
</context>
<context>
    <name>ParametersManager</name>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Calibration Success!</source>
        <translation>校准成功！</translation>
    </message>
    <message>
        <source>Setup Success!</source>
        <translation>设置成功！</translation>
    </message>
    <message>
        <source>Enter Focus Mode Success!</source>
        <translation>进入跟焦器测试模式成功！</translation>
    </message>
    <message>
        <source>The focus motor&apos;s guard word is not set, or is not a hexadecimal number of up to four digits. Set &quot;%1&quot; (for instance 0x1234) and try again.</source>
        <translation>跟焦器的保护字未设置，或不是最多四位的十六进制数。请设置“%1”（例如 0x1234）后重试。</translation>
    </message>
</context>
<context>
    <name>SerialDate</name>
    <message>
        <source>The computer&apos;s clock says %1. A serial number can only be written in the years %2 to %3: set the clock and write it again.</source>
        <translation>电脑时钟显示 %1。产品追溯码只能在 %2 至 %3 年之间写入：请校正时钟后再写入。</translation>
    </message>
</context>
<context>
    <name>ParametersPage</name>
    <message>
        <source>参数页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参数版本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>温度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ccu电量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gcu电量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>云台状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMU是否OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加速度校准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>陀螺仪校准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电机使能</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>疯狗模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>盗梦空间</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceCaliAndParamFragment</name>
    <message>
        <source>Enter a whole number from 0 to 255.</source>
        <translation>请输入 0 到 255 之间的整数。</translation>
    </message>
</context>
<context>
    <name>ToolsDialog</name>
    <message>
        <source>Command Debug</source>
        <translation>调试命令</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>打开文件夹</translation>
    </message>
</context>
</TS>
