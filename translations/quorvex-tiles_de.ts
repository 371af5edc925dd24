<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CalculatorFormat</name>
    <message>
        <source>The program name is empty: name the file after the program.</source>
        <translation>Der Programmname ist leer: Benennen Sie die Datei nach dem Programm.</translation>
    </message>
    <message>
        <source>The program name &quot;%1&quot; holds &apos;θ&apos;, which is not supported here: a program name holds letters and digits only.</source>
        <translation>Der Programmname „%1“ enthält „θ“, das hier nicht unterstützt wird: Ein Programmname enthält nur Buchstaben und Ziffern.</translation>
    </message>
    <message>
        <source>The program name &quot;%1&quot; begins with &apos;%2&apos;: a program name begins with a letter.</source>
        <translation>Der Programmname „%1“ beginnt mit „%2“: Ein Programmname beginnt mit einem Buchstaben.</translation>
    </message>
    <message>
        <source>The program name &quot;%1&quot; holds &apos;%2&apos;: a program name holds letters and digits only.</source>
        <translation>Der Programmname „%1“ enthält „%2“: Ein Programmname enthält nur Buchstaben und Ziffern.</translation>
    </message>
    <message>
        <source>The program name &quot;%1&quot; has %2 characters, more than %3.</source>
        <translation>Der Programmname „%1“ hat %2 Zeichen, mehr als %3.</translation>
    </message>
    <message>
        <source>The AppVar name is empty: name the file after the AppVar.</source>
        <translation>Der AppVar-Name ist leer: Benennen Sie die Datei nach der AppVar.</translation>
    </message>
    <message>
        <source>The AppVar name &quot;%1&quot; holds &apos;θ&apos;, which is not supported here: an AppVar name holds letters and digits only.</source>
        <translation>Der AppVar-Name „%1“ enthält „θ“, das hier nicht unterstützt wird: Ein AppVar-Name enthält nur Buchstaben und Ziffern.</translation>
    </message>
    <message>
        <source>The AppVar name &quot;%1&quot; begins with &apos;%2&apos;: an AppVar name begins with a letter.</source>
        <translation>Der AppVar-Name „%1“ beginnt mit „%2“: Ein AppVar-Name beginnt mit einem Buchstaben.</translation>
    </message>
    <message>
        <source>The AppVar name &quot;%1&quot; holds &apos;%2&apos;: an AppVar name holds letters and digits only.</source>
        <translation>Der AppVar-Name „%1“ enthält „%2“: Ein AppVar-Name enthält nur Buchstaben und Ziffern.</translation>
    </message>
    <message>
        <source>The AppVar name &quot;%1&quot; has %2 characters, more than %3.</source>
        <translation>Der AppVar-Name „%1“ hat %2 Zeichen, mehr als %3.</translation>
    </message>
    <message>
        <source>An AppVar cannot be protected.</source>
        <translation>Eine AppVar kann nicht geschützt werden.</translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s) do not fit in one AppVar.</source>
        <translation>
            <numerusform>%n Byte passt nicht in eine AppVar.</numerusform>
            <numerusform>%n Bytes passen nicht in eine AppVar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s) do not fit in one program.</source>
        <translation>
            <numerusform>%n Byte passt nicht in ein Programm.</numerusform>
            <numerusform>%n Bytes passen nicht in ein Programm.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file&apos;s AppVar has no length word.</source>
        <translation>Der AppVar der Datei fehlt das Längenwort.</translation>
    </message>
    <message>
        <source>The file&apos;s program has no length word.</source>
        <translation>Dem Programm der Datei fehlt das Längenwort.</translation>
    </message>
    <message>
        <source>The file&apos;s AppVar says it holds %1 bytes but holds %2.</source>
        <translation>Die AppVar der Datei gibt %1 Bytes an, enthält aber %2.</translation>
    </message>
    <message>
        <source>The file&apos;s program says it holds %1 bytes but holds %2.</source>
        <translation>Das Programm der Datei gibt %1 Bytes an, enthält aber %2.</translation>
    </message>
</context>
<context>
    <name>CalculatorVariables</name>
    <message>
        <source>The file&apos;s data section says it holds %1 bytes, but its variable takes %2.</source>
        <translation>Der Datenabschnitt der Datei gibt %1 Bytes an, seine Variable belegt aber %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s) after the file&apos;s checksum are ignored.</source>
        <translation>
            <numerusform>%n Byte nach der Prüfsumme der Datei wird ignoriert.</numerusform>
            <numerusform>%n Bytes nach der Prüfsumme der Datei werden ignoriert.</numerusform>
        </translation>
    </message>
    <message>
        <source>The library that writes calculator files failed (its error %1).</source>
        <translation>Die Bibliothek, die Taschenrechnerdateien schreibt, ist fehlgeschlagen (Fehler %1).</translation>
    </message>
    <message>
        <source>The variable file came out damaged (%1).</source>
        <translation>Die erzeugte Variablendatei ist beschädigt (%1).</translation>
    </message>
    <message>
        <source>The variable file came out different from its contents.</source>
        <translation>Die erzeugte Variablendatei weicht von ihrem Inhalt ab.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Nicht genug Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>The %1 variable file is cut short or damaged.</source>
        <translation>Die %1-Variablendatei ist abgeschnitten oder beschädigt.</translation>
    </message>
    <message>
        <source>The file is not a %1 variable file.</source>
        <translation>Die Datei ist keine %1-Variablendatei.</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n variable(s); a tileset is one program variable.</source>
        <translation>
            <numerusform>Die Datei enthält %n Variable; ein Kachelsatz ist eine einzige Programmvariable.</numerusform>
            <numerusform>Die Datei enthält %n Variablen; ein Kachelsatz ist eine einzige Programmvariable.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n variable(s); a tileset is one AppVar.</source>
        <translation>
            <numerusform>Die Datei enthält %n Variable; ein Kachelsatz ist eine einzige AppVar.</numerusform>
            <numerusform>Die Datei enthält %n Variablen; ein Kachelsatz ist eine einzige AppVar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n variable(s); a tileset is one picture variable.</source>
        <translation>
            <numerusform>Die Datei enthält %n Variable; ein Kachelsatz ist eine einzige Bildvariable.</numerusform>
            <numerusform>Die Datei enthält %n Variablen; ein Kachelsatz ist eine einzige Bildvariable.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n variable(s); a tileset is one variable.</source>
        <translation>
            <numerusform>Die Datei enthält %n Variable; ein Kachelsatz ist eine einzige Variable.</numerusform>
            <numerusform>Die Datei enthält %n Variablen; ein Kachelsatz ist eine einzige Variable.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file&apos;s checksum is %1 where its contents add up to %2.</source>
        <translation>Die Prüfsumme der Datei ist %1, ihr Inhalt ergibt aber %2.</translation>
    </message>
    <message>
        <source>A variable name is one to %1 bytes.</source>
        <translation>Ein Variablenname hat ein bis %1 Bytes.</translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s) do not fit in one variable.</source>
        <translation>
            <numerusform>%n Byte passt nicht in eine Variable.</numerusform>
            <numerusform>%n Bytes passen nicht in eine Variable.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>The file holds a variable of type %1 (unknown), not an AppVar.</source>
        <translation>Die Datei enthält eine Variable vom Typ %1 (unbekannt), keine AppVar.</translation>
    </message>
    <message>
        <source>The file holds a variable of type %1 (unknown), not a picture.</source>
        <translation>Die Datei enthält eine Variable vom Typ %1 (unbekannt), kein Bild.</translation>
    </message>
    <message>
        <source>The file holds a variable of type %1 (unknown), not a program.</source>
        <translation>Die Datei enthält eine Variable vom Typ %1 (unbekannt), kein Programm.</translation>
    </message>
    <message>
        <source>The file holds a variable of type %1 (%2), not an AppVar.</source>
        <translation>Die Datei enthält eine Variable vom Typ %1 (%2), keine AppVar.</translation>
    </message>
    <message>
        <source>The file holds a variable of type %1 (%2), not a picture.</source>
        <translation>Die Datei enthält eine Variable vom Typ %1 (%2), kein Bild.</translation>
    </message>
    <message>
        <source>The file holds a variable of type %1 (%2), not a program.</source>
        <translation>Die Datei enthält eine Variable vom Typ %1 (%2), kein Programm.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;quorvex-tiles --help&apos; for more.
</source>
        <translation>Mehr erfahren Sie mit „quorvex-tiles --help“.
