<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AccessibleTileView</name>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Zeile %1</translation>
    </message>
</context>
<context>
    <name>AppInfo</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Draws the tiles of Quorvex tilesets for the TI-83 and TI-83+ calculators.</source>
        <translation>Zeichnet die Kacheln von Quorvex-Kachelsätzen für die Taschenrechner TI-83 und TI-83+.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Zeigt diese Hilfe an.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>datei</translation>
    </message>
    <message>
        <source>The tileset file (kvq?????.bin) to open.</source>
        <translation>Die zu öffnende Kachelsatzdatei (kvq?????.bin).</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[DATEI]</translation>
    </message>
    <message>
        <source>Only one file can be opened at a time.</source>
        <translation>Es kann nur eine Datei auf einmal geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>The tileset could not be saved to &quot;%1&quot;.

%2</source>
        <translation>Der Kachelsatz konnte nicht in „%1“ gespeichert werden.

%2</translation>
    </message>
    <message>
        <source>The tileset &quot;%1&quot; could not be opened.

%2</source>
        <translation>Der Kachelsatz „%1“ konnte nicht geöffnet werden.

%2</translation>
    </message>
    <message>
        <source>Save current Tileset?</source>
        <translation>Aktuellen Kachelsatz speichern?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>%1 was changed by another program after it was opened. Replace it with these tiles?</source>
        <translation>%1 wurde nach dem Öffnen von einem anderen Programm geändert. Durch diese Kacheln ersetzen?</translation>
    </message>
    <message>
        <source>%1 cannot be read to check for changes. Replace it with these tiles?</source>
        <translation>%1 kann nicht gelesen werden, um auf Änderungen zu prüfen. Durch diese Kacheln ersetzen?</translation>
    </message>
    <message>
        <source>The tileset was saved to &quot;%1&quot;, but its folder could not be flushed to disk, so the save may not survive a power cut.

%2</source>
        <translation>Der Kachelsatz wurde in „%1“ gespeichert, aber sein Ordner konnte nicht auf die Festplatte geschrieben werden; die Speicherung übersteht einen Stromausfall deshalb womöglich nicht.

%2</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Quorvex Tilesets (kvq?????.bin)</source>
        <translation>Quorvex-Kachelsätze (kvq?????.bin)</translation>
    </message>
    <message>
        <source>[%1] - %2</source>
        <translation>[%1] - %2</translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine reguläre Datei.</translation>
    </message>
</context>
<context>
    <name>OptionFields</name>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
</context>
<context>
    <name>PaintStrokeStep</name>
    <message>
        <source>Paint</source>
        <translation>Malen</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
</context>
<context>
    <name>QtExportOptionsDialog</name>
    <message>
        <source>Export %1</source>
        <translation>%1 exportieren</translation>
    </message>
    <message>
        <source>Variable name:</source>
        <translation>Variablenname:</translation>
    </message>
</context>
<context>
    <name>QtImportDialog</name>
    <message numerus="yes">
        <source>%n tile(s)</source>
        <translation>
            <numerusform>%n Kachel</numerusform>
            <numerusform>%n Kacheln</numerusform>
        </translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>%1 importieren</translation>
    </message>
    <message>
        <source>Preview of the tiles</source>
        <translation>Vorschau der Kacheln</translation>
    </message>
</context>
<context>
    <name>RecordWriter</name>
    <message>
        <source>The folder could not be made.</source>
        <translation>Der Ordner konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The folder&apos;s permissions could not be set.</source>
        <translation>Die Berechtigungen des Ordners konnten nicht gesetzt werden.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Zugriff verweigert.</translation>
    </message>
    <message>
        <source>The record&apos;s lock could not be taken.</source>
        <translation>Die Sperre der Aufzeichnung konnte nicht gesetzt werden.</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message>
        <source>The unsaved tiles cannot be kept against a crash: no recovery record could be written in %1.

%2

Editing and saving go on as before. This is not said again until the editor starts anew.</source>
        <translation>Die nicht gespeicherten Kacheln können nicht gegen einen Absturz gesichert werden: In %1 konnte keine Wiederherstellungsaufzeichnung geschrieben werden.

%2

