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
    <name>Conversion</name>
    <message numerus="yes">
        <source>The file holds %n byte(s) after the last tile, which are dropped.</source>
        <translation>
            <numerusform>The file holds %n byte after the last tile, which is dropped.</numerusform>
            <numerusform>The file holds %n bytes after the last tile, which are dropped.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file is too short for its %n tile(s), which need %1 bytes; the missing rows are filled with zeros.</source>
        <translation>
            <numerusform>The file is too short for its %n tile, which needs %1 bytes; the missing rows are filled with zeros.</numerusform>
            <numerusform>The file is too short for its %n tiles, which need %1 bytes; the missing rows are filled with zeros.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The AppVar %1 holds no tileset: its %n byte(s) do not begin with &quot;%2&quot;.</source>
        <translation>
            <numerusform>The AppVar %1 holds no tileset: its %n byte does not begin with &quot;%2&quot;.</numerusform>
            <numerusform>The AppVar %1 holds no tileset: its %n bytes do not begin with &quot;%2&quot;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The program %1 holds no tileset: its %n byte(s) do not begin with &quot;%2&quot;.</source>
        <translation>
            <numerusform>The program %1 holds no tileset: its %n byte does not begin with &quot;%2&quot;.</numerusform>
            <numerusform>The program %1 holds no tileset: its %n bytes do not begin with &quot;%2&quot;.</numerusform>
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
<context>
    <name>RawTiles</name>
    <message numerus="yes">
        <source>The data hold %n byte(s), fewer than the %1 bytes of one tile.</source>
        <translation>
            <numerusform>The data hold %n byte, fewer than the %1 bytes of one tile.</numerusform>
            <numerusform>The data hold %n bytes, fewer than the %1 bytes of one tile.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The data hold %n byte(s), fewer than the %1 bytes of one sprite of %2×%3 pixels.</source>
        <translation>
            <numerusform>The data hold %n byte, fewer than the %1 bytes of one sprite of %2×%3 pixels.</numerusform>
            <numerusform>The data hold %n bytes, fewer than the %1 bytes of one sprite of %2×%3 pixels.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The data make %n tile(s); a tileset holds at most %1.</source>
        <translation>
            <numerusform>The data make %n tile; a tileset holds at most %1.</numerusform>
            <numerusform>The data make %n tiles; a tileset holds at most %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The data end in %n byte(s) that make no whole tile, which are left out.</source>
        <translation>
            <numerusform>The data end in %n byte that makes no whole tile, which is left out.</numerusform>
            <numerusform>The data end in %n bytes that make no whole tile, which are left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The data end in %n byte(s) that make no whole sprite of %1×%2 pixels, which are left out.</source>
        <translation>
            <numerusform>The data end in %n byte that makes no whole sprite of %1×%2 pixels, which is left out.</numerusform>
            <numerusform>The data end in %n bytes that make no whole sprite of %1×%2 pixels, which are left out.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SourceTiles</name>
    <message numerus="yes">
        <source>%1 (%n byte(s))</source>
        <translation>
            <numerusform>%1 (%n byte)</numerusform>
            <numerusform>%1 (%n bytes)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The label %1 at line %2 holds %n byte(s), where a sprite of %3×%4 pixels and its two size bytes take %5.</source>
        <translation>
            <numerusform>The label %1 at line %2 holds %n byte, where a sprite of %3×%4 pixels and its two size bytes take %5.</numerusform>
            <numerusform>The label %1 at line %2 holds %n bytes, where a sprite of %3×%4 pixels and its two size bytes take %5.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The array %1 at line %2 holds %n byte(s), where a sprite of %3×%4 pixels and its two size bytes take %5.</source>
        <translation>
            <numerusform>The array %1 at line %2 holds %n byte, where a sprite of %3×%4 pixels and its two size bytes take %5.</numerusform>
            <numerusform>The array %1 at line %2 holds %n bytes, where a sprite of %3×%4 pixels and its two size bytes take %5.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Its %n byte(s) are no whole number of 8-byte tiles.</source>
        <translation>
            <numerusform>Its %n byte is no whole number of 8-byte tiles.</numerusform>
            <numerusform>Its %n bytes are no whole number of 8-byte tiles.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The label %1 at line %2 holds %n byte(s), which are no whole number of 8-byte tiles.</source>
        <translation>
            <numerusform>The label %1 at line %2 holds %n byte, which is no whole number of 8-byte tiles.</numerusform>
            <numerusform>The label %1 at line %2 holds %n bytes, which are no whole number of 8-byte tiles.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The array %1 at line %2 holds %n byte(s), which are no whole number of 8-byte tiles.</source>
        <translation>
            <numerusform>The array %1 at line %2 holds %n byte, which is no whole number of 8-byte tiles.</numerusform>
            <numerusform>The array %1 at line %2 holds %n bytes, which are no whole number of 8-byte tiles.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The label %1 at line %2 holds %n byte(s), which are no whole number of %3×%4 sprites of %5 bytes.</source>
        <translation>
            <numerusform>The label %1 at line %2 holds %n byte, which is no whole number of %3×%4 sprites of %5 bytes.</numerusform>
            <numerusform>The label %1 at line %2 holds %n bytes, which are no whole number of %3×%4 sprites of %5 bytes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The array %1 at line %2 holds %n byte(s), which are no whole number of %3×%4 sprites of %5 bytes.</source>
        <translation>
            <numerusform>The array %1 at line %2 holds %n byte, which is no whole number of %3×%4 sprites of %5 bytes.</numerusform>
            <numerusform>The array %1 at line %2 holds %n bytes, which are no whole number of %3×%4 sprites of %5 bytes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TilesetReport</name>
    <message numerus="yes">
        <source>%1×%2, %n tile(s): %3 to %4</source>
        <translation>
            <numerusform>%1×%2, %n tile: %3 to %4</numerusform>
            <numerusform>%1×%2, %n tiles: %3 to %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %2×%3, %n tile(s): %4 to %5</source>
        <translation>
            <numerusform>%1, %2×%3, %n tile: %4 to %5</numerusform>
            <numerusform>%1, %2×%3, %n tiles: %4 to %5</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file is too short for its %n tile(s), which need %1 bytes; the missing bytes read as 0.</source>
        <translation>
            <numerusform>The file is too short for its %n tile, which needs %1 bytes; the missing bytes read as 0.</numerusform>
            <numerusform>The file is too short for its %n tiles, which need %1 bytes; the missing bytes read as 0.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n byte(s) after the last tile, which are ignored.</source>
        <translation>
            <numerusform>The file holds %n byte after the last tile, which is ignored.</numerusform>
            <numerusform>The file holds %n bytes after the last tile, which are ignored.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n byte(s) after the head, which are ignored.</source>
        <translation>
            <numerusform>The file holds %n byte after the head, which is ignored.</numerusform>
            <numerusform>The file holds %n bytes after the head, which are ignored.</numerusform>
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