</translation>
    </message>
    <message>
        <source>%1 applies only to %2.</source>
        <comment>%2 is a command: info or convert</comment>
        <translation>%1 gilt nur für %2.</translation>
    </message>
    <message>
        <source>%1 applies only to reading %2.</source>
        <translation>%1 gilt nur beim Lesen von %2.</translation>
    </message>
    <message>
        <source>%1 applies only to writing %2.</source>
        <translation>%1 gilt nur beim Schreiben von %2.</translation>
    </message>
    <message>
        <source>%1 applies only to reading %2 and writing %3.</source>
        <translation>%1 gilt nur beim Lesen von %2 und beim Schreiben von %3.</translation>
    </message>
    <message>
        <source>%1 takes a number from %2 to %3, not &quot;%4&quot;.</source>
        <translation>%1 erwartet eine Zahl von %2 bis %3, nicht „%4“.</translation>
    </message>
    <message>
        <source>%1 is %2, not &quot;%3&quot;.</source>
        <comment>%2 lists the values the option takes</comment>
        <translation>%1 ist %2, nicht „%3“.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>an option, then what is wrong with its value</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <comment>a warning&apos;s line after the program and the file</comment>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>--from applies only to an IN of - (standard input).</source>
        <translation>--from gilt nur für eine EINGABE - (die Standardeingabe).</translation>
    </message>
    <message>
        <source>An IN of - (standard input) needs --from KIND, KIND being %1.</source>
        <translation>Eine EINGABE - (die Standardeingabe) braucht --from ART, wobei ART %1 ist.</translation>
    </message>
    <message>
        <source>--from is %1, not &quot;%2&quot;.</source>
        <translation>--from ist %1, nicht „%2“.</translation>
    </message>
    <message>
        <source>info needs at least one FILE.</source>
        <translation>info braucht mindestens eine DATEI.</translation>
    </message>
    <message>
        <source>--name %1 differs from &quot;%2&quot;, the name %3 gives: a .bin file&apos;s name is its file name&apos;s five characters.</source>
        <translation>--name %1 weicht von „%2“ ab, dem Namen, den %3 ergibt: Der Name einer .bin-Datei sind die fünf Zeichen ihres Dateinamens.</translation>
    </message>
    <message numerus="yes">
        <source>convert takes IN and OUT, %n given.</source>
        <translation>
            <numerusform>convert erwartet EINGABE und AUSGABE, %n angegeben.</numerusform>
            <numerusform>convert erwartet EINGABE und AUSGABE, %n angegeben.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a file, then why it cannot be read or written</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>An OUT of - (standard output) needs --to %1.</source>
        <translation>Eine AUSGABE - (die Standardausgabe) braucht --to %1.</translation>
    </message>
    <message>
        <source>--to is %1, not &quot;%2&quot;.</source>
        <translation>--to ist %1, nicht „%2“.</translation>
    </message>
    <message>
        <source>--to applies only to an OUT of - (standard output).</source>
        <translation>--to gilt nur für eine AUSGABE - (die Standardausgabe).</translation>
    </message>
    <message>
        <source>There is no option %1; --help lists them.</source>
        <translation>Die Option %1 gibt es nicht; --help listet sie auf.</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1 braucht einen Wert.</translation>
    </message>
    <message>
        <source>No command given.</source>
        <translation>Kein Befehl angegeben.</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;; the commands are info and convert.</source>
        <translation>Unbekannter Befehl „%1“; die Befehle sind info und convert.</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>Standard input is closed.</source>
        <translation>Die Standardeingabe ist geschlossen.</translation>
    </message>
    <message>
        <source>Standard input could not be read (%1).</source>
        <translation>Die Standardeingabe konnte nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>The file has %1 bytes, more than the %2 MiB this kind of file may have.</source>
        <translation>Die Datei hat %1 Bytes, mehr als die %2 MiB, die diese Art Datei haben darf.</translation>
    </message>
    <message>
        <source>The file has %1 bytes, more than this kind of file can hold.</source>
        <translation>Die Datei hat %1 Bytes, mehr als diese Art von Datei fassen kann.</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n byte(s) after the last tile, which are dropped.</source>
        <translation>
            <numerusform>Die Datei enthält %n Byte nach der letzten Kachel, das verworfen wird.</numerusform>
            <numerusform>Die Datei enthält %n Bytes nach der letzten Kachel, die verworfen werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file is too short for its %n tile(s), which need %1 bytes; the missing rows are filled with zeros.</source>
        <translation>
            <numerusform>Die Datei ist zu kurz für ihre %n Kachel, die %1 Bytes braucht; die fehlenden Zeilen werden mit Nullen gefüllt.</numerusform>
            <numerusform>Die Datei ist zu kurz für ihre %n Kacheln, die %1 Bytes brauchen; die fehlenden Zeilen werden mit Nullen gefüllt.</numerusform>
        </translation>
    </message>
    <message>
        <source>The head does not begin with &quot;%1&quot;, so this may be no tileset.</source>
        <translation>Der Kopf beginnt nicht mit „%1“, dies ist also womöglich kein Kachelsatz.</translation>
    </message>
    <message>
        <source>Nothing was written, since strict checking refuses what would be a warning:</source>
        <translation>Es wurde nichts geschrieben, da die strenge Prüfung ablehnt, was eine Warnung wäre:</translation>
    </message>
    <message>
        <source>This kind of file holds a picture of the tiles, not their data.</source>
        <translation>Diese Art von Datei enthält ein Bild der Kacheln, nicht ihre Daten.</translation>
    </message>
    <message>
        <source>A sprite size applies to data read as raw sprites.</source>
        <translation>Eine Sprite-Größe gilt für Daten, die als rohe Sprites gelesen werden.</translation>
    </message>
    <message numerus="yes">
        <source>The AppVar %1 holds no tileset: its %n byte(s) do not begin with &quot;%2&quot;.</source>
        <translation>
            <numerusform>Die AppVar %1 enthält keinen Kachelsatz: ihr %n Byte beginnt nicht mit „%2“.</numerusform>
            <numerusform>Die AppVar %1 enthält keinen Kachelsatz: ihre %n Bytes beginnen nicht mit „%2“.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The program %1 holds no tileset: its %n byte(s) do not begin with &quot;%2&quot;.</source>
        <translation>
            <numerusform>Das Programm %1 enthält keinen Kachelsatz: sein %n Byte beginnt nicht mit „%2“.</numerusform>
            <numerusform>Das Programm %1 enthält keinen Kachelsatz: seine %n Bytes beginnen nicht mit „%2“.</numerusform>
        </translation>
    </message>
    <message>
        <source>It is the input file, which is not written over.</source>
        <translation>Es ist die Eingabedatei, die nicht überschrieben wird.</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>%1, %2</source>
        <comment>a list&apos;s items but the last</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Quorvex tileset</source>
        <translation>Quorvex-Kachelsatz</translation>
    </message>
    <message>
        <source>PNG tile sheet</source>
        <translation>PNG-Kachelbogen</translation>
    </message>
    <message>
        <source>Assembly source</source>
        <translation>Assembler-Quelltext</translation>
    </message>
    <message>
        <source>C source</source>
        <translation>C-Quelltext</translation>
    </message>
    <message>
        <source>C header</source>
        <translation>C-Header</translation>
    </message>
    <message>
        <source>TI-83 program</source>
        <translation>TI-83-Programm</translation>
    </message>
    <message>
        <source>TI-83+ program</source>
        <translation>TI-83+-Programm</translation>
    </message>
    <message>
        <source>TI-83+ AppVar</source>
        <translation>TI-83+-AppVar</translation>
    </message>
    <message>
        <source>Hex sprite text</source>
        <translation>Hex-Sprite-Text</translation>
    </message>
    <message>
        <source>TI-83 picture</source>
        <translation>TI-83-Bild</translation>
    </message>
    <message>
        <source>TI-83+ picture</source>
        <translation>TI-83+-Bild</translation>
    </message>
    <message>
        <source>This kind of file cannot be read; the kinds read are %1.</source>
        <translation>Diese Dateiart kann nicht gelesen werden; gelesen werden %1.</translation>
    </message>
    <message>
        <source>This kind of file cannot be written; the kinds written are %1.</source>
        <translation>Diese Dateiart kann nicht geschrieben werden; geschrieben werden %1.</translation>
    </message>
</context>
<context>
    <name>FileKindIo</name>
    <message numerus="yes">
        <source>The file holds %n tile(s), fewer than the %1 asked for.</source>
        <translation>
            <numerusform>Die Datei enthält %n Kachel, weniger als die verlangten %1.</numerusform>
            <numerusform>Die Datei enthält %n Kacheln, weniger als die verlangten %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 tiles do not fit in a picture, which holds %2.</source>
        <translation>%1 Kacheln passen nicht in ein Bild, das %2 fasst.</translation>
    </message>
    <message>
        <source>Tile %1 of %2 is left out of the picture, which holds %3.</source>
        <translation>Kachel %1 von %2 wird im Bild ausgelassen, das %3 fasst.</translation>
    </message>
    <message>
        <source>Tiles %1 and %2 of %3 are left out of the picture, which holds %4.</source>
        <translation>Kacheln %1 und %2 von %3 werden im Bild ausgelassen, das %4 fasst.</translation>
    </message>
    <message>
        <source>Tiles %1 to %2 of %3 are left out of the picture, which holds %4.</source>
        <translation>Kacheln %1 bis %2 von %3 werden im Bild ausgelassen, das %4 fasst.</translation>
    </message>
    <message>
        <source>Tile %1 and tile %2 of %3 are left out of the picture, which holds %4.</source>
        <translation>Kachel %1 und Kachel %2 von %3 werden im Bild ausgelassen, das %4 fasst.</translation>
    </message>
    <message>
        <source>Tile %1 and tiles %2 and %3 of %4 are left out of the picture, which holds %5.</source>
        <translation>Kachel %1 und Kacheln %2 und %3 von %4 werden im Bild ausgelassen, das %5 fasst.</translation>
    </message>
    <message>
        <source>Tile %1 and tiles %2 to %3 of %4 are left out of the picture, which holds %5.</source>
        <translation>Kachel %1 und Kacheln %2 bis %3 von %4 werden im Bild ausgelassen, das %5 fasst.</translation>
    </message>
    <message>
        <source>Tiles %1 and %2 and tile %3 of %4 are left out of the picture, which holds %5.</source>
        <translation>Kacheln %1 und %2 und Kachel %3 von %4 werden im Bild ausgelassen, das %5 fasst.</translation>
    </message>
    <message>
        <source>Tiles %1 and %2 and tiles %3 and %4 of %5 are left out of the picture, which holds %6.</source>
        <translation>Kacheln %1 und %2 und Kacheln %3 und %4 von %5 werden im Bild ausgelassen, das %6 fasst.</translation>
    </message>
    <message>
        <source>Tiles %1 and %2 and tiles %3 to %4 of %5 are left out of the picture, which holds %6.</source>
        <translation>Kacheln %1 und %2 und Kacheln %3 bis %4 von %5 werden im Bild ausgelassen, das %6 fasst.</translation>
    </message>
    <message>
        <source>Tiles %1 to %2 and tile %3 of %4 are left out of the picture, which holds %5.</source>
        <translation>Kacheln %1 bis %2 und Kachel %3 von %4 werden im Bild ausgelassen, das %5 fasst.</translation>
    </message>
    <message>
        <source>Tiles %1 to %2 and tiles %3 and %4 of %5 are left out of the picture, which holds %6.</source>
        <translation>Kacheln %1 bis %2 und Kacheln %3 und %4 von %5 werden im Bild ausgelassen, das %6 fasst.</translation>
    </message>
    <message>
        <source>Tiles %1 to %2 and tiles %3 to %4 of %5 are left out of the picture, which holds %6.</source>
        <translation>Kacheln %1 bis %2 und Kacheln %3 bis %4 von %5 werden im Bild ausgelassen, das %6 fasst.</translation>
    </message>
