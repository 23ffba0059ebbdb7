<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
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
        <translation>參數工具</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>產品</translation>
    </message>
    <message>
        <source>Calibration and Parameter</source>
        <translation>校準和參數</translation>
    </message>
    <message>
        <source>Production Records</source>
        <translation>生產記錄</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>幫助</translation>
    </message>
    <message>
        <source>Driver install document</source>
        <translation>驅動安裝文檔</translation>
    </message>
    <message>
        <source>Application manual document</source>
        <translation>應用使用說明書</translation>
    </message>
    <message>
        <source>Only Normal Mode can Entering!</source>
        <translation>只有正常模式能進入！</translation>
    </message>
    <message>
        <source>NOTICE:First connect need install driver-&gt;</source>
        <translation>注意：首次若連接不上需要安裝驅動-&gt;</translation>
    </message>
    <message>
        <source>Download Here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登錄</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設置</translation>
    </message>
    <message>
        <source>TMall</source>
        <translation>天貓</translation>
    </message>
    <message>
        <source>JD</source>
        <translation>京東</translation>
    </message>
    <message>
        <source>amazon</source>
        <translation>亞馬遜</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>電子郵箱</translation>
    </message>
    <message>
        <source>Tell</source>
        <translation>電話</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已連接</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>未連接</translation>
    </message>
    <message>
        <source>App New Version</source>
        <translation>新版本</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
</context>
<context>
    <name>ConnectPage</name>
    <message>
        <source>Device Name:</source>
        <translation>設備名稱：</translation>
    </message>
    <message>
        <source>Serial Port:</source>
        <translation>串口號：</translation>
    </message>
    <message>
        <source>Device Verison:</source>
        <translation>設備版本：</translation>
    </message>
    <message>
        <source>Working Mode:</source>
        <translation>工作模式：</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>序列號：</translation>
    </message>
    <message>
        <source>BootLoader Mode</source>
        <translation>升級模式</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>正常模式</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升級</translation>
    </message>
</context>
<context>
    <name>UpgradePage</name>
    <message>
        <source>Gimbal Model:</source>
        <translation>型號：</translation>
    </message>
    <message>
        <source>Current Version:</source>
        <translation>當前版本：</translation>
    </message>
    <message>
        <source>Load Firmware Version:</source>
        <translation>載入固件版本：</translation>
    </message>
    <message>
        <source>Load Firmware Type:</source>
        <translation>載入固件類型：</translation>
    </message>
    <message>
        <source>Load Firmware Date:</source>
        <translation>載入固件日期：</translation>
    </message>
    <message>
        <source>Working Mode:</source>
        <translation>工作模式：</translation>
    </message>
    <message>
        <source>BootLoader Mode</source>
        <translation>升級模式</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>正常模式</translation>
    </message>
    <message>
        <source>Serial Port:</source>
        <translation>串口號：</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>序列號：</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>更新日誌</translation>
    </message>
    <message>
        <source>Online Firmware</source>
        <translation>在線固件</translation>
    </message>
    <message>
        <source>Local Firmware</source>
        <translation>本地固件</translation>
    </message>
    <message>
        <source>Start Upgrade</source>
        <translation>開始升級</translation>
    </message>
    <message>
        <source>Install the latest firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install the firmware saved on the computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Log</source>
        <translation>固件日誌</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>詳情</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>GimbalUpgradeInfo</name>
    <message>
        <source>Software Version</source>
        <translation>軟件版本</translation>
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
        <translation>軟件版本</translation>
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
        <translation>注意：開關機時請拔掉USB連接線。</translation>
    </message>
    <message>
        <source>1,Use USB-Type C to connect with Devod Ozovi</source>
        <translation>1、使用USB Type-C線連接Devod Ozovi</translation>
    </message>
    <message>
        <source>2,Long press the power button for 3 seconds</source>
        <translation>2、長按電源鍵3秒</translation>
    </message>
    <message>
        <source>3,When focus lights become light color ,device state in 'Upgrade Mode'</source>
        <translation>3、當對焦指示燈變為淺色時，設備進入「升級模式」</translation>
    </message>
    <message>
        <source>1,In the power off state</source>
        <translation>1、在關機狀態下</translation>
    </message>
    <message>
        <source>2,Press the Power button and 'MODE' button simultaneously</source>
        <translation>2、同時按下電源鍵和「MODE」鍵</translation>
    </message>
    <message>
        <source>3,When three lights flash simultaneously,Device state in 'Upgrade Mode'</source>
        <translation>3、當三個指示燈同時閃爍時，設備進入「升級模式」</translation>
    </message>
    <message>
        <source>4,Use the PC connection cable to connect the gimbal's firmware upgrade port to your PC. If it is not recognized by the PC, change the insertion direction of the PC connection cable.</source>
        <translation>4、使用電腦連接線將雲台的固件升級接口連接到電腦。如果電腦無法識別，請將連接線換個方向插入。</translation>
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
        <translation>有一則訊息！</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>UpgradeManager</name>
    <message>
        <source>Upgrade Success!</source>
        <translation>升級成功！</translation>
    </message>
    <message>
        <source>Select Upgrade File</source>
        <translation>選擇升級文件</translation>
    </message>
    <message>
        <source>Dev firmware</source>
        <translation>專業固件</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>User firmware</source>
        <translation>用戶固件</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Several boards are missing</source>
        <translation>某個板子未連接</translation>
    </message>
