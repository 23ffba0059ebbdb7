<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>GimbalController</name>
    <message>
        <source>Language probe</source>
        <translation>English probe</translation>
    </message>
</context>
</TS>