</context>
<context>
    <name>FileTarget</name>
    <message>
        <source>The head cannot hold the name&apos;s character &apos;%1&apos; as one printable ASCII byte; &apos;%2&apos; is written for it.</source>
        <translation>Der Kopf kann das Zeichen „%1“ des Namens nicht als ein druckbares ASCII-Byte aufnehmen; stattdessen wird „%2“ geschrieben.</translation>
    </message>
    <message>
        <source>The head cannot hold the name&apos;s character &apos;%1&apos; as one printable ASCII byte; the byte %2 is written for it.</source>
        <translation>Der Kopf kann das Zeichen „%1“ des Namens nicht als ein druckbares ASCII-Byte aufnehmen; stattdessen wird das Byte %2 geschrieben.</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>IN and OUT are each %1.</source>
        <translation>EINGABE und AUSGABE sind jeweils %1.</translation>
    </message>
    <message>
        <source>IN is %1; OUT is %2.</source>
        <translation>EINGABE ist %1; AUSGABE ist %2.</translation>
    </message>
    <message>
        <source>Usage: quorvex-tiles info [--json] FILE...
       quorvex-tiles convert [OPTIONS] IN OUT
</source>
        <translation>Aufruf: quorvex-tiles info [--json] DATEI...
        quorvex-tiles convert [OPTIONEN] EINGABE AUSGABE
</translation>
    </message>
    <message>
        <source>Moves Quorvex tilesets between the editor&apos;s kvq?????.bin files, PNG pictures,
hex sprite text, assembly and C source, and TI-83 / TI-83+ program, picture
and AppVar files. The kind of each file comes from its extension.
</source>
        <translation>Überträgt Quorvex-Kachelsätze zwischen den kvq?????.bin-Dateien des Editors,
PNG-Bildern, Hex-Sprite-Text, Assembler- und C-Quelltext sowie Programm-,
Bild- und AppVar-Dateien für TI-83 / TI-83+. Die Art jeder Datei ergibt sich
aus ihrer Endung.
</translation>
    </message>
    <message>
        <source>Commands:
  info FILE...      Name, tile count, first solid and first hurty tile, and
                    what is odd about each file (any kind convert reads).
                    Exit 0 when every file can be loaded, 1 otherwise.
  convert IN OUT    %1
</source>
        <comment>%1 lists the kinds; the command names info and convert stay as they are</comment>
        <translation>Befehle:
  info DATEI...     Name, Kachelzahl, erste feste und erste verletzende Kachel
                    und was an jeder Datei ungewöhnlich ist (jede Art, die
                    convert liest). Exit-Code 0, wenn jede Datei geladen
                    werden kann, sonst 1.
  convert EINGABE AUSGABE
                    %1
</translation>
    </message>
    <message>
        <source>Options:
</source>
        <translation>Optionen:
</translation>
    </message>
    <message>
        <source>Examples:
</source>
        <translation>Beispiele:
</translation>
    </message>
    <message>
        <source>A .bin output follows the editor&apos;s Save: its name must be kvq?????.bin and the
five characters become the tileset&apos;s name (a different --name is wrong
usage; a character the head cannot hold is warned about). A program or
AppVar file holds the tileset file as one variable named like the file
(kvqabcde.8xp holds KVQABCDE); program names cannot hold the calculator&apos;s
theta. A picture lays the tiles out 12 to a row from its top-left corner;
hex text is one line of 16 hex digits per tile. Neither holds the name or
the starts. Source read back gives the tileset file it holds (&quot;R5Y_&quot;
first) or raw 8-byte tiles; labels (.db, .byte, db, defb) and C arrays are
listed by info.
</source>
        <translation>Eine .bin-Ausgabe folgt dem Speichern des Editors: Ihr Name muss kvq?????.bin
lauten, und die fünf Zeichen werden zum Namen des Kachelsatzes (ein anderer
--name ist ein Aufruffehler; vor einem Zeichen, das der Kopf nicht aufnehmen
kann, wird gewarnt). Eine Programm- oder AppVar-Datei enthält die
Kachelsatzdatei als eine Variable, die wie die Datei heißt (kvqabcde.8xp
enthält KVQABCDE); Programmnamen können das Theta des Taschenrechners nicht
enthalten. Ein Bild legt die Kacheln zu 12 pro Zeile ab seiner linken oberen
Ecke an; Hex-Text ist eine Zeile mit 16 Hex-Ziffern pro Kachel. Keines von
beiden enthält den Namen oder den Beginn der festen und der verletzenden
Kacheln. Zurückgelesener Quelltext ergibt die enthaltene Kachelsatzdatei
(„R5Y_“ zuerst) oder rohe 8-Byte-Kacheln; Labels (.db, .byte, db, defb) und
C-Arrays listet info auf.
</translation>
    </message>
    <message>
        <source>Errors are one line, &quot;quorvex-tiles: FILE: REASON&quot;; exit 1 for bad input or a
failed write, 2 for wrong usage. What a conversion loses or makes up is said
in a line &quot;quorvex-tiles: FILE: warning: WHAT&quot;, with exit 0. An output is never
half written, and the input is never written over.
</source>
        <translation>Fehler stehen in einer Zeile, „quorvex-tiles: DATEI: GRUND“; Exit-Code 1 bei
fehlerhafter Eingabe oder gescheitertem Schreiben, 2 bei falschem Aufruf. Was
eine Umwandlung verliert oder hinzufügt, steht in einer Zeile
„quorvex-tiles: DATEI: Warnung: WAS“, mit Exit-Code 0. Eine Ausgabe wird nie
halb geschrieben, und die Eingabe wird nie überschrieben.
</translation>
    </message>
</context>
<context>
    <name>HexFormat</name>
    <message>
        <source>Line %1 holds %2, which is not hex digits.</source>
        <translation>Zeile %1 enthält %2, was keine Hex-Ziffern sind.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, an odd number of hex digits, which is no whole bytes.</source>
        <translation>Zeile %1 enthält %2, eine ungerade Anzahl Hex-Ziffern, die keine ganzen Bytes ergibt.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, plain digits that could be decimal or hex; write {60,66,…} for decimal numbers or 0x3C, 0x42, … for hex.</source>
        <translation>Zeile %1 enthält %2, bloße Ziffern, die dezimal oder hexadezimal sein könnten; schreiben Sie {60,66,…} für Dezimalzahlen oder 0x3C, 0x42, … für Hex.</translation>
    </message>
    <message>
        <source>Line %1 holds %2 with no hex digits inside.</source>
        <translation>Zeile %1 enthält %2 ohne Hex-Ziffern darin.</translation>
    </message>
    <message>
        <source>Line %1 holds %2 hex digits, not a multiple of %3 (one tile each).</source>
        <translation>Zeile %1 enthält %2 Hex-Ziffern, kein Vielfaches von %3 (je eine Kachel).</translation>
    </message>
    <message>
        <source>The file holds no hex digits.</source>
        <translation>Die Datei enthält keine Hex-Ziffern.</translation>
    </message>
    <message>
        <source>The file holds %1 tiles; a tileset holds at most %2.</source>
        <translation>Die Datei enthält %1 Kacheln; ein Kachelsatz enthält höchstens %2.</translation>
    </message>
    <message>
        <source>Line %1 holds %2 hex digits, which are no whole bytes.</source>
        <translation>Zeile %1 enthält %2 Hexziffern, die keine ganzen Bytes ergeben.</translation>
    </message>
</context>
<context>
    <name>KindOptions</name>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>&amp;Columns (tiles per row):</source>
        <translation>&amp;Spalten (Kacheln pro Zeile):</translation>
    </message>
    <message>
        <source>PNG out: tiles per row of the sheet (1-255, default 32).</source>
        <translation>PNG-Ausgabe: Kacheln pro Zeile des Kachelbogens
(1-255, Vorgabe 32).</translation>
    </message>
    <message>
        <source>&amp;Scale (pixels per tile pixel):</source>
        <translation>&amp;Maßstab (Pixel pro Kachelpixel):</translation>
    </message>
    <message>
        <source>PNG out and in: pixels per tile pixel (1-16; default 1,
when reading the picture&apos;s own scale if it has one).</source>
        <translation>PNG-Aus- und -Eingabe: Pixel pro Kachelpixel (1-16;
Vorgabe 1, beim Lesen der eigene Maßstab des Bildes,
falls es einen hat).</translation>
    </message>
    <message>
        <source>PNG, hex, .83i/.8xi in: take the first N blocks, tiles or
cells (default: the PNG&apos;s count, or every block; all of
the hex text; a picture&apos;s cells up to the last that is
not blank).</source>
        <translation>PNG-, Hex-, .83i/.8xi-Eingabe: die ersten N Blöcke, Kacheln
oder Felder nehmen (Vorgabe: die Anzahl des PNG oder jeder
Block; der ganze Hex-Text; die Felder eines Bildes bis
zum letzten, das nicht leer ist).</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>.asm/.inc/.z80, .c/.h in: read only the data under this
label, or this array (default: every value in order).</source>
        <translation>.asm/.inc/.z80-, .c/.h-Eingabe: nur die Daten unter diesem
Label oder dieses Array lesen (Vorgabe: alle Werte der
Reihe nach).</translation>
    </message>
    <message>
        <source>PNG, hex, source, picture in: first solid tile
(default: the PNG&apos;s or the source&apos;s tileset head, or 0).</source>
        <translation>PNG-, Hex-, Quelltext-, Bild-Eingabe: erste feste Kachel
(Vorgabe: der Kachelsatzkopf des PNG oder des Quelltexts,
oder 0).</translation>
    </message>
    <message>
        <source>PNG, hex, source, picture in: first hurty tile
(default: the PNG&apos;s or the source&apos;s tileset head, or 0).</source>
        <translation>PNG-, Hex-, Quelltext-, Bild-Eingabe: erste verletzende
Kachel (Vorgabe: der Kachelsatzkopf des PNG oder des
Quelltexts, oder 0).</translation>
    </message>
    <message>
        <source>PNG, hex, source, picture in: the tileset name, up to
five characters.
What is typed wins over the picture&apos;s text chunks, with
a warning where they disagree.</source>
        <translation>PNG-, Hex-, Quelltext-, Bild-Eingabe: der Name des
Kachelsatzes, bis zu fünf Zeichen.
Das Eingegebene hat Vorrang vor den Textblöcken des
Bildes, mit einer Warnung, wo sie abweichen.</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>TASM style (.db %01010101)</source>
        <translation>TASM-Stil (.db %01010101)</translation>
    </message>
    <message>
        <source>Plain (db 01010101b: pasmo, z80asm)</source>
        <translation>Schlicht (db 01010101b: pasmo, z80asm)</translation>
    </message>
    <message>
        <source>S&amp;yntax:</source>
        <translation>S&amp;yntax:</translation>
    </message>
    <message>
        <source>.asm/.inc/.z80 out: tasm (default, &quot;.db %01010101&quot;) or