</context>
<context>
    <name>SerialBootloaderWoker</name>
    <message>
        <source>Upgrade Failure，Confirm your firmware is normal.</source>
        <translation>升級失敗，確認你的固件是否正確。</translation>
    </message>
    <message>
        <source>Please load the correctly upgrade file !</source>
        <translation>請載入正確的升級文件！</translation>
    </message>
    <message>
        <source>The device did not answer, the upgrade has stopped. Please reconnect the device and try again.</source>
        <translation>設備沒有應答，升級已停止。請重新連接設備後再試。</translation>
    </message>
    <message>
        <source>The serial port is not open, please connect the device again!</source>
        <translation>串口未開啟，請重新連接設備！</translation>
    </message>
    <message>
        <source>The upgrade is running, please load the file when it has finished!</source>
        <translation>正在升級，請在升級完成後再載入文件！</translation>
    </message>
</context>
<context>
    <name>OrvNetworkManager</name>
    <message>
        <source>Network Error!</source>
        <translation>網絡錯誤！</translation>
    </message>
    <message>
        <source>Setting needed</source>
        <translation>需要設定</translation>
    </message>
    <message>
        <source>Online Firmware</source>
        <translation>在線固件</translation>
    </message>
    <message>
        <source>The firmware is still downloading. Cancel the download?</source>
        <translation>固件仍在下載中。要取消下載嗎？</translation>
    </message>
    <message>
        <source>The setting %1 cannot be read: %2 is not readable.</source>
        <translation>無法讀取設定 %1：%2 不可讀。</translation>
    </message>
    <message>
        <source>The setting %1 is not set in %2.</source>
        <translation>%2 中沒有設定 %1。</translation>
    </message>
    <message>
        <source>The setting %1 holds &quot;%2&quot;, which is not an http:// or https:// address.</source>
        <translation>設定 %1 的值為「%2」，不是 http:// 或 https:// 位址。</translation>
    </message>
    <message>
        <source>The setting %1 holds &quot;%2&quot;: firmware is downloaded only from an https:// address (plain http:// only from this computer).</source>
        <translation>設定 %1 的值為「%2」：固件只從 https:// 位址下載（http:// 僅限本機）。</translation>
    </message>
    <message>
        <source>An administrator sets it from the application&apos;s folder with:
OrvAssistant --set-setting %1=https://...</source>
        <translation>管理員可在應用程式所在的資料夾中用以下命令設定：
OrvAssistant --set-setting %1=https://...</translation>
    </message>
</context>
<context>
    <name>ConnectSerial</name>
    <message>
        <source>Connected Success.</source>
        <translation type="unfinished"></translation>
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
        <translation>已校準</translation>
    </message>
    <message>
        <source>Not Calibrated</source>
        <translation>未校準</translation>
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
        <translation>複製成功！</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>訊息</translation>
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
        <translation>無法寫入記錄資料庫 %1：%2。記錄已保留，稍後會再次寫入。</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>输入密码:</source>
        <translation>輸入密碼:</translation>
    </message>
    <message>
        <source>密码错误!无权进入，请联系App研发人员获取权限。</source>
        <translation>密碼錯誤!無權進入，請聯繫App研發人員獲取權限。</translation>
    </message>
    <message>
        <source>记录窗口的密码尚未设置。请管理员在终端运行 &quot;OrvAssistant --set-secret records-password&quot; 设置密码。</source>
        <translation>記錄視窗的密碼尚未設定。請管理員在終端機執行 &quot;OrvAssistant --set-secret records-password&quot; 設定密碼。</translation>
    </message>
</context>
<context>
    <name>ParametersManager</name>
    <message>
        <source>Message</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>Calibration Success!</source>
        <translation>校準成功！</translation>
    </message>
    <message>
        <source>Setup Success!</source>
        <translation>設定成功！</translation>
    </message>
    <message>
        <source>Enter Focus Mode Success!</source>
        <translation>進入跟焦器測試模式成功！</translation>
    </message>
    <message>
        <source>The focus motor&apos;s guard word is not set, or is not a hexadecimal number of up to four digits. Set &quot;%1&quot; (for instance 0x1234) and try again.</source>
        <translation>跟焦器的保護字未設定，或不是最多四位的十六進位數。請設定「%1」（例如 0x1234）後重試。</translation>
    </message>
</context>
<context>
    <name>SerialDate</name>
    <message>
        <source>The computer&apos;s clock says %1. A serial number can only be written in the years %2 to %3: set the clock and write it again.</source>
        <translation>電腦時鐘顯示 %1。產品追溯碼只能在 %2 至 %3 年之間寫入：請校正時鐘後再寫入。</translation>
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
        <translation>請輸入 0 到 255 之間的整數。</translation>
    </message>
</context>
<context>
    <name>OrvInputDialog</name>
    <message>
        <source>Dialog</source>
        <translation>彈窗</translation>
    </message>
</context>
<context>
    <name>ParamToolsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>彈窗</translation>
    </message>
</context>
</TS>
