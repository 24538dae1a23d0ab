<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DSettingsDia</name>
    <message><source>Dark</source><translation>Dunkel</translation></message>
    <message><source>Light</source><translation>Hell</translation></message>
    <message><source>Settings</source><translation>Einstellungen</translation></message>
    <message><source>General</source><translation>Allgemein</translation></message>
</context>
<context>
    <name>DMainWidget</name>
    <message><source>HOME</source><translation>START</translation></message>
</context>
<context>
    <name>DDevicePage</name>
    <message><source>Restore factory settings</source><translation>Werkseinstellungen</translation></message>
</context>
<context>
    <name>DMacroPage</name>
    <message><source>Delay setting</source><translation>Verzoegerung</translation></message>
</context>
<context>
    <name>DHomePage</name>
    <message><source>Device not connected</source><translation>Kein Geraet</translation></message>
</context>
</TS>