plain (&quot;db 01010101b&quot;, for pasmo and z80asm); .c/.h out
is always c (.h: a static array behind an include guard;
.c: an array and LABEL_len to declare extern).</source>
        <translation>.asm/.inc/.z80-Ausgabe: tasm (Vorgabe, „.db %01010101“)
oder plain („db 01010101b“, für pasmo und z80asm);
.c/.h-Ausgabe ist immer c (.h: ein static-Array hinter
einem Include-Guard; .c: ein Array und LABEL_len zum
extern-Deklarieren).</translation>
    </message>
    <message>
        <source>--syntax %1 does not suit a .%2 file: c is for .c and .h, tasm and plain for .asm, .inc and .z80.</source>
        <translation>--syntax %1 passt nicht zu einer .%2-Datei: c ist für .c und .h, tasm und plain für .asm, .inc und .z80.</translation>
    </message>
    <message>
        <source>--syntax %1 does not suit --to %2: c is for .c and .h, tasm and plain for .asm, .inc and .z80.</source>
        <translation>--syntax %1 passt nicht zu --to %2: c ist für .c und .h, tasm und plain für .asm, .inc und .z80.</translation>
    </message>
    <message>
        <source>&amp;Protected (not editable on the calculator)</source>
        <translation>&amp;Geschützt (auf dem Taschenrechner nicht bearbeitbar)</translation>
    </message>
    <message>
        <source>.83p/.8xp out: a protected program.</source>
        <translation>.83p/.8xp-Ausgabe: ein geschütztes Programm.</translation>
    </message>
    <message>
        <source>&amp;Archived</source>
        <translation>&amp;Archiviert</translation>
    </message>
    <message>
        <source>.8xp/.8xv out: set the archive flag.</source>
        <translation>.8xp/.8xv-Ausgabe: das Archiv-Kennzeichen setzen.</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>&amp;Picture:</source>
        <translation>&amp;Bild:</translation>
    </message>
    <message>
        <source>.83i/.8xi out: the variable, Pic1 to Pic9 or Pic0
(0-9, default 1).</source>
        <translation>.83i/.8xi-Ausgabe: die Variable, Pic1 bis Pic9 oder Pic0
(0-9, Vorgabe 1).</translation>
    </message>
    <message>
        <source>&amp;First tile drawn (counting from 0):</source>
        <translation>&amp;Erste gezeichnete Kachel (ab 0 gezählt):</translation>
    </message>
    <message>
        <source>.83i/.8xi out: the tile drawn first; a picture holds 84
tiles, and more are refused without it.</source>
        <translation>.83i/.8xi-Ausgabe: die zuerst gezeichnete Kachel; ein Bild
fasst 84 Kacheln, und mehr werden ohne sie abgelehnt.</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>ART</translation>
    </message>
    <message>
        <source>With OUT &quot;-&quot;: write @TEXT@ to standard output.</source>
        <translation>Mit AUSGABE „-“: @TEXT@ auf die
Standardausgabe schreiben.</translation>
    </message>
    <message>
        <source>With IN &quot;-&quot;: read standard input as KIND, one of
@FROM@.</source>
        <translation>Mit EINGABE „-“: die Standardeingabe als ART lesen, eine
von @FROM@.</translation>
    </message>
    <message>
        <source>.bin, program, AppVar, source, hex in: read the data as raw
8-byte tiles, as Axe games keep sprites. A program or
AppVar whose data lack the tileset head is refused
without it.</source>
        <translation>.bin-, Programm-, AppVar-, Quelltext-, Hex-Eingabe: die
Daten als rohe 8-Byte-Kacheln lesen, wie Axe-Spiele
Sprites ablegen. Ein Programm oder eine AppVar, deren
Daten der Kachelsatzkopf fehlt, wird ohne diese Option
abgelehnt.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Diese Hilfe anzeigen.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Die Version anzeigen.</translation>
    </message>
    <message>
        <source>info: one JSON object per file, one per line.
info also takes --scale, --count, --label, --sprite,
--size-header, --raw, --solid, --hurty and --name, as
convert does for its IN, and gives its warnings and
refusals.</source>
        <translation>info: ein JSON-Objekt je Datei, eines je Zeile.
info nimmt auch --scale, --count, --label, --sprite,
--size-header, --raw, --solid, --hurty und --name wie
convert für seine EINGABE und gibt dessen Warnungen und
Ablehnungen aus.</translation>
    </message>
    <message>
        <source>info: each tile as text art, # dark and . light.</source>
        <translation>info: jede Kachel als Textbild, # dunkel und . hell.</translation>
    </message>
    <message>
        <source>&amp;Label or array:</source>
        <translation>&amp;Label oder Array:</translation>
    </message>
    <message>
        <source>NAME=VALUE</source>
        <translation>NAME=WERT</translation>
    </message>
    <message>
        <source>&amp;Defines (NAME=VALUE):</source>
        <translation>&amp;Definitionen (NAME=VALUE):</translation>
    </message>
    <message>
        <source>.asm/.inc/.z80, .c/.h in: define a constant for the
file&apos;s conditionals and values, as an assembler&apos;s or
compiler&apos;s -D does (NAME alone is 1); repeatable.</source>
        <translation>.asm/.inc/.z80-, .c/.h-Eingabe: definiert eine Konstante
für die Bedingungen und Werte der Datei, wie -D eines
Assemblers oder Compilers (NAME allein ist 1); wiederholbar.</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>ORDNER</translation>
    </message>
    <message>
        <source>&amp;Include folder:</source>
        <translation>&amp;Include-Ordner:</translation>
    </message>
    <message>
        <source>.asm/.inc/.z80, .c/.h in: look for included files here
after the including file&apos;s folder; repeatable.</source>
        <translation>.asm/.inc/.z80-, .c/.h-Eingabe: sucht eingebundene Dateien
hier, nach dem Ordner der einbindenden Datei; wiederholbar.</translation>
    </message>
    <message>
        <source>Sprite si&amp;ze (such as 16x16):</source>
        <translation>Sprite-&amp;Größe (etwa 16x16):</translation>
    </message>
    <message>
        <source>source, hex, and with --raw .bin, program, AppVar in:
the data are sprites of W by H pixels (1-64 each), rows
of whole bytes, cut into 8x8 tiles left to right, top to
bottom (default 8x8: plain tiles).</source>
        <translation>Quelltext-, Hex-Eingabe, mit --raw auch .bin, Programm,
AppVar: die Daten sind Sprites von B mal H Pixeln (je
1-64), Zeilen aus ganzen Bytes, in 8x8-Kacheln zerlegt,
von links nach rechts, von oben nach unten (Vorgabe 8x8:
einfache Kacheln).</translation>
    </message>
    <message>
        <source>Size &amp;header (width and height before each sprite)</source>
        <translation>Größen&amp;kopf (Breite und Höhe vor jedem Sprite)</translation>
    </message>
    <message>
        <source>source in: each label or array is one sprite, its width
and height in pixels in its first two bytes.</source>
        <translation>Quelltext-Eingabe: jedes Label oder Array ist ein
Sprite, seine Breite und Höhe in Pixeln in seinen ersten
zwei Bytes.</translation>
    </message>
    <message>
        <source>Read the data as &amp;raw 8-byte tiles</source>
        <translation>Daten als &amp;rohe 8-Byte-Kacheln lesen</translation>
    </message>
    <message>
        <source>convert: refuse, writing nothing, where a warning would
be given; info: refuse such a file as convert would.</source>
        <translation>convert: ablehnen, ohne etwas zu schreiben, wo eine
Warnung gegeben würde; info: eine solche Datei ablehnen,
wie convert es täte.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not NAME=VALUE, NAME being letters, digits and _ that do not begin with a digit.</source>
        <translation>„%1“ ist nicht NAME=VALUE, wobei NAME aus Buchstaben, Ziffern und _ besteht und nicht mit einer Ziffer beginnt.</translation>
    </message>
    <message>
        <source>WxH</source>
        <translation>BxH</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Read it with --scale %1.</source>
        <translation>Lesen Sie es mit --scale %1.</translation>
    </message>
    <message>
        <source>Read it back with --count %1.</source>
        <translation>Lesen Sie sie mit --count %1 zurück.</translation>
    </message>
    <message>
        <source>Read the data as raw 8-byte tiles with --raw.</source>
        <translation>Lesen Sie die Daten mit --raw als rohe 8-Byte-Kacheln.</translation>
    </message>
    <message>
        <source>Pick one with --label NAME.</source>
        <translation>Wählen Sie eines mit --label NAME.</translation>
    </message>
    <message>
        <source>Pick the first tile to draw with --first N.</source>
        <translation>Wählen Sie mit --first N die erste zu zeichnende Kachel.</translation>
    </message>
    <message>
        <source>Pick the first tile to draw.</source>
        <translation>Wählen Sie die erste zu zeichnende Kachel.</translation>
    </message>
    <message>
        <source>Give the name its value with --define NAME=VALUE.</source>
        <translation>Geben Sie dem Namen mit --define NAME=VALUE seinen Wert.</translation>
    </message>
    <message>
        <source>Give the name its value among the defines.</source>
        <translation>Geben Sie dem Namen unter den Definitionen seinen Wert.</translation>
    </message>
    <message>
        <source>Name the folder that holds it with -I DIR.</source>
        <translation>Nennen Sie den Ordner, der sie enthält, mit -I DIR.</translation>
    </message>
    <message>
        <source>Name the folder that holds it as the include folder.</source>
        <translation>Geben Sie den Ordner, der sie enthält, als Include-Ordner an.</translation>
    </message>
    <message>
        <source>Read it alone with --label NAME, as sprites with --sprite WxH, or as one sprite behind its size with --size-header.</source>
        <translation>Lesen Sie es allein mit --label NAME, als Sprites mit --sprite BxH oder als ein Sprite hinter seiner Größe mit --size-header.</translation>
    </message>
    <message>
        <source>Choose one label, its sprite size or its size header to read it.</source>
        <translation>Wählen Sie ein Label, seine Sprite-Größe oder seinen Größenkopf, um es zu lesen.</translation>
    </message>
    <message>
        <source>Read it as one sprite behind its size with --size-header, or as plain tiles without a word with --sprite 8x8.</source>
        <translation>Lesen Sie es mit --size-header als ein Sprite hinter seiner Größe oder mit --sprite 8x8 ohne Warnung als einfache Kacheln.</translation>
    </message>
    <message>
        <source>Choose its size header to read it as one sprite.</source>
        <translation>Wählen Sie seinen Größenkopf, um es als ein Sprite zu lesen.</translation>
    </message>
    <message>
        <source>Set the scale to %1 to read it at that scale.</source>
        <translation>Stellen Sie den Maßstab auf %1, um es in diesem Maßstab zu lesen.</translation>
    </message>
