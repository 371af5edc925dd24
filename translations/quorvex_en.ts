<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>QtImportDialog</name>
    <message numerus="yes">
        <source>%n tile(s)</source>
        <translation>
            <numerusform>%n tile</numerusform>
            <numerusform>%n tiles</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecoveryQuestion</name>
    <message numerus="yes">
        <source>%n more record(s) of unsaved tiles are kept for the next start(s).</source>
        <translation>
            <numerusform>%n more record of unsaved tiles is kept for the next start.</numerusform>
            <numerusform>%n more records of unsaved tiles are kept for the next starts.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransferCommands</name>
    <message numerus="yes">
        <source>%1 holds no tileset. Read its %2 bytes as %n tile(s) of 8 bytes?</source>
        <translation>
            <numerusform>%1 holds no tileset. Read its %2 bytes as %n tile of 8 bytes?</numerusform>
            <numerusform>%1 holds no tileset. Read its %2 bytes as %n tiles of 8 bytes?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n label(s) or array(s) of data. Which should be read?</source>
        <translation>
            <numerusform>%1 holds %n label or array of data. Which should be read?</numerusform>
            <numerusform>%1 holds %n labels or arrays of data. Which should be read?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n byte(s))</source>
        <translation>
            <numerusform>%1 (%n byte)</numerusform>
            <numerusform>%1 (%n bytes)</numerusform>
        </translation>
    </message>
</context>
</TS>
