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
    <message>
        <source>tile %1</source>
        <comment>tiles left out of a picture: the subject of a sentence</comment>
        <translation>Kachel %1</translation>
    </message>
    <message>
        <source>tiles %1 and %2</source>
        <comment>tiles left out of a picture: the subject of a sentence</comment>
        <translation>Kacheln %1 und %2</translation>
    </message>
    <message>
        <source>tiles %1 to %2</source>
        <comment>tiles left out of a picture: the subject of a sentence</comment>
        <translation>Kacheln %1 bis %2</translation>
    </message>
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
        <source>%1 and %2</source>
        <comment>two runs of tiles left out of a picture: the subject of a sentence</comment>
        <translation>%1 und %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 are left out of the picture, which holds %3.</source>
        <comment>%1 names the tiles left out; the count chooses the verb&apos;s form</comment>
        <translation>
            <numerusform>%1 von %2 wird im Bild ausgelassen, das %3 fasst.</numerusform>
            <numerusform>%1 von %2 werden im Bild ausgelassen, das %3 fasst.</numerusform>
        </translation>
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
in a line &quot;quorvex-tiles: FILE: warning: WHAT&quot;, with exit 0. An output is never half written, and the
input is never written over.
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
        <source>Line %1 holds %2, %3.</source>
        <comment>%3 is why the value is no byte, as a relative clause</comment>
        <translation>Zeile %1 enthält %2, %3.</translation>
    </message>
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
</context>
<context>
    <name>KindOptions</name>
    <message>
        <source>info: one JSON object per file, one per line.
info also takes --scale, --count, --label, --solid,
--hurty and --name, as convert does for its IN.</source>
        <translation>info: ein JSON-Objekt pro Datei, eines pro Zeile.
info nimmt auch --scale, --count, --label, --solid,
--hurty und --name, wie convert für seine EINGABE.</translation>
    </message>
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
        <translation>Mit AUSGABE „-“: @TEXT@ auf die Standardausgabe schreiben.</translation>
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
        <translation>.bin-, Programm-, AppVar-, Quelltext-, Hex-Eingabe: die Daten
als rohe 8-Byte-Kacheln lesen, wie Axe-Spiele Sprites
ablegen. Ein Programm oder eine AppVar, deren Daten der
Kachelsatzkopf fehlt, wird ohne diese Option abgelehnt.</translation>
    </message>
    <message>
        <source>convert: refuse, writing nothing, where a warning would
be given.</source>
        <translation>convert: ablehnen und nichts schreiben, wo eine Warnung
käme.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Diese Hilfe anzeigen.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Die Version anzeigen.</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Read it with --scale %1.</source>
        <translation>Lesen Sie es mit --scale %1.</translation>
    </message>
    <message>
        <source>Scale it down to 8×8 pixels a tile to read it.</source>
        <translation>Verkleinern Sie es auf 8×8 Pixel pro Kachel, um es zu lesen.</translation>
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
    <name>TransferPlugin</name>
    <message>
        <source>%1: %2</source>
        <comment>a file, then what its conversion lost or made up</comment>
        <translation>%1: %2</translation>
    </message>
</context>
</TS>