</context>
<context>
    <name>PictureFormat</name>
    <message>
        <source>This kind of file is no picture.</source>
        <translation>Diese Dateiart ist kein Bild.</translation>
    </message>
    <message>
        <source>The picture number %1 is not one from 0 to 9.</source>
        <translation>Die Bildnummer %1 liegt nicht zwischen 0 und 9.</translation>
    </message>
    <message>
        <source>There are no tiles to draw.</source>
        <translation>Es gibt keine Kacheln zu zeichnen.</translation>
    </message>
    <message>
        <source>The first tile to draw, %1, is not one of the tiles 0 to %2.</source>
        <translation>Die erste zu zeichnende Kachel, %1, ist keine der Kacheln 0 bis %2.</translation>
    </message>
    <message>
        <source>The name %1 cannot be made.</source>
        <translation>Der Name %1 lässt sich nicht bilden.</translation>
    </message>
    <message numerus="yes">
        <source>The last %n tile(s) drawn are blank and will not read back as tiles.</source>
        <translation>
            <numerusform>Die letzte gezeichnete Kachel ist leer und wird nicht als Kachel zurückgelesen.</numerusform>
            <numerusform>Die letzten %n gezeichneten Kacheln sind leer und werden nicht als Kacheln zurückgelesen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file&apos;s picture has no length word.</source>
        <translation>Dem Bild der Datei fehlt das Längenwort.</translation>
    </message>
    <message>
        <source>The file&apos;s picture says it holds %1 bytes but holds %2.</source>
        <translation>Das Bild der Datei gibt %1 Bytes an, enthält aber %2.</translation>
    </message>
    <message>
        <source>The file&apos;s picture holds %1 bytes, not the %2 of a %3×%4 screen.</source>
        <translation>Das Bild der Datei enthält %1 Bytes, nicht die %2 eines %3×%4-Bildschirms.</translation>
    </message>
    <message>
        <source>The file&apos;s picture variable is named &quot;%1&quot;, not Pic0 to Pic9.</source>
        <translation>Die Bildvariable der Datei heißt „%1“, nicht Pic0 bis Pic9.</translation>
    </message>
    <message>
        <source>The picture is blank; it is read as one blank tile.</source>
        <translation>Das Bild ist leer; es wird als eine leere Kachel gelesen.</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) beyond the count of %1 hold dark pixels, which are left out.</source>
        <translation>
            <numerusform>%n Feld jenseits der Anzahl %1 enthält dunkle Pixel, die ausgelassen werden.</numerusform>
            <numerusform>%n Felder jenseits der Anzahl %1 enthalten dunkle Pixel, die ausgelassen werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>The %1 pixel rows below the last row of cells hold dark pixels, which are left out.</source>
        <translation>Die %1 Pixelzeilen unter der letzten Feldreihe enthalten dunkle Pixel, die ausgelassen werden.</translation>
    </message>
    <message>
        <source>A picture holds 1 to %1 tiles, not %2.</source>
        <translation>Ein Bild fasst 1 bis %1 Kacheln, nicht %2.</translation>
    </message>
</context>
<context>
    <name>PngFormat</name>
    <message>
        <source>The text chunk &quot;%1&quot; holds &quot;%2&quot;, not a number from %3 to %4.</source>
        <translation>Der Textblock „%1“ enthält „%2“, keine Zahl von %3 bis %4.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is longer than %2 characters.</source>
        <translation>Der Name „%1“ ist länger als %2 Zeichen.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot hold the character &apos;%2&apos; (U+%3).</source>
        <translation>Der Name „%1“ kann das Zeichen „%2“ (U+%3) nicht enthalten.</translation>
    </message>
    <message>
        <source>A picture of %1 cannot be made.</source>
        <translation>Ein Bild von %1 kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The PNG picture cannot be made: %1.</source>
        <translation>Das PNG-Bild kann nicht erstellt werden: %1.</translation>
    </message>
    <message>
        <source>The PNG picture is damaged or incomplete.</source>
        <translation>Das PNG-Bild ist beschädigt oder unvollständig.</translation>
    </message>
    <message>
        <source>The file is not a PNG picture.</source>
        <translation>Die Datei ist kein PNG-Bild.</translation>
    </message>
    <message>
        <source>A picture of %1 is no tile sheet: a tileset holds at most %2 tiles.</source>
        <translation>Ein Bild von %1 ist kein Kachelbogen: Ein Kachelsatz enthält höchstens %2 Kacheln.</translation>
    </message>
    <message>
        <source>The PNG picture is damaged or incomplete (%1).</source>
        <translation>Das PNG-Bild ist beschädigt oder unvollständig (%1).</translation>
    </message>
    <message>
        <source>Unable to read image data</source>
        <translation>Bilddaten können nicht gelesen werden</translation>
    </message>
    <message>
        <source>The text chunk &quot;%1&quot; is refused: %2</source>
        <translation>Der Textblock „%1“ wird abgelehnt: %2</translation>
    </message>
    <message>
        <source>The scale given, %1, is used where the picture says %2.</source>
        <translation>Der angegebene Maßstab, %1, wird verwendet, wo das Bild %2 angibt.</translation>
    </message>
    <message>
        <source>The count given, %1, is used where the picture says %2.</source>
        <translation>Die angegebene Anzahl, %1, wird verwendet, wo das Bild %2 angibt.</translation>
    </message>
    <message>
        <source>The first solid tile given, %1, is used where the picture says %2.</source>
        <translation>Die angegebene erste feste Kachel, %1, wird verwendet, wo das Bild %2 angibt.</translation>
    </message>
    <message>
        <source>The first hurty tile given, %1, is used where the picture says %2.</source>
        <translation>Die angegebene erste verletzende Kachel, %1, wird verwendet, wo das Bild %2 angibt.</translation>
    </message>
    <message>
        <source>The name given, %1, is used where the picture says %2.</source>
        <translation>Der angegebene Name, %1, wird verwendet, wo das Bild %2 angibt.</translation>
    </message>
    <message>
        <source>Block %1 beyond the count of %2 holds dark pixels and is left out.</source>
        <translation>Block %1 jenseits der Anzahl %2 enthält dunkle Pixel und wird weggelassen.</translation>
    </message>
    <message>
        <source>%1 blocks (the first is block %2) beyond the count of %3 hold dark pixels and are left out.</source>
        <translation>%1 Blöcke (der erste ist Block %2) jenseits der Anzahl %3 enthalten dunkle Pixel und werden weggelassen.</translation>
    </message>
    <message>
        <source>Every %1×%1 block of the picture is one colour, but at that scale its tiles would all be alike, so it is read pixel for pixel.</source>
        <translation>Jeder %1×%1-Block des Bildes ist einfarbig, doch in diesem Maßstab wären alle seine Kacheln gleich; es wird daher Pixel für Pixel gelesen.</translation>
    </message>
    <message>
        <source>The picture does not say its scale, and every %1×%1 block of it is one colour, so it is read at %1 pixels a tile pixel.</source>
        <translation>Das Bild nennt seinen Maßstab nicht, und jeder seiner %1×%1-Blöcke ist einfarbig; es wird daher mit %1 Pixeln je Kachelpixel gelesen.</translation>
    </message>
    <message>
        <source>A picture of %1 is not made of whole %2×%2 blocks.</source>
        <translation>Ein Bild von %1 besteht nicht aus ganzen %2×%2-Blöcken.</translation>
    </message>
    <message>
        <source>A picture of %1 holds %2 blocks of %3×%3; a tileset holds at most %4 tiles.</source>
        <translation>Ein Bild von %1 enthält %2 Blöcke von %3×%3; ein Kachelsatz enthält höchstens %4 Kacheln.</translation>
    </message>
    <message>
        <source>It reads as a sheet at %1 pixels per tile pixel.</source>
        <translation>Es lässt sich als Kachelbogen mit %1 Pixeln je Kachelpixel lesen.</translation>
    </message>
    <message>
        <source>A picture of %1 holds %2 blocks of %3×%3, fewer than the count of %4 tiles.</source>
        <translation>Ein Bild von %1 enthält %2 Blöcke von %3×%3, weniger als die Anzahl von %4 Kacheln.</translation>
    </message>
