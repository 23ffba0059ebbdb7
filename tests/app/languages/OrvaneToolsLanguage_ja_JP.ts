<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>GimbalController</name>
    <message>
        <source>Language probe</source>
        <translation>日本語プローブ</translation>
    </message>
</context>
</TS>