Bearbeiten und Speichern funktionieren weiter wie bisher. Dieser Hinweis erscheint erst nach einem Neustart des Editors wieder.</translation>
    </message>
    <message>
        <source>The recovered tiles cannot be kept against a crash: no recovery record could be written in %1.

%2

They are still kept in %3, which is offered again at the next start until they are saved or the save question is answered. This is not said again until the editor starts anew.</source>
        <translation>Die wiederhergestellten Kacheln können nicht gegen einen Absturz gesichert werden: In %1 konnte keine Wiederherstellungsaufzeichnung geschrieben werden.

%2

Sie bleiben in %3 erhalten, das beim nächsten Start erneut angeboten wird, bis sie gespeichert sind oder die Frage zum Speichern beantwortet wurde. Dieser Hinweis erscheint erst nach einem Neustart des Editors wieder.</translation>
    </message>
</context>
<context>
    <name>RecoveryQuestion</name>
    <message>
        <source>The recovery record %1 cannot be removed, so it is offered again at the next start.

%2</source>
        <translation>Die Wiederherstellungsaufzeichnung %1 kann nicht entfernt werden, daher wird sie beim nächsten Start erneut angeboten.

%2</translation>
    </message>
    <message>
        <source>The recovery record %1 is damaged or cannot be read, so its tiles cannot be offered. It was moved aside to %2.</source>
        <translation>Die Wiederherstellungsaufzeichnung %1 ist beschädigt oder nicht lesbar, daher können ihre Kacheln nicht angeboten werden. Sie wurde nach %2 verschoben.</translation>
    </message>
    <message>
        <source>Recover the unsaved tiles of an untitled tileset from %1?</source>
        <translation>Die nicht gespeicherten Kacheln eines unbenannten Kachelsatzes vom %1 wiederherstellen?</translation>
    </message>
    <message>
        <source>Recover the unsaved tiles of %1 from %2?</source>
        <translation>Die nicht gespeicherten Kacheln von %1 vom %2 wiederherstellen?</translation>
    </message>
    <message numerus="yes">
        <source>%n more record(s) of unsaved tiles are kept for the next start(s).</source>
        <translation>
            <numerusform>%n weitere Aufzeichnung nicht gespeicherter Kacheln wird für den nächsten Start aufbewahrt.</numerusform>
            <numerusform>%n weitere Aufzeichnungen nicht gespeicherter Kacheln werden für die nächsten Starts aufbewahrt.</numerusform>
        </translation>
    </message>
    <message>
        <source>These are unsaved tiles of %1, which was to be opened.</source>
        <translation>Dies sind nicht gespeicherte Kacheln von %1, das geöffnet werden sollte.</translation>
    </message>
    <message>
        <source>Recovering replaces %1, which was to be opened.</source>
        <translation>Die Wiederherstellung ersetzt %1, das geöffnet werden sollte.</translation>
    </message>
</context>
<context>
    <name>RecoveryScan</name>
    <message>
        <source>The recovery folder %1 belongs to another user, so no record in it is read.</source>
        <translation>Der Wiederherstellungsordner %1 gehört einem anderen Benutzer, daher wird keine Aufzeichnung darin gelesen.</translation>
    </message>
    <message>
        <source>Other users can change the recovery folder %1, so no record in it is read. Make it private to read them.</source>
        <translation>Andere Benutzer können den Wiederherstellungsordner %1 ändern, daher wird keine Aufzeichnung darin gelesen. Machen Sie ihn privat, um sie zu lesen.</translation>
    </message>
    <message>
        <source>The recovery record %1 belongs to another user, so it is not read.</source>
        <translation>Die Wiederherstellungsaufzeichnung %1 gehört einem anderen Benutzer, daher wird sie nicht gelesen.</translation>
    </message>
    <message>
        <source>Other users can change the recovery record %1, so it is not read. Make it private to read it.</source>
        <translation>Andere Benutzer können die Wiederherstellungsaufzeichnung %1 ändern, daher wird sie nicht gelesen. Machen Sie sie privat, um sie zu lesen.</translation>
    </message>
    <message>
        <source>The recovery record %1 cannot be read now, so its tiles cannot be offered; it is left as it is.
%2</source>
        <translation>Die Wiederherstellungsaufzeichnung %1 kann derzeit nicht gelesen werden, daher können ihre Kacheln nicht angeboten werden; sie bleibt unverändert.