</context>
<context>
    <name>RawTiles</name>
    <message numerus="yes">
        <source>The data hold %n byte(s), fewer than the %1 bytes of one tile.</source>
        <translation>
            <numerusform>Die Daten enthalten %n Byte, weniger als die %1 Bytes einer Kachel.</numerusform>
            <numerusform>Die Daten enthalten %n Bytes, weniger als die %1 Bytes einer Kachel.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The data hold %n byte(s), fewer than the %1 bytes of one sprite of %2×%3 pixels.</source>
        <translation>
            <numerusform>Die Daten enthalten %n Byte, weniger als die %1 Bytes eines Sprites von %2×%3 Pixeln.</numerusform>
            <numerusform>Die Daten enthalten %n Bytes, weniger als die %1 Bytes eines Sprites von %2×%3 Pixeln.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The data make %n tile(s); a tileset holds at most %1.</source>
        <translation>
            <numerusform>Die Daten ergeben %n Kachel; ein Kachelsatz enthält höchstens %1.</numerusform>
            <numerusform>Die Daten ergeben %n Kacheln; ein Kachelsatz enthält höchstens %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The data end in %n byte(s) that make no whole tile, which are left out.</source>
        <translation>
            <numerusform>Die Daten enden mit %n Byte, das keine ganze Kachel ergibt und weggelassen wird.</numerusform>
            <numerusform>Die Daten enden mit %n Bytes, die keine ganze Kachel ergeben und weggelassen werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The data end in %n byte(s) that make no whole sprite of %1×%2 pixels, which are left out.</source>
        <translation>
            <numerusform>Die Daten enden mit %n Byte, das kein ganzes Sprite von %1×%2 Pixeln ergibt und weggelassen wird.</numerusform>
            <numerusform>Die Daten enden mit %n Bytes, die kein ganzes Sprite von %1×%2 Pixeln ergeben und weggelassen werden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SourceExpression</name>
    <message>
        <source>Line %1 holds %2, which is empty where a value belongs.</source>
        <translation>Zeile %1 enthält %2, was leer ist, wo ein Wert stehen muss.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which is empty where a value belongs.</source>
        <translation>Zeile %1 von %2 enthält %3, was leer ist, wo ein Wert stehen muss.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which is not a byte value or an expression of numbers and constants.</source>
        <translation>Zeile %1 enthält %2, was weder ein Bytewert noch ein Ausdruck aus Zahlen und Konstanten ist.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which is not a byte value or an expression of numbers and constants.</source>
        <translation>Zeile %1 von %2 enthält %3, was weder ein Bytewert noch ein Ausdruck aus Zahlen und Konstanten ist.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which divides by zero.</source>
        <translation>Zeile %1 enthält %2, was durch null teilt.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which divides by zero.</source>
        <translation>Zeile %1 von %2 enthält %3, was durch null teilt.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which mixes %3 and %4 without parentheses; assemblers differ in which they work out first, so put parentheses round the part meant first.</source>
        <translation>Zeile %1 enthält %2, was %3 und %4 ohne Klammern mischt; Assembler werten sie in unterschiedlicher Reihenfolge aus, setzen Sie daher den zuerst gemeinten Teil in Klammern.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which mixes %4 and %5 without parentheses; assemblers differ in which they work out first, so put parentheses round the part meant first.</source>
        <translation>Zeile %1 von %2 enthält %3, was %4 und %5 ohne Klammern mischt; Assembler werten sie in unterschiedlicher Reihenfolge aus, setzen Sie daher den zuerst gemeinten Teil in Klammern.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which opens a parenthesis it does not close.</source>
        <translation>Zeile %1 enthält %2, was eine Klammer öffnet, ohne sie zu schließen.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which opens a parenthesis it does not close.</source>
        <translation>Zeile %1 von %2 enthält %3, was eine Klammer öffnet, ohne sie zu schließen.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which nests too deeply to read.</source>
        <translation>Zeile %1 enthält %2, was zu tief verschachtelt ist, um gelesen zu werden.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which nests too deeply to read.</source>
        <translation>Zeile %1 von %2 enthält %3, was zu tief verschachtelt ist, um gelesen zu werden.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which ends where a value belongs.</source>
        <translation>Zeile %1 enthält %2, was endet, wo ein Wert stehen muss.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which ends where a value belongs.</source>
        <translation>Zeile %1 von %2 enthält %3, was endet, wo ein Wert stehen muss.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which is the address being assembled, known only to the assembler.</source>
        <translation>Zeile %1 enthält %2, was die gerade assemblierte Adresse ist, die nur der Assembler kennt.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which is the address being assembled, known only to the assembler.</source>
        <translation>Zeile %1 von %2 enthält %3, was die gerade assemblierte Adresse ist, die nur der Assembler kennt.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which is not a number in any form C writes.</source>
        <translation>Zeile %1 enthält %2, was in keiner Schreibweise von C eine Zahl ist.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which is not a number in any form C writes.</source>
        <translation>Zeile %1 von %2 enthält %3, was in keiner Schreibweise von C eine Zahl ist.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which is not a number in any form assemblers write.</source>
        <translation>Zeile %1 enthält %2, was in keiner Schreibweise der Assembler eine Zahl ist.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which is not a number in any form assemblers write.</source>
        <translation>Zeile %1 von %2 enthält %3, was in keiner Schreibweise der Assembler eine Zahl ist.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which opens a character constant it does not close.</source>
        <translation>Zeile %1 enthält %2, was eine Zeichenkonstante öffnet, ohne sie zu schließen.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which opens a character constant it does not close.</source>
        <translation>Zeile %1 von %2 enthält %3, was eine Zeichenkonstante öffnet, ohne sie zu schließen.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which is not one character.</source>
        <translation>Zeile %1 enthält %2, was nicht genau ein Zeichen ist.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which is not one character.</source>
        <translation>Zeile %1 von %2 enthält %3, was nicht genau ein Zeichen ist.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, a name the file does not define.</source>
        <translation>Zeile %1 enthält %2, ein Name, den die Datei nicht definiert.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, a name the file does not define.</source>
        <translation>Zeile %1 von %2 enthält %3, ein Name, den die Datei nicht definiert.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which uses %3, a name the file does not define.</source>
        <translation>Zeile %1 enthält %2, was %3 verwendet, einen Namen, den die Datei nicht definiert.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which uses %4, a name the file does not define.</source>
        <translation>Zeile %1 von %2 enthält %3, was %4 verwendet, einen Namen, den die Datei nicht definiert.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which uses %3, a macro that takes arguments.</source>
        <translation>Zeile %1 enthält %2, was %3 verwendet, ein Makro mit Argumenten.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which uses %4, a macro that takes arguments.</source>
        <translation>Zeile %1 von %2 enthält %3, was %4 verwendet, ein Makro mit Argumenten.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which uses %3, a name defined without a value.</source>
        <translation>Zeile %1 enthält %2, was %3 verwendet, einen ohne Wert definierten Namen.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which uses %4, a name defined without a value.</source>
        <translation>Zeile %1 von %2 enthält %3, was %4 verwendet, einen ohne Wert definierten Namen.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which uses %3, a name defined in terms of itself.</source>
        <translation>Zeile %1 enthält %2, was %3 verwendet, einen durch sich selbst definierten Namen.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which uses %4, a name defined in terms of itself.</source>
        <translation>Zeile %1 von %2 enthält %3, was %4 verwendet, einen durch sich selbst definierten Namen.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which is not defined(NAME) as a condition writes it.</source>
        <translation>Zeile %1 enthält %2, was nicht defined(NAME) in der Schreibweise einer Bedingung ist.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which is not defined(NAME) as a condition writes it.</source>
        <translation>Zeile %1 von %2 enthält %3, was nicht defined(NAME) in der Schreibweise einer Bedingung ist.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which is outside -128 to 255.</source>
        <translation>Zeile %1 enthält %2, was außerhalb von -128 bis 255 liegt.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which is outside -128 to 255.</source>
        <translation>Zeile %1 von %2 enthält %3, was außerhalb von -128 bis 255 liegt.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which comes to %3, outside -128 to 255.</source>
        <translation>Zeile %1 enthält %2, was %3 ergibt, außerhalb von -128 bis 255.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which comes to %4, outside -128 to 255.</source>
        <translation>Zeile %1 von %2 enthält %3, was %4 ergibt, außerhalb von -128 bis 255.</translation>
    </message>
</context>
<context>
    <name>SourceIncludes</name>
    <message>
        <source>standard input</source>
        <translation>die Standardeingabe</translation>
    </message>
    <message>
        <source>Line %1 holds an include that names no file.</source>
        <translation>Zeile %1 enthält ein Include, das keine Datei nennt.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds an include that names no file.</source>
        <translation>Zeile %1 von %2 enthält ein Include, das keine Datei nennt.</translation>
    </message>
    <message>
        <source>Line %1 includes %2, which was not found.</source>
        <translation>Zeile %1 bindet %2 ein, das nicht gefunden wurde.</translation>
    </message>
    <message>
        <source>Line %1 of %2 includes %3, which was not found.</source>
        <translation>Zeile %1 von %2 bindet %3 ein, das nicht gefunden wurde.</translation>
    </message>
    <message>
        <source>Line %1 includes %2, which is already being read: the includes go round in a circle (%3).</source>
        <translation>Zeile %1 bindet %2 ein, das bereits gelesen wird: Die Includes drehen sich im Kreis (%3).</translation>
    </message>
    <message>
        <source>Line %1 of %2 includes %3, which is already being read: the includes go round in a circle (%4).</source>
        <translation>Zeile %1 von %2 bindet %3 ein, das bereits gelesen wird: Die Includes drehen sich im Kreis (%4).</translation>
    </message>
    <message>
        <source>Line %1 includes %2, more than %3 includes deep.</source>
        <translation>Zeile %1 bindet %2 ein, mehr als %3 Includes tief.</translation>
    </message>
    <message>
        <source>Line %1 of %2 includes %3, more than %4 includes deep.</source>
        <translation>Zeile %1 von %2 bindet %3 ein, mehr als %4 Includes tief.</translation>
    </message>
    <message>
        <source>Line %1 includes %2, which takes the source and its includes past %3 MiB, the most that is read.</source>
        <translation>Zeile %1 bindet %2 ein, womit die Quelle samt Includes %3 MiB übersteigt, das Höchstmaß, das gelesen wird.</translation>
    </message>
    <message>
        <source>Line %1 of %2 includes %3, which takes the source and its includes past %4 MiB, the most that is read.</source>
        <translation>Zeile %1 von %2 bindet %3 ein, womit die Quelle samt Includes %4 MiB übersteigt, das Höchstmaß, das gelesen wird.</translation>
    </message>
    <message>
        <source>Line %1 includes %2, which is a picture or a calculator file, not source text or data.</source>
        <translation>Zeile %1 bindet %2 ein, das ein Bild oder eine Rechnerdatei ist, kein Quelltext und keine Daten.</translation>
    </message>
    <message>
        <source>Line %1 of %2 includes %3, which is a picture or a calculator file, not source text or data.</source>
        <translation>Zeile %1 von %2 bindet %3 ein, das ein Bild oder eine Rechnerdatei ist, kein Quelltext und keine Daten.</translation>
    </message>
