<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>GimbalController</name>
    <message>
        <source>Language probe</source>
        <translation>繁體探針</translation>
    </message>
</context>
</TS>
