<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>main</name>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Command tools</source>
        <translation>コマンドツール</translation>
    </message>
    <message>
        <source>Parameter tools</source>
        <translation>パラメータツール</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>プロダクト</translation>
    </message>
    <message>
        <source>Calibration and Parameter</source>
        <translation>キャリブレーションとパラメーター</translation>
    </message>
    <message>
        <source>Production Records</source>
        <translation>生産記録</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Driver install document</source>
        <translation>ドライバーのインストール方法</translation>
    </message>
    <message>
        <source>Application manual document</source>
        <translation>ファームウェアのインストール方法</translation>
    </message>
    <message>
        <source>Only Normal Mode can Entering!</source>
        <translation>入ることができるのは通常モードのみです！</translation>
    </message>
    <message>
        <source>NOTICE:First connect need install driver-&gt;</source>
        <translation>注意：ジンバルを初めて接続するパソコンには、前もってドライバーをインストールする必要があります。-&gt;</translation>
    </message>
    <message>
        <source>Download Here</source>
        <translation>ここからダウンロード</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログインする</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>TMall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>amazon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>バージョン：</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>切断されました</translation>
    </message>
    <message>
        <source>App New Version</source>
        <translation>アプリの新しいバージョン</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
</context>
<context>
    <name>ConnectPage</name>
    <message>
        <source>Device Name:</source>
        <translation>型番：</translation>
    </message>
    <message>
        <source>Serial Port:</source>
        <translation>シリアルポート：</translation>
    </message>
    <message>
        <source>Device Verison:</source>
        <translation>デバイスのバージョン:</translation>
    </message>
    <message>
        <source>Working Mode:</source>
        <translation>作業モード:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>シリアルナンバー:</translation>
    </message>
    <message>
        <source>BootLoader Mode</source>
        <translation>アップグレードモデル</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>ノーマルモード</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>アップグレード</translation>
    </message>
</context>
<context>
    <name>UpgradePage</name>
    <message>
        <source>Gimbal Model:</source>
        <translation>型番：</translation>
    </message>
    <message>
        <source>Current Version:</source>
        <translation>現在のバージョン：</translation>
    </message>
    <message>
        <source>Load Firmware Version:</source>
        <translation>ファームウェアバージョン：</translation>
    </message>
    <message>
        <source>Load Firmware Type:</source>
        <translation>ファームウェアの種類：</translation>
    </message>
    <message>
        <source>Load Firmware Date:</source>
        <translation>ファームウェアの日付：</translation>
    </message>
    <message>
        <source>Working Mode:</source>
        <translation>作業モード:</translation>
    </message>
    <message>
        <source>BootLoader Mode</source>
        <translation>アップグレードモデル</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>ノーマルモード</translation>
    </message>
    <message>
        <source>Serial Port:</source>
        <translation>シリアルポート：</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>シリアルナンバー:</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>Online Firmware</source>
        <translation>オンラインファームウェア</translation>
    </message>
    <message>
        <source>Local Firmware</source>
        <translation>ローカルファームウェア</translation>
    </message>
    <message>
        <source>Start Upgrade</source>
        <translation>アップグレードを開始</translation>
    </message>
    <message>
        <source>Install the latest firmware</source>
        <translation>最新のファームウェアをインストールする</translation>
    </message>
    <message>
        <source>Install the firmware saved on the computer</source>
        <translation>パソコンに保存してあるファームウェアをインストールする</translation>
    </message>
    <message>
        <source>Firmware Log</source>
        <translation>ファームウェアログ</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>GimbalUpgradeInfo</name>
    <message>
        <source>Software Version</source>
        <translation>ソフトウェアバージョン</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>ハードウェアバージョン</translation>
    </message>
    <message>
        <source>File Version</source>
        <translation>ファイルバージョン</translation>
    </message>
</context>
<context>
    <name>FocusMotorUpgradeInfo</name>
    <message>
        <source>Software Version</source>
        <translation>ソフトウェアバージョン</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>ハードウェアバージョン</translation>
    </message>
    <message>
        <source>File Version</source>
        <translation>ファイルバージョン</translation>
    </message>