</context>
<context>
    <name>SourceReader</name>
    <message>
        <source>Line %1 opens a conditional that the file does not close.</source>
        <translation>Zeile %1 öffnet eine Bedingung, die die Datei nicht schließt.</translation>
    </message>
    <message>
        <source>Line %1 of %2 opens a conditional that the file does not close.</source>
        <translation>Zeile %1 von %2 öffnet eine Bedingung, die die Datei nicht schließt.</translation>
    </message>
    <message>
        <source>Line %1 holds %2 without a conditional it belongs to.</source>
        <translation>Zeile %1 enthält %2 ohne die Bedingung, zu der es gehört.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3 without a conditional it belongs to.</source>
        <translation>Zeile %1 von %2 enthält %3 ohne die Bedingung, zu der es gehört.</translation>
    </message>
    <message>
        <source>The array &quot;%2&quot; from line %1 is not closed with }.</source>
        <translation>Das Array „%2“ ab Zeile %1 wird nicht mit } geschlossen.</translation>
    </message>
    <message>
        <source>The array &quot;%3&quot; from line %1 of %2 is not closed with }.</source>
        <translation>Das Array „%3“ ab Zeile %1 von %2 wird nicht mit } geschlossen.</translation>
    </message>
    <message>
        <source>The array &quot;%1&quot; is defined twice, on lines %2 and %3.</source>
        <translation>Das Array „%1“ ist zweimal definiert, in den Zeilen %2 und %3.</translation>
    </message>
    <message>
        <source>The label &quot;%1&quot; is defined twice, on lines %2 and %3.</source>
        <translation>Das Label „%1“ ist zweimal definiert, in den Zeilen %2 und %3.</translation>
    </message>
    <message>
        <source>The array &quot;%1&quot; is defined twice, on line %2 of %3 and on line %4 of %5.</source>
        <translation>Das Array „%1“ ist zweimal definiert, in Zeile %2 von %3 und in Zeile %4 von %5.</translation>
    </message>
    <message>
        <source>The label &quot;%1&quot; is defined twice, on line %2 of %3 and on line %4 of %5.</source>
        <translation>Das Label „%1“ ist zweimal definiert, in Zeile %2 von %3 und in Zeile %4 von %5.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, a word directive, not bytes.</source>
        <translation>Zeile %1 enthält %2, eine Wort-Direktive, keine Bytes.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, a word directive, not bytes.</source>
        <translation>Zeile %1 von %2 enthält %3, eine Wort-Direktive, keine Bytes.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, a string directive, not bytes.</source>
        <translation>Zeile %1 enthält %2, eine Zeichenketten-Direktive, keine Bytes.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, a string directive, not bytes.</source>
        <translation>Zeile %1 von %2 enthält %3, eine Zeichenketten-Direktive, keine Bytes.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, reserved space, not bytes.</source>
        <translation>Zeile %1 enthält %2, reservierten Platz, keine Bytes.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, reserved space, not bytes.</source>
        <translation>Zeile %1 von %2 enthält %3, reservierten Platz, keine Bytes.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which lists no values.</source>
        <translation>Zeile %1 enthält %2, was keine Werte aufführt.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which lists no values.</source>
        <translation>Zeile %1 von %2 enthält %3, was keine Werte aufführt.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, with a value missing.</source>
        <translation>Zeile %1 enthält %2, in dem ein Wert fehlt.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, with a value missing.</source>
        <translation>Zeile %1 von %2 enthält %3, in dem ein Wert fehlt.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, a name the file does not define, which may come from %3, not found.</source>
        <translation>Zeile %1 enthält %2, ein Name, den die Datei nicht definiert und der vielleicht aus %3 stammt, das nicht gefunden wurde.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, a name the file does not define, which may come from %4, not found.</source>
        <translation>Zeile %1 von %2 enthält %3, ein Name, den die Datei nicht definiert und der vielleicht aus %4 stammt, das nicht gefunden wurde.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which uses %3, a name the file does not define, which may come from %4, not found.</source>
        <translation>Zeile %1 enthält %2, was %3 verwendet, einen Namen, den die Datei nicht definiert und der vielleicht aus %4 stammt, das nicht gefunden wurde.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which uses %4, a name the file does not define, which may come from %5, not found.</source>
        <translation>Zeile %1 von %2 enthält %3, was %4 verwendet, einen Namen, den die Datei nicht definiert und der vielleicht aus %5 stammt, das nicht gefunden wurde.</translation>
    </message>
</context>
<context>
    <name>SourceTiles</name>
    <message numerus="yes">
        <source>%1 (%n byte(s))</source>
        <translation>
            <numerusform>%1 (%n Byte)</numerusform>
            <numerusform>%1 (%n Bytes)</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no label &quot;%1&quot;.</source>
        <translation>Es gibt kein Label „%1“.</translation>
    </message>
    <message>
        <source>There is no array &quot;%1&quot;.</source>
        <translation>Es gibt kein Array „%1“.</translation>
    </message>
    <message>
        <source>No label holds byte data.</source>
        <translation>Kein Label enthält Byte-Daten.</translation>
    </message>
    <message>
        <source>No array holds byte data.</source>
        <translation>Kein Array enthält Byte-Daten.</translation>
    </message>
    <message>
        <source>The labels with byte data are %1.</source>
        <translation>Die Labels mit Byte-Daten sind %1.</translation>
    </message>
    <message>
        <source>The arrays with byte data are %1.</source>
        <translation>Die Arrays mit Byte-Daten sind %1.</translation>
    </message>
    <message>
        <source>The label &quot;%1&quot; holds no byte data.</source>
        <translation>Das Label „%1“ enthält keine Byte-Daten.</translation>
    </message>
    <message>
        <source>The array &quot;%1&quot; holds no byte data.</source>
        <translation>Das Array „%1“ enthält keine Byte-Daten.</translation>
    </message>
    <message>
        <source>The file holds no byte data (.db, .byte, db or defb lines).</source>
        <translation>Die Datei enthält keine Byte-Daten (Zeilen mit .db, .byte, db oder defb).</translation>
    </message>
    <message>
        <source>The file holds no array initializer (name[] = { … }).</source>
        <translation>Die Datei enthält keinen Array-Initialisierer (name[] = { … }).</translation>
    </message>
    <message>
        <source>The labels whose data are plain bytes are %1.</source>
        <translation>Die Labels, deren Daten einfache Bytes sind, sind %1.</translation>
    </message>
    <message>
        <source>The arrays whose data are plain bytes are %1.</source>
        <translation>Die Arrays, deren Daten einfache Bytes sind, sind %1.</translation>
    </message>
    <message>
        <source>(before the first label)</source>
        <translation>(vor dem ersten Label)</translation>
    </message>
    <message>
        <source>The label %1 at line %2 does not begin with a sprite&apos;s width and height, each from 1 to %3 pixels.</source>
        <translation>Das Label %1 in Zeile %2 beginnt nicht mit Breite und Höhe eines Sprites von je 1 bis %3 Pixeln.</translation>
    </message>
    <message>
        <source>The array %1 at line %2 does not begin with a sprite&apos;s width and height, each from 1 to %3 pixels.</source>
        <translation>Das Array %1 in Zeile %2 beginnt nicht mit Breite und Höhe eines Sprites von je 1 bis %3 Pixeln.</translation>
    </message>
    <message numerus="yes">
        <source>The label %1 at line %2 holds %n byte(s), where a sprite of %3×%4 pixels and its two size bytes take %5.</source>
        <translation>
            <numerusform>Das Label %1 in Zeile %2 enthält %n Byte, wo ein Sprite von %3×%4 Pixeln mit seinen zwei Größenbytes %5 belegt.</numerusform>
            <numerusform>Das Label %1 in Zeile %2 enthält %n Bytes, wo ein Sprite von %3×%4 Pixeln mit seinen zwei Größenbytes %5 belegt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The array %1 at line %2 holds %n byte(s), where a sprite of %3×%4 pixels and its two size bytes take %5.</source>
        <translation>
            <numerusform>Das Array %1 in Zeile %2 enthält %n Byte, wo ein Sprite von %3×%4 Pixeln mit seinen zwei Größenbytes %5 belegt.</numerusform>
            <numerusform>Das Array %1 in Zeile %2 enthält %n Bytes, wo ein Sprite von %3×%4 Pixeln mit seinen zwei Größenbytes %5 belegt.</numerusform>
        </translation>
    </message>
    <message>
        <source>The size bytes of the label %1 at line %2 describe a sprite of %3×%4 pixels, not the %5×%6 asked for.</source>
        <translation>Die Größenbytes des Labels %1 in Zeile %2 beschreiben ein Sprite von %3×%4 Pixeln, nicht die verlangten %5×%6.</translation>
    </message>
    <message>
        <source>The size bytes of the array %1 at line %2 describe a sprite of %3×%4 pixels, not the %5×%6 asked for.</source>
        <translation>Die Größenbytes des Arrays %1 in Zeile %2 beschreiben ein Sprite von %3×%4 Pixeln, nicht die verlangten %5×%6.</translation>
    </message>
    <message>
        <source>The first two bytes of the label %1 at line %2 may be the width and height of a sprite of %3×%4 pixels, which its other bytes hold exactly.</source>
        <translation>Die ersten zwei Bytes des Labels %1 in Zeile %2 könnten Breite und Höhe eines Sprites von %3×%4 Pixeln sein, das seine übrigen Bytes genau enthalten.</translation>
    </message>
    <message>
        <source>The first two bytes of the array %1 at line %2 may be the width and height of a sprite of %3×%4 pixels, which its other bytes hold exactly.</source>
        <translation>Die ersten zwei Bytes des Arrays %1 in Zeile %2 könnten Breite und Höhe eines Sprites von %3×%4 Pixeln sein, das seine übrigen Bytes genau enthalten.</translation>
    </message>
    <message>
        <source>They are read as rows of 8×8 tiles.</source>
        <translation>Sie werden als Zeilen von 8×8-Kacheln gelesen.</translation>
    </message>
    <message numerus="yes">
        <source>Its %n byte(s) are no whole number of 8-byte tiles.</source>
        <translation>
            <numerusform>Sein %n Byte ergibt keine ganze Zahl von 8-Byte-Kacheln.</numerusform>
            <numerusform>Seine %n Bytes ergeben keine ganze Zahl von 8-Byte-Kacheln.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The label %1 at line %2 holds %n byte(s), which are no whole number of 8-byte tiles.</source>
        <translation>
            <numerusform>Das Label %1 in Zeile %2 enthält %n Byte, das keine ganze Zahl von 8-Byte-Kacheln ergibt.</numerusform>
            <numerusform>Das Label %1 in Zeile %2 enthält %n Bytes, die keine ganze Zahl von 8-Byte-Kacheln ergeben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The array %1 at line %2 holds %n byte(s), which are no whole number of 8-byte tiles.</source>
        <translation>
            <numerusform>Das Array %1 in Zeile %2 enthält %n Byte, das keine ganze Zahl von 8-Byte-Kacheln ergibt.</numerusform>
            <numerusform>Das Array %1 in Zeile %2 enthält %n Bytes, die keine ganze Zahl von 8-Byte-Kacheln ergeben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The label %1 at line %2 holds %n byte(s), which are no whole number of %3×%4 sprites of %5 bytes.</source>
        <translation>
            <numerusform>Das Label %1 in Zeile %2 enthält %n Byte, das keine ganze Zahl von %3×%4-Sprites zu %5 Bytes ergibt.</numerusform>
            <numerusform>Das Label %1 in Zeile %2 enthält %n Bytes, die keine ganze Zahl von %3×%4-Sprites zu %5 Bytes ergeben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The array %1 at line %2 holds %n byte(s), which are no whole number of %3×%4 sprites of %5 bytes.</source>
        <translation>
            <numerusform>Das Array %1 in Zeile %2 enthält %n Byte, das keine ganze Zahl von %3×%4-Sprites zu %5 Bytes ergibt.</numerusform>
            <numerusform>Das Array %1 in Zeile %2 enthält %n Bytes, die keine ganze Zahl von %3×%4-Sprites zu %5 Bytes ergeben.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpriteLayout</name>
    <message>
        <source>a sprite size is WIDTHxHEIGHT, each from 1 to %1 pixels, such as 16x16, not &quot;%2&quot;.</source>
        <translation>eine Sprite-Größe ist BREITExHÖHE, je 1 bis %1 Pixel, etwa 16x16, nicht „%2“.</translation>
    </message>
