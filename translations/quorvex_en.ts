<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
</TS>