</context>
<context>
    <name>DeviceUpgradeTipsFragment</name>
    <message>
        <source>TIPS:</source>
        <translation>ファームウェアのアップグレード手順：</translation>
    </message>
    <message>
        <source>Attention:Please unplug the USB when turning the machine on and off.</source>
        <translation>注意：モーターユニットの電源をオン／オフする前に、PC接続ケーブルを外してください。

・ファームウェアの更新には「Pellor Assistant」ソフトウェアを使用します。詳しくはRK-M5ジンバルの取扱説明書をご確認いただくか、「Pellor Assistant」ソフトウェアの「ヘルプ」ボタンをクリックしてください。</translation>
    </message>
    <message>
        <source>1,Use USB-Type C to connect with Devod Ozovi</source>
        <translation>1.  モーターユニットの電源ボタンを3秒間長押しします。
モーターステータスインジケーターが緑色から水色に変わり、「アップグレードモード」になったことを示します。</translation>
    </message>
    <message>
        <source>2,Long press the power button for 3 seconds</source>
        <translation>2.  PC接続ケーブルでモーターユニットをパソコンに接続します。
パソコンがモーターユニットを認識しない場合は、コネクターの上下を逆にして接続し直してください。</translation>
    </message>
    <message>
        <source>3,When focus lights become light color ,device state in 'Upgrade Mode'</source>
        <translation>3.  対応するファームウェアを読み込みます。</translation>
    </message>
    <message>
        <source>1,In the power off state</source>
        <translation>1. バッテリーが満充電で、正しく取り付けられていることを確認します。</translation>
    </message>
    <message>
        <source>2,Press the Power button and 'MODE' button simultaneously</source>
        <translation>2. ジンバルの電源を切り、「Pellor Assistant」ソフトウェアを起動します。</translation>
    </message>
    <message>
        <source>3,When three lights flash simultaneously,Device state in 'Upgrade Mode'</source>
        <translation>3. モードボタンを押したまま、もう一方の手で電源ボタンを押してブートモードに入ります（3つのインジケーターが同時に点滅します）。</translation>
    </message>
    <message>
        <source>4,Use the PC connection cable to connect the gimbal's firmware upgrade port to your PC. If it is not recognized by the PC, change the insertion direction of the PC connection cable.</source>
        <translation>4. PC接続ケーブルでジンバルをパソコンに接続します。
パソコンがジンバルを認識しない場合は、コネクターの上下を逆にして接続し直してください。</translation>
    </message>
</context>
<context>
    <name>TipsDialog</name>
    <message>
        <source>Tips</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>There has a message!</source>
        <translation>メッセージがあります！</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>UpgradeManager</name>
    <message>
        <source>Upgrade Success!</source>
        <translation>インストール成功！</translation>
    </message>
    <message>
        <source>Select Upgrade File</source>
        <translation>アップグレードファイルを選択</translation>
    </message>
    <message>
        <source>Dev firmware</source>
        <translation>開発ファームウェア</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>User firmware</source>
        <translation>ユーザーファームウェア</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Several boards are missing</source>
        <translation>一部のボードがありません</translation>
    </message>
</context>
<context>
    <name>SerialBootloaderWoker</name>
    <message>
        <source>Upgrade Failure，Confirm your firmware is normal.</source>
        <translation>アップグレードの失敗、ファームウェアが正常であることを確認します。</translation>
    </message>
    <message>
        <source>Please load the correctly upgrade file !</source>
        <translation>正しくアップグレードファイルをロードしてください！</translation>
    </message>
    <message>
        <source>The device did not answer, the upgrade has stopped. Please reconnect the device and try again.</source>
        <translation>デバイスが応答しないため、アップグレードを中止しました。デバイスを接続し直してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The serial port is not open, please connect the device again!</source>
        <translation>シリアルポートが開いていません。デバイスを接続し直してください！</translation>
    </message>
    <message>
        <source>The upgrade is running, please load the file when it has finished!</source>
        <translation>アップグレード中です。完了してからファイルをロードしてください！</translation>
    </message>