</context>
<context>
    <name>SystemErrors</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>The folder it would go in does not exist.</source>
        <translation>Der Ordner, in den sie käme, existiert nicht.</translation>
    </message>
    <message>
        <source>The system denies permission to read it.</source>
        <translation>Das System verweigert die Berechtigung, sie zu lesen.</translation>
    </message>
    <message>
        <source>The system denies permission to write it.</source>
        <translation>Das System verweigert die Berechtigung, sie zu schreiben.</translation>
    </message>
    <message>
        <source>A part of its path is a file, not a folder.</source>
        <translation>Ein Teil ihres Pfades ist eine Datei, kein Ordner.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The disk quota is used up.</source>
        <translation>Das Speicherkontingent ist aufgebraucht.</translation>
    </message>
    <message>
        <source>The file is larger than the system allows.</source>
        <translation>Die Datei ist größer, als das System erlaubt.</translation>
    </message>
    <message>
        <source>The file would be larger than the system allows.</source>
        <translation>Die Datei wäre größer, als das System erlaubt.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Der Datenträger ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The disk reports an input/output error.</source>
        <translation>Der Datenträger meldet einen Ein-/Ausgabefehler.</translation>
    </message>
    <message>
        <source>The file name is too long for the system.</source>
        <translation>Der Dateiname ist für das System zu lang.</translation>
    </message>
    <message>
        <source>The system gave no reason why it could not be written.</source>
        <translation>Das System nannte keinen Grund, warum sie nicht geschrieben werden konnte.</translation>
    </message>
    <message>
        <source>The system gave no reason why it could not be read.</source>
        <translation>Das System nannte keinen Grund, warum sie nicht gelesen werden konnte.</translation>
    </message>
    <message>
        <source>It could not be written: %1.</source>
        <translation>Sie konnte nicht geschrieben werden: %1.</translation>
    </message>
    <message>
        <source>It could not be read: %1.</source>
        <translation>Sie konnte nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>Standard output is closed.</source>
        <translation>Die Standardausgabe ist geschlossen.</translation>
    </message>
    <message>
        <source>Standard output was closed before all was written.</source>
        <translation>Die Standardausgabe wurde geschlossen, bevor alles geschrieben war.</translation>
    </message>
    <message>
        <source>It is a symbolic link to a file that does not exist.</source>
        <translation>Es ist ein symbolischer Link auf eine Datei, die nicht existiert.</translation>
    </message>
</context>
<context>
    <name>TextNumbers</name>
    <message>
        <source>Line %1 holds %2, which assemblers read as a name; write it with a leading 0 (0%3) for the number.</source>
        <translation>Zeile %1 enthält %2, was Assembler als Namen lesen; schreiben Sie für die Zahl eine führende 0 (0%3).</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which assemblers read as a name; write it with a leading 0 (0%4) for the number.</source>
        <translation>Zeile %1 von %2 enthält %3, was Assembler als Namen lesen; schreiben Sie für die Zahl eine führende 0 (0%4).</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which is too large a number.</source>
        <translation>Zeile %1 enthält %2, was eine zu große Zahl ist.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which is too large a number.</source>
        <translation>Zeile %1 von %2 enthält %3, was eine zu große Zahl ist.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which is a string, not a byte value.</source>
        <translation>Zeile %1 enthält %2, was eine Zeichenkette ist, kein Bytewert.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which is a string, not a byte value.</source>
        <translation>Zeile %1 von %2 enthält %3, was eine Zeichenkette ist, kein Bytewert.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which is a character, not a byte value.</source>
        <translation>Zeile %1 enthält %2, was ein Zeichen ist, kein Bytewert.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which is a character, not a byte value.</source>
        <translation>Zeile %1 von %2 enthält %3, was ein Zeichen ist, kein Bytewert.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which is not a byte value.</source>
        <translation>Zeile %1 enthält %2, was kein Bytewert ist.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which is not a byte value.</source>
        <translation>Zeile %1 von %2 enthält %3, was kein Bytewert ist.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which is outside 0 to 255.</source>
        <translation>Zeile %1 enthält %2, was außerhalb von 0 bis 255 liegt.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which is outside 0 to 255.</source>
        <translation>Zeile %1 von %2 enthält %3, was außerhalb von 0 bis 255 liegt.</translation>
    </message>
</context>
<context>
    <name>TilesetReport</name>
    <message>
        <source>%1 picture %2</source>
        <translation>%1-Bild %2</translation>
    </message>
    <message>
        <source>%1 AppVar %2</source>
        <translation>%1-AppVar %2</translation>
    </message>
    <message>
        <source>%1 program %2</source>
        <translation>%1-Programm %2</translation>
    </message>
    <message numerus="yes">
        <source>%1×%2, %n tile(s): %3 to %4</source>
        <translation>
            <numerusform>%1×%2, %n Kachel: %3 bis %4</numerusform>
            <numerusform>%1×%2, %n Kacheln: %3 bis %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %2×%3, %n tile(s): %4 to %5</source>
        <translation>
            <numerusform>%1, %2×%3, %n Kachel: %4 bis %5</numerusform>
            <numerusform>%1, %2×%3, %n Kacheln: %4 bis %5</numerusform>
        </translation>
    </message>
    <message>
        <source>sprites</source>
        <translation>Sprites</translation>
    </message>
    <message>
        <source>sprite</source>
        <translation>Sprite</translation>
    </message>
    <message>
        <source>The first solid tile, %1, is at or beyond the count %2.</source>
        <translation>Die erste feste Kachel, %1, liegt bei oder hinter der Anzahl %2.</translation>
    </message>
    <message>
        <source>The first hurty tile, %1, is at or beyond the count %2.</source>
        <translation>Die erste verletzende Kachel, %1, liegt bei oder hinter der Anzahl %2.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>The count is 0: the file holds no tiles.</source>
        <translation>Die Anzahl ist 0: Die Datei enthält keine Kacheln.</translation>
    </message>
    <message numerus="yes">
        <source>The file is too short for its %n tile(s), which need %1 bytes; the missing bytes read as 0.</source>
        <translation>
            <numerusform>Die Datei ist zu kurz für ihre %n Kachel, die %1 Bytes braucht; die fehlenden Bytes gelten als 0.</numerusform>
            <numerusform>Die Datei ist zu kurz für ihre %n Kacheln, die %1 Bytes brauchen; die fehlenden Bytes gelten als 0.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n byte(s) after the last tile, which are ignored.</source>
        <translation>
            <numerusform>Die Datei enthält %n Byte nach der letzten Kachel, das ignoriert wird.</numerusform>
            <numerusform>Die Datei enthält %n Bytes nach der letzten Kachel, die ignoriert werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n byte(s) after the head, which are ignored.</source>
        <translation>
            <numerusform>Die Datei enthält %n Byte nach dem Kopf, das ignoriert wird.</numerusform>
            <numerusform>Die Datei enthält %n Bytes nach dem Kopf, die ignoriert werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>The head does not begin with &quot;%1&quot;.</source>
        <translation>Der Kopf beginnt nicht mit „%1“.</translation>
    </message>
    <message>
        <source>files read</source>
        <translation>gelesene Dateien</translation>
    </message>
    <message>
        <source>array</source>
        <translation>Array</translation>
    </message>
    <message>
        <source>label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>(before the first label)</source>
        <translation>(vor dem ersten Label)</translation>
    </message>
    <message>
        <source>%1 (not plain bytes)</source>
        <translation>%1 (keine einfachen Bytes)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n byte(s))</source>
        <translation>
            <numerusform>%1 (%n Byte)</numerusform>
            <numerusform>%1 (%n Bytes)</numerusform>
        </translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>header</source>
        <translation>Kopfzeile</translation>
    </message>
    <message>
        <source>tiles</source>
        <translation>Kacheln</translation>
    </message>
    <message>
        <source>first solid</source>
        <translation>erste feste</translation>
    </message>
    <message>
        <source>first hurty</source>
        <translation>erste verletzende</translation>
    </message>
    <message>
        <source>held in</source>
        <translation>enthalten in</translation>
    </message>
    <message>
        <source>odd</source>
        <translation>auffällig</translation>
    </message>
    <message>
        <source>%1 picture %2, archived</source>
        <translation>%1-Bild %2, archiviert</translation>
    </message>
    <message>
        <source>%1 AppVar %2, archived</source>
        <translation>%1-AppVar %2, archiviert</translation>
    </message>
    <message>
        <source>%1 program %2, protected, archived</source>
        <translation>%1-Programm %2, geschützt, archiviert</translation>
    </message>
    <message>
        <source>%1 program %2, protected</source>
        <translation>%1-Programm %2, geschützt</translation>
    </message>
    <message>
        <source>%1 program %2, archived</source>
        <translation>%1-Programm %2, archiviert</translation>
    </message>
</context>
<context>
    <name>TransferPlugin</name>
    <message>
        <source>%1: %2</source>
        <comment>a file, then what its conversion lost or made up</comment>
        <translation>%1: %2</translation>
    </message>
</context>
</TS>
