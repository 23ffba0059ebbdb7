<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_HK">
<context>
    <name>GimbalController</name>
    <message>
        <source>Language probe</source>
        <translation>香港探針</translation>
    </message>
</context>
</TS>