</context>
<context>
    <name>OrvNetworkManager</name>
    <message>
        <source>Network Error!</source>
        <translation>ネットワークエラー！</translation>
    </message>
    <message>
        <source>Setting needed</source>
        <translation>設定が必要です</translation>
    </message>
    <message>
        <source>Online Firmware</source>
        <translation>オンラインファームウェア</translation>
    </message>
    <message>
        <source>The firmware is still downloading. Cancel the download?</source>
        <translation>ファームウェアをダウンロード中です。ダウンロードをキャンセルしますか？</translation>
    </message>
    <message>
        <source>The setting %1 cannot be read: %2 is not readable.</source>
        <translation>設定 %1 を読み取れません：%2 を読み込めません。</translation>
    </message>
    <message>
        <source>The setting %1 is not set in %2.</source>
        <translation>%2 に設定 %1 がありません。</translation>
    </message>
    <message>
        <source>The setting %1 holds &quot;%2&quot;, which is not an http:// or https:// address.</source>
        <translation>設定 %1 の値「%2」は http:// または https:// のアドレスではありません。</translation>
    </message>
    <message>
        <source>The setting %1 holds &quot;%2&quot;: firmware is downloaded only from an https:// address (plain http:// only from this computer).</source>
        <translation>設定 %1 の値「%2」：ファームウェアは https:// のアドレスからのみダウンロードします（http:// はこのコンピューターからのみ）。</translation>
    </message>
    <message>
        <source>An administrator sets it from the application&apos;s folder with:
OrvAssistant --set-setting %1=https://...</source>
        <translation>管理者はアプリケーションのフォルダーで次のコマンドを実行して設定します：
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
        <translation>Pellor Calibration</translation>
    </message>
    <message>
        <source>Pit平衡度</source>
        <translation>Pitch Balance</translation>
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
        <translation>校正済み</translation>
    </message>
    <message>
        <source>Not Calibrated</source>
        <translation>未校正</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Copy Success!</source>
        <translation>コピーしました！</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
</context>
<context>
    <name>OrvGimbal</name>
    <message>
        <source>Axis</source>
        <translation>軸</translation>
    </message>
    <message>
        <source>Acc</source>
        <translation>加速度</translation>
    </message>
    <message>
        <source>Gyro</source>
        <translation>ジャイロ</translation>
    </message>
    <message>
        <source>Acc offset</source>
        <translation>加速度オフセット</translation>
    </message>
    <message>
        <source>Gyro offset</source>
        <translation>ジャイロオフセット</translation>
    </message>
    <message>
        <source>Euler</source>
        <translation>オイラー角</translation>
    </message>
    <message>
        <source>Mechanical</source>
        <translation>機械的</translation>
    </message>
    <message>
        <source>Motor Torque</source>
        <translation>モータートルク</translation>
    </message>
    <message>
        <source>Rocker</source>
        <translation>ジョイスティック</translation>
    </message>
</context>
<context>
    <name>GimbalController</name>
    <message>
        <source>密码</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Could not write the records database %1: %2. The record is kept and written again later.</source>
        <translation>記録データベース %1 に書き込めません：%2。記録は保持され、後で再度書き込まれます。</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>输入密码:</source>
        <translation>パスワードを入力:</translation>
    </message>
    <message>
        <source>密码错误!无权进入，请联系App研发人员获取权限。</source>
        <translation>パスワードが違います。アクセス権がありません。アプリの開発者に権限を問い合わせてください。</translation>
    </message>
    <message>
        <source>记录窗口的密码尚未设置。请管理员在终端运行 &quot;OrvAssistant --set-secret records-password&quot; 设置密码。</source>
        <translation>記録ウィンドウのパスワードがまだ設定されていません。管理者が端末で &quot;OrvAssistant --set-secret records-password&quot; を実行して設定してください。</translation>
    </message>