%2</translation>
    </message>
    <message>
        <source>The recovery record %1 was written by a newer version of the editor, so its tiles cannot be offered; it is left as it is.</source>
        <translation>Die Wiederherstellungsaufzeichnung %1 wurde von einer neueren Version des Editors geschrieben, daher können ihre Kacheln nicht angeboten werden; sie bleibt unverändert.</translation>
    </message>
</context>
<context>
    <name>SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Die Systeminformationen sind derzeit nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>TileListCommands</name>
    <message>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Delete Current Tile</source>
        <translation>Aktuelle Kachel löschen</translation>
    </message>
</context>
<context>
    <name>TileListStepNames</name>
    <message>
        <source>Add a Tile</source>
        <translation>Kachel hinzufügen</translation>
    </message>
    <message>
        <source>Insert a Tile</source>
        <translation>Kachel einfügen</translation>
    </message>
    <message>
        <source>Delete Current Tile</source>
        <translation>Aktuelle Kachel löschen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Set as Start of Solid Tiles</source>
        <translation>Als Beginn der festen Kacheln festlegen</translation>
    </message>
    <message>
        <source>Set as Start of Hurty Tiles</source>
        <translation>Als Beginn der verletzenden Kacheln festlegen</translation>
    </message>
</context>
<context>
    <name>TileTransforms</name>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Tile %1 cleared</source>
        <translation>Kachel %1 geleert</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertieren</translation>
    </message>
    <message>
        <source>Tile %1 inverted</source>
        <translation>Kachel %1 invertiert</translation>
    </message>
    <message>
        <source>Shift Up</source>
        <translation>Nach oben verschieben</translation>
    </message>
    <message>
        <source>Tile %1 shifted up</source>
        <translation>Kachel %1 nach oben verschoben</translation>
    </message>
    <message>
        <source>Shift Down</source>
        <translation>Nach unten verschieben</translation>
    </message>
    <message>
        <source>Tile %1 shifted down</source>
        <translation>Kachel %1 nach unten verschoben</translation>
    </message>
    <message>
        <source>Shift Left</source>
        <translation>Nach links verschieben</translation>
    </message>
    <message>
        <source>Tile %1 shifted left</source>
        <translation>Kachel %1 nach links verschoben</translation>
    </message>
    <message>
        <source>Shift Right</source>
        <translation>Nach rechts verschieben</translation>
    </message>
    <message>
        <source>Tile %1 shifted right</source>
        <translation>Kachel %1 nach rechts verschoben</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Tile %1 flipped horizontally</source>
        <translation>Kachel %1 horizontal gespiegelt</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Tile %1 flipped vertically</source>
        <translation>Kachel %1 vertikal gespiegelt</translation>
    </message>
    <message>
        <source>Turn Left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Tile %1 turned left</source>
        <translation>Kachel %1 nach links gedreht</translation>
    </message>
    <message>
        <source>Turn Right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Tile %1 turned right</source>
        <translation>Kachel %1 nach rechts gedreht</translation>
    </message>
</context>
<context>
    <name>Tileset</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
</context>
<context>
    <name>TilesetFile</name>
    <message>
        <source>The file holds no tiles.</source>
        <translation>Die Datei enthält keine Kacheln.</translation>
    </message>
</context>
<context>
    <name>TilesetFileName</name>
    <message>
        <source>Invalid file name! Must be of the format: kvq?????.bin, where ????? is the 5 character Tileset name!</source>
        <translation>Ungültiger Dateiname! Er muss die Form kvq?????.bin haben, wobei ????? der 5 Zeichen lange Name des Kachelsatzes ist!</translation>
    </message>
