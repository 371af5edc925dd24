<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CalculatorFormat</name>
    <message numerus="yes">
        <source>%n byte(s) do not fit in one AppVar.</source>
        <translation>
            <numerusform>%n byte does not fit in one AppVar.</numerusform>
            <numerusform>%n bytes do not fit in one AppVar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s) do not fit in one program.</source>
        <translation>
            <numerusform>%n byte does not fit in one program.</numerusform>
            <numerusform>%n bytes do not fit in one program.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CalculatorVariables</name>
    <message numerus="yes">
        <source>%n byte(s) after the file&apos;s checksum are ignored.</source>
        <translation>
            <numerusform>%n byte after the file&apos;s checksum is ignored.</numerusform>
            <numerusform>%n bytes after the file&apos;s checksum are ignored.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n variable(s); a tileset is one program variable.</source>
        <translation>
            <numerusform>The file holds %n variable; a tileset is one program variable.</numerusform>
            <numerusform>The file holds %n variables; a tileset is one program variable.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n variable(s); a tileset is one AppVar.</source>
        <translation>
            <numerusform>The file holds %n variable; a tileset is one AppVar.</numerusform>
            <numerusform>The file holds %n variables; a tileset is one AppVar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n variable(s); a tileset is one picture variable.</source>
        <translation>
            <numerusform>The file holds %n variable; a tileset is one picture variable.</numerusform>
            <numerusform>The file holds %n variables; a tileset is one picture variable.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n variable(s); a tileset is one variable.</source>
        <translation>
            <numerusform>The file holds %n variable; a tileset is one variable.</numerusform>
            <numerusform>The file holds %n variables; a tileset is one variable.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s) do not fit in one variable.</source>
        <translation>
            <numerusform>%n byte does not fit in one variable.</numerusform>
            <numerusform>%n bytes do not fit in one variable.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message numerus="yes">
        <source>convert takes IN and OUT, %n given.</source>
        <translation>
            <numerusform>convert takes IN and OUT, %n given.</numerusform>
            <numerusform>convert takes IN and OUT, %n given.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileKindIo</name>
    <message numerus="yes">
        <source>The file holds %n tile(s), fewer than the %1 asked for.</source>
        <translation>
            <numerusform>The file holds %n tile, fewer than the %1 asked for.</numerusform>
            <numerusform>The file holds %n tiles, fewer than the %1 asked for.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 are left out of the picture, which holds %3.</source>
        <comment>%1 names the tiles left out; the count chooses the verb&apos;s form</comment>
        <translation>
            <numerusform>%1 of %2 is left out of the picture, which holds %3.</numerusform>
            <numerusform>%1 of %2 are left out of the picture, which holds %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PictureFormat</name>
    <message numerus="yes">
        <source>The last %n tile(s) drawn are blank and will not read back as tiles.</source>
        <translation>
            <numerusform>The last tile drawn is blank and will not read back as a tile.</numerusform>
            <numerusform>The last %n tiles drawn are blank and will not read back as tiles.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) beyond the count of %1 hold dark pixels, which are left out.</source>
        <translation>
            <numerusform>%n cell beyond the count of %1 holds dark pixels, which are left out.</numerusform>
            <numerusform>%n cells beyond the count of %1 hold dark pixels, which are left out.</numerusform>
        </translation>
    </message>
</context>
</TS>