</context>
<context>
    <name>BarcodeWindow</name>
    <message>
        <source>出库登记</source>
        <translation>出荷登録</translation>
    </message>
    <message>
        <source>出库查询</source>
        <translation>出荷照会</translation>
    </message>
    <message>
        <source>云台维修(保养)</source>
        <translation>ジンバル修理(メンテナンス)</translation>
    </message>
    <message>
        <source>生产/维修查询</source>
        <translation>生産/修理照会</translation>
    </message>
    <message>
        <source>生产查询</source>
        <translation>生産照会</translation>
    </message>
    <message>
        <source>维修查询</source>
        <translation>修理照会</translation>
    </message>
    <message>
        <source>开始查询</source>
        <translation>検索開始</translation>
    </message>
    <message>
        <source> 导出数据</source>
        <translation> データ出力</translation>
    </message>
    <message>
        <source>导出数据</source>
        <translation>データ出力</translation>
    </message>
    <message>
        <source>导出到Excel</source>
        <translation>Excelへ出力</translation>
    </message>
    <message>
        <source>清零</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>总数量:</source>
        <translation>総数:</translation>
    </message>
    <message>
        <source>总数量：</source>
        <translation>総数：</translation>
    </message>
    <message>
        <source> 日志记录</source>
        <translation> 履歴</translation>
    </message>
    <message>
        <source>统计</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>生产日期查询</source>
        <translation>生産日照会</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>查询生产日期</source>
        <translation>生産日を照会</translation>
    </message>
    <message>
        <source>查询出库日期</source>
        <translation>出荷日を照会</translation>
    </message>
    <message>
        <source>序列码:</source>
        <translation>シリアル:</translation>
    </message>
    <message>
        <source>生产日期:</source>
        <translation>生産日:</translation>
    </message>
    <message>
        <source>修改更新数据</source>
        <translation>既存データを更新</translation>
    </message>
</context>
<context>
    <name>ParametersManager</name>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Calibration Success!</source>
        <translation>キャリブレーション成功！</translation>
    </message>
    <message>
        <source>Setup Success!</source>
        <translation>設定成功！</translation>
    </message>
    <message>
        <source>Enter Focus Mode Success!</source>
        <translation>フォーカスモーターのテストモードに入りました！</translation>
    </message>
    <message>
        <source>The focus motor&apos;s guard word is not set, or is not a hexadecimal number of up to four digits. Set &quot;%1&quot; (for instance 0x1234) and try again.</source>
        <translation>フォーカスモーターのガードワードが未設定か、4 桁以内の 16 進数ではありません。「%1」を設定して（例：0x1234）もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>SerialDate</name>
    <message>
        <source>The computer&apos;s clock says %1. A serial number can only be written in the years %2 to %3: set the clock and write it again.</source>
        <translation>コンピューターの時計は %1 です。シリアル番号は %2 年から %3 年の間にのみ書き込めます。時計を合わせてから再度書き込んでください。</translation>
    </message>
</context>
<context>
    <name>RecordBarcodeController</name>
    <message>
        <source>导出文件类型</source>
        <translation>エクスポート形式</translation>
    </message>
    <message>
        <source>导出文件类型:</source>
        <translation>エクスポート形式:</translation>
    </message>
    <message>
        <source>错误！！</source>
        <translation>エラー！！</translation>
    </message>
    <message>
        <source>错误！请填写扫描者或者领货者姓名，再继续操作!</source>
        <translation>エラー！登録者または受取人の名前を入力してから続けてください!</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>错误！请填入正确订单号！</source>
        <translation>エラー！正しい注文番号を入力してください！</translation>
    </message>
</context>
<context>
    <name>QuerySnNumberController</name>
    <message>
        <source>导出文件类型</source>
        <translation>エクスポート形式</translation>
    </message>
    <message>
        <source>导出文件类型:</source>
        <translation>エクスポート形式:</translation>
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
        <translation>0 から 255 までの整数を入力してください。</translation>
    </message>
</context>
<context>
    <name>PairGimbalController</name>
    <message>
        <source>导出文件类型</source>
        <translation>エクスポート形式</translation>
    </message>
    <message>
        <source>导出文件类型:</source>
        <translation>エクスポート形式:</translation>
    </message>
</context>
<context>
    <name>ProductionQueryInfoController</name>
    <message>
        <source>导出文件类型</source>
        <translation>エクスポート形式</translation>
    </message>
    <message>
        <source>导出文件类型:</source>
        <translation>エクスポート形式:</translation>
    </message>
</context>
<context>
    <name>ParamToolsDialog</name>
    <message>
        <source>参数选择</source>
        <translation>パラメータ選択</translation>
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