</context>
<context>
    <name>TransferCommands</name>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds no tileset. Read its %2 bytes as %n tile(s) of 8 bytes?</source>
        <translation>
            <numerusform>%1 enthält keinen Kachelsatz. Sollen seine %2 Bytes als %n Kachel zu 8 Bytes gelesen werden?</numerusform>
            <numerusform>%1 enthält keinen Kachelsatz. Sollen seine %2 Bytes als %n Kacheln zu 8 Bytes gelesen werden?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n label(s) or array(s) of data. Which should be read?</source>
        <translation>
            <numerusform>%1 enthält %n Label oder Array mit Daten. Was soll gelesen werden?</numerusform>
            <numerusform>%1 enthält %n Labels oder Arrays mit Daten. Was soll gelesen werden?</numerusform>
        </translation>
    </message>
    <message>
        <source>All of them, in order</source>
        <translation>Alle, der Reihe nach</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n byte(s))</source>
        <translation>
            <numerusform>%1 (%n Byte)</numerusform>
            <numerusform>%1 (%n Bytes)</numerusform>
        </translation>
    </message>
    <message>
        <source>All importable files</source>
        <translation>Alle importierbaren Dateien</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TransferPlugin</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TransferPluginLoader</name>
    <message>
        <source>The editor&apos;s part for other kinds of file could not be loaded: %1</source>
        <translation>Der Teil des Editors für andere Dateiarten konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>The editor&apos;s part for other kinds of file could not be loaded: %1 is missing.</source>
        <translation>Der Teil des Editors für andere Dateiarten konnte nicht geladen werden: %1 fehlt.</translation>
    </message>
    <message>
        <source>The editor&apos;s part for other kinds of file could not be loaded: %1 belongs to another version of the editor.</source>
        <translation>Der Teil des Editors für andere Dateiarten konnte nicht geladen werden: %1 gehört zu einer anderen Version des Editors.</translation>
    </message>
</context>
<context>
    <name>quorvex::FrmAbout</name>
    <message>
        <source>About Tileset Editor</source>
        <translation>Über den Kachelsatz-Editor</translation>
    </message>
    <message>
        <source>Application Title</source>
        <translation>Anwendungstitel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Tileset Editor for the game Quorvex for the TI-83 and TI-83+ calculators.</source>
        <translation>Kachelsatz-Editor für das Spiel Quorvex auf den Taschenrechnern TI-83 und TI-83+.</translation>
    </message>
    <message>
        <source>Disclaimer: The author of this program takes no responsibility for the effects of using this software. It has been tested and at the time of release no known bugs were apparent.</source>
        <translation>Haftungsausschluss: Der Autor dieses Programms übernimmt keine Verantwortung für die Folgen der Nutzung dieser Software. Sie wurde getestet, und zum Zeitpunkt der Veröffentlichung waren keine Fehler bekannt.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminformationen...</translation>
    </message>
</context>
<context>
    <name>quorvex::FrmMain</name>
    <message>
        <source>Undo %1</source>
        <translation>%1 rückgängig</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>%1 wiederholen</translation>
    </message>
    <message>
        <source>Tile %1 cut</source>
        <translation>Kachel %1 ausgeschnitten</translation>
    </message>
    <message>
        <source>Tile %1 pasted</source>
        <translation>Kachel %1 eingefügt</translation>
    </message>
    <message>
        <source>Tile %1 added</source>
        <translation>Kachel %1 hinzugefügt</translation>
    </message>
    <message>
        <source>Tile %1 inserted</source>
        <translation>Kachel %1 eingefügt</translation>
    </message>
    <message>
        <source>Tile %1 deleted</source>
        <translation>Kachel %1 gelöscht</translation>
    </message>
    <message>
        <source>Edit view, tile %1</source>
        <translation>Bearbeitungsansicht, Kachel %1</translation>
    </message>
    <message>
        <source>Tile %1 copied</source>
        <translation>Kachel %1 kopiert</translation>
    </message>
    <message>
        <source>Tile %1 replaced by the pasted tile</source>
        <translation>Kachel %1 durch die eingefügte Kachel ersetzt</translation>
    </message>
    <message>
        <source>Tile %1 will be deleted</source>
        <translation>Kachel %1 wird gelöscht</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Tile sheet</source>
        <translation>Kachelbogen</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Tile menu</source>
        <translation>Kachelmenü</translation>
    </message>
    <message>
        <source>Row %1, column %2, black</source>
        <translation>Zeile %1, Spalte %2, schwarz</translation>
    </message>
    <message>
        <source>Row %1, column %2, white</source>
        <translation>Zeile %1, Spalte %2, weiß</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Tile %1 of %2</source>
        <translation>Kachel %1 von %2</translation>
    </message>
    <message>
        <source>Tile %1 of %2, first solid tile</source>
        <translation>Kachel %1 von %2, erste feste Kachel</translation>
    </message>
    <message>
        <source>Tile %1 of %2, first hurty tile</source>
        <translation>Kachel %1 von %2, erste verletzende Kachel</translation>
    </message>
    <message>
        <source>Tile %1 of %2, first solid tile, first hurty tile</source>
        <translation>Kachel %1 von %2, erste feste Kachel, erste verletzende Kachel</translation>
    </message>
    <message>
        <source>Tile %1 of %2, blank</source>
        <translation>Kachel %1 von %2, leer</translation>
    </message>
    <message>
        <source>Tile %1 of %2, first solid tile, blank</source>
        <translation>Kachel %1 von %2, erste feste Kachel, leer</translation>
    </message>
    <message>
        <source>Tile %1 of %2, first hurty tile, blank</source>
        <translation>Kachel %1 von %2, erste verletzende Kachel, leer</translation>
    </message>
    <message>
        <source>Tile %1 of %2, first solid tile, first hurty tile, blank</source>
        <translation>Kachel %1 von %2, erste feste Kachel, erste verletzende Kachel, leer</translation>
    </message>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>Tile %1 is the first solid tile</source>
        <translation>Kachel %1 ist die erste feste Kachel</translation>
    </message>
    <message>
        <source>Tile %1 is the first hurty tile</source>
        <translation>Kachel %1 ist die erste verletzende Kachel</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotieren</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Start of &amp;Solid Tiles</source>
        <translation>Beginn der &amp;festen Kacheln</translation>
    </message>
    <message>
        <source>Start of &amp;Hurty Tiles</source>
        <translation>Beginn der &amp;verletzenden Kacheln</translation>
    </message>
    <message>
        <source>&amp;Tileset</source>
        <translation>&amp;Kachelsatz</translation>
    </message>
    <message>
        <source>&amp;Add a Tile</source>
        <translation>Kachel &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Insert a Tile</source>
        <translation>Kachel &amp;einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete Current Tile</source>
        <translation>Aktuelle Kachel &amp;löschen</translation>
    </message>
    <message>
        <source>Set as Start of Solid Tiles</source>
        <translation>Als Beginn der festen Kacheln festlegen</translation>
    </message>
    <message>
        <source>Set as Start of Hurty Tiles</source>
        <translation>Als Beginn der verletzenden Kacheln festlegen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation>&amp;Über </translation>
    </message>
    <message>
        <source>Tileset PopUp</source>
        <translation>Kontextmenü des Kachelsatzes</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Add a Tile</source>
        <translation>Kachel hinzufügen</translation>
    </message>
    <message>
        <source>Insert a Tile</source>
        <translation>Kachel einfügen</translation>
    </message>
    <message>
        <source>Delete Current Tile</source>
        <translation>Aktuelle Kachel löschen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertieren</translation>
    </message>
    <message>
        <source>Flip
Vertical</source>
        <translation>Vertikal
spiegeln</translation>
    </message>
    <message>
        <source>Flip
Horizontal</source>
        <translation>Horizontal
spiegeln</translation>
    </message>
    <message>
        <source>Start of Solid Tiles shown</source>
        <translation>Beginn der festen Kacheln angezeigt</translation>
    </message>
    <message>
        <source>Start of Solid Tiles hidden</source>
        <translation>Beginn der festen Kacheln ausgeblendet</translation>
    </message>
    <message>
        <source>Start of Hurty Tiles shown</source>
        <translation>Beginn der verletzenden Kacheln angezeigt</translation>
    </message>
    <message>
        <source>Start of Hurty Tiles hidden</source>
        <translation>Beginn der verletzenden Kacheln ausgeblendet</translation>
    </message>
</context>
<context>
    <name>quorvex::FrmSplash</name>
    <message>
        <source>for Windows</source>
        <translation>für Windows</translation>
    </message>
    <message>
        <source>Tiles for Quorvex on the TI-83 and TI-83+
Free to use, at your own risk</source>
        <translation>Kacheln für Quorvex auf TI-83 und TI-83+
Freie Nutzung auf eigene Gefahr</translation>
    </message>
</context>
</TS>
