<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AccessibleTileView</name>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Ligne %1</translation>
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
        <translation>Dessine les tuiles des jeux de tuiles Quorvex pour les calculatrices TI-83 et TI-83+.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>The tileset file (kvq?????.bin) to open.</source>
        <translation>Le fichier de jeu de tuiles (kvq?????.bin) à ouvrir.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[FICHIER]</translation>
    </message>
    <message>
        <source>Only one file can be opened at a time.</source>
        <translation>Un seul fichier peut être ouvert à la fois.</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>The tileset could not be saved to &quot;%1&quot;.

%2</source>
        <translation>Le jeu de tuiles n’a pas pu être enregistré dans «&#xa0;%1&#xa0;».

%2</translation>
    </message>
    <message>
        <source>The tileset &quot;%1&quot; could not be opened.

%2</source>
        <translation>Le jeu de tuiles «&#xa0;%1&#xa0;» n’a pas pu être ouvert.

%2</translation>
    </message>
    <message>
        <source>Save current Tileset?</source>
        <translation>Enregistrer le jeu de tuiles actuel&#xa0;?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>%1 was changed by another program after it was opened. Replace it with these tiles?</source>
        <translation>%1 a été modifié par un autre programme après son ouverture. Le remplacer par ces tuiles&#xa0;?</translation>
    </message>
    <message>
        <source>%1 cannot be read to check for changes. Replace it with these tiles?</source>
        <translation>%1 ne peut pas être lu pour vérifier s’il a changé. Le remplacer par ces tuiles&#xa0;?</translation>
    </message>
    <message>
        <source>The tileset was saved to &quot;%1&quot;, but its folder could not be flushed to disk, so the save may not survive a power cut.

%2</source>
        <translation>Le jeu de tuiles a été enregistré dans «&#xa0;%1&#xa0;», mais son dossier n’a pas pu être écrit sur le disque&#xa0;; l’enregistrement pourrait ne pas survivre à une coupure de courant.

%2</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Quorvex Tilesets (kvq?????.bin)</source>
        <translation>Jeux de tuiles Quorvex (kvq?????.bin)</translation>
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
        <translation>Ce n’est pas un fichier ordinaire.</translation>
    </message>
</context>
<context>
    <name>OptionFields</name>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
</context>
<context>
    <name>PaintStrokeStep</name>
    <message>
        <source>Paint</source>
        <translation>Peinture</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Récupérer</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>A&amp;bandonner</translation>
    </message>
</context>
<context>
    <name>QtExportOptionsDialog</name>
    <message>
        <source>Export %1</source>
        <translation>Exporter %1</translation>
    </message>
    <message>
        <source>Variable name:</source>
        <translation>Nom de la variable&#xa0;:</translation>
    </message>
</context>
<context>
    <name>QtImportDialog</name>
    <message numerus="yes">
        <source>%n tile(s)</source>
        <translation>
            <numerusform>%n tuile</numerusform>
            <numerusform>%n tuiles</numerusform>
        </translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>Importer %1</translation>
    </message>
    <message>
        <source>Preview of the tiles</source>
        <translation>Aperçu des tuiles</translation>
    </message>
</context>
<context>
    <name>RecordWriter</name>
    <message>
        <source>The folder could not be made.</source>
        <translation>Le dossier n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>The folder&apos;s permissions could not be set.</source>
        <translation>Les droits du dossier n’ont pas pu être définis.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Permission refusée.</translation>
    </message>
    <message>
        <source>The record&apos;s lock could not be taken.</source>
        <translation>Le verrou de l’enregistrement n’a pas pu être pris.</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message>
        <source>The unsaved tiles cannot be kept against a crash: no recovery record could be written in %1.

%2

Editing and saving go on as before. This is not said again until the editor starts anew.</source>
        <translation>Les tuiles non enregistrées ne peuvent pas être protégées contre un plantage&#xa0;: aucun enregistrement de récupération n’a pu être écrit dans %1.

%2

La modification et l’enregistrement continuent comme avant. Ce message ne sera plus affiché avant le prochain démarrage de l’éditeur.</translation>
    </message>
    <message>
        <source>The recovered tiles cannot be kept against a crash: no recovery record could be written in %1.

%2

They are still kept in %3, which is offered again at the next start until they are saved or the save question is answered. This is not said again until the editor starts anew.</source>
        <translation>Les tuiles récupérées ne peuvent pas être protégées contre un plantage&#xa0;: aucun enregistrement de récupération n’a pu être écrit dans %1.

%2

Elles restent conservées dans %3, qui sera proposé à nouveau au prochain démarrage jusqu’à ce qu’elles soient enregistrées ou que la question d’enregistrement ait reçu une réponse. Ce message ne sera plus affiché avant le prochain démarrage de l’éditeur.</translation>
    </message>
</context>
<context>
    <name>RecoveryQuestion</name>
    <message>
        <source>The recovery record %1 cannot be removed, so it is offered again at the next start.

%2</source>
        <translation>L’enregistrement de récupération %1 ne peut pas être supprimé&#xa0;; il sera proposé à nouveau au prochain démarrage.

%2</translation>
    </message>
    <message>
        <source>The recovery record %1 is damaged or cannot be read, so its tiles cannot be offered. It was moved aside to %2.</source>
        <translation>L’enregistrement de récupération %1 est endommagé ou illisible, ses tuiles ne peuvent donc pas être proposées. Il a été mis de côté dans %2.</translation>
    </message>
    <message>
        <source>Recover the unsaved tiles of an untitled tileset from %1?</source>
        <translation>Récupérer les tuiles non enregistrées d’un jeu de tuiles sans titre datant de %1&#xa0;?</translation>
    </message>
    <message>
        <source>Recover the unsaved tiles of %1 from %2?</source>
        <translation>Récupérer les tuiles non enregistrées de %1 datant de %2&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>%n more record(s) of unsaved tiles are kept for the next start(s).</source>
        <translation>
            <numerusform>%n autre enregistrement de tuiles non enregistrées est conservé pour le prochain démarrage.</numerusform>
            <numerusform>%n autres enregistrements de tuiles non enregistrées sont conservés pour les prochains démarrages.</numerusform>
        </translation>
    </message>
    <message>
        <source>These are unsaved tiles of %1, which was to be opened.</source>
        <translation>Ce sont des tuiles non enregistrées de %1, qui devait être ouvert.</translation>
    </message>
    <message>
        <source>Recovering replaces %1, which was to be opened.</source>
        <translation>La récupération remplace %1, qui devait être ouvert.</translation>
    </message>
</context>
<context>
    <name>RecoveryScan</name>
    <message>
        <source>The recovery folder %1 belongs to another user, so no record in it is read.</source>
        <translation>Le dossier de récupération %1 appartient à un autre utilisateur&#xa0;; aucun enregistrement n’y est lu.</translation>
    </message>
    <message>
        <source>Other users can change the recovery folder %1, so no record in it is read. Make it private to read them.</source>
        <translation>D’autres utilisateurs peuvent modifier le dossier de récupération %1&#xa0;; aucun enregistrement n’y est lu. Rendez-le privé pour les lire.</translation>
    </message>
    <message>
        <source>The recovery record %1 belongs to another user, so it is not read.</source>
        <translation>L’enregistrement de récupération %1 appartient à un autre utilisateur&#xa0;; il n’est pas lu.</translation>
    </message>
    <message>
        <source>Other users can change the recovery record %1, so it is not read. Make it private to read it.</source>
        <translation>D’autres utilisateurs peuvent modifier l’enregistrement de récupération %1&#xa0;; il n’est pas lu. Rendez-le privé pour le lire.</translation>
    </message>
    <message>
        <source>The recovery record %1 cannot be read now, so its tiles cannot be offered; it is left as it is.
%2</source>
        <translation>L’enregistrement de récupération %1 ne peut pas être lu pour l’instant, ses tuiles ne peuvent donc pas être proposées&#xa0;; il est laissé tel quel.
%2</translation>
    </message>
    <message>
        <source>The recovery record %1 was written by a newer version of the editor, so its tiles cannot be offered; it is left as it is.</source>
        <translation>L’enregistrement de récupération %1 a été écrit par une version plus récente de l’éditeur, ses tuiles ne peuvent donc pas être proposées&#xa0;; il est laissé tel quel.</translation>
    </message>
</context>
<context>
    <name>SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment</translation>
    </message>
</context>
<context>
    <name>TileListCommands</name>
    <message>
        <source>Are you sure?</source>
        <translation>Êtes-vous sûr&#xa0;?</translation>
    </message>
    <message>
        <source>Delete Current Tile</source>
        <translation>Supprimer la tuile actuelle</translation>
    </message>
</context>
<context>
    <name>TileListStepNames</name>
    <message>
        <source>Add a Tile</source>
        <translation>Ajouter une tuile</translation>
    </message>
    <message>
        <source>Insert a Tile</source>
        <translation>Insérer une tuile</translation>
    </message>
    <message>
        <source>Delete Current Tile</source>
        <translation>Supprimer la tuile actuelle</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Set as Start of Solid Tiles</source>
        <translation>Définir comme début des tuiles solides</translation>
    </message>
    <message>
        <source>Set as Start of Hurty Tiles</source>
        <translation>Définir comme début des tuiles blessantes</translation>
    </message>
</context>
<context>
    <name>TileTransforms</name>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Tile %1 cleared</source>
        <translation>Tuile %1 effacée</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Tile %1 inverted</source>
        <translation>Tuile %1 inversée</translation>
    </message>
    <message>
        <source>Shift Up</source>
        <translation>Décaler vers le haut</translation>
    </message>
    <message>
        <source>Tile %1 shifted up</source>
        <translation>Tuile %1 décalée vers le haut</translation>
    </message>
    <message>
        <source>Shift Down</source>
        <translation>Décaler vers le bas</translation>
    </message>
    <message>
        <source>Tile %1 shifted down</source>
        <translation>Tuile %1 décalée vers le bas</translation>
    </message>
    <message>
        <source>Shift Left</source>
        <translation>Décaler vers la gauche</translation>
    </message>
    <message>
        <source>Tile %1 shifted left</source>
        <translation>Tuile %1 décalée vers la gauche</translation>
    </message>
    <message>
        <source>Shift Right</source>
        <translation>Décaler vers la droite</translation>
    </message>
    <message>
        <source>Tile %1 shifted right</source>
        <translation>Tuile %1 décalée vers la droite</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Tile %1 flipped horizontally</source>
        <translation>Tuile %1 retournée horizontalement</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>Tile %1 flipped vertically</source>
        <translation>Tuile %1 retournée verticalement</translation>
    </message>
    <message>
        <source>Turn Left</source>
        <translation>Tourner à gauche</translation>
    </message>
    <message>
        <source>Tile %1 turned left</source>
        <translation>Tuile %1 tournée à gauche</translation>
    </message>
    <message>
        <source>Turn Right</source>
        <translation>Tourner à droite</translation>
    </message>
    <message>
        <source>Tile %1 turned right</source>
        <translation>Tuile %1 tournée à droite</translation>
    </message>
</context>
<context>
    <name>Tileset</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
</context>
<context>
    <name>TilesetFile</name>
    <message>
        <source>The file holds no tiles.</source>
        <translation>Le fichier ne contient aucune tuile.</translation>
    </message>
</context>
<context>
    <name>TilesetFileName</name>
    <message>
        <source>Invalid file name! Must be of the format: kvq?????.bin, where ????? is the 5 character Tileset name!</source>
        <translation>Nom de fichier non valide&#xa0;! Il doit être de la forme kvq?????.bin, où ????? est le nom du jeu de tuiles en 5&#xa0;caractères&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TransferCommands</name>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds no tileset. Read its %2 bytes as %n tile(s) of 8 bytes?</source>
        <translation>
            <numerusform>%1 ne contient aucun jeu de tuiles. Lire ses %2 octets comme %n tuile de 8 octets&#xa0;?</numerusform>
            <numerusform>%1 ne contient aucun jeu de tuiles. Lire ses %2 octets comme %n tuiles de 8 octets&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n label(s) or array(s) of data. Which should be read?</source>
        <translation>
            <numerusform>%1 contient %n étiquette ou tableau de données. Que faut-il lire&#xa0;?</numerusform>
            <numerusform>%1 contient %n étiquettes ou tableaux de données. Que faut-il lire&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>All of them, in order</source>
        <translation>Tous, dans l&apos;ordre</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n byte(s))</source>
        <translation>
            <numerusform>%1 (%n octet)</numerusform>
            <numerusform>%1 (%n octets)</numerusform>
        </translation>
    </message>
    <message>
        <source>All importable files</source>
        <translation>Tous les fichiers importables</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TransferPlugin</name>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TransferPluginLoader</name>
    <message>
        <source>The editor&apos;s part for other kinds of file could not be loaded: %1</source>
        <translation>Le module de l&apos;éditeur pour les autres types de fichiers n&apos;a pas pu être chargé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The editor&apos;s part for other kinds of file could not be loaded: %1 is missing.</source>
        <translation>Le module de l&apos;éditeur pour les autres types de fichiers n&apos;a pas pu être chargé&#xa0;: %1 est introuvable.</translation>
    </message>
    <message>
        <source>The editor&apos;s part for other kinds of file could not be loaded: %1 belongs to another version of the editor.</source>
        <translation>Le module de l&apos;éditeur pour les autres types de fichiers n&apos;a pas pu être chargé&#xa0;: %1 appartient à une autre version de l&apos;éditeur.</translation>
    </message>
</context>
<context>
    <name>quorvex::FrmAbout</name>
    <message>
        <source>About Tileset Editor</source>
        <translation>À propos de l&apos;éditeur de jeux de tuiles</translation>
    </message>
    <message>
        <source>Application Title</source>
        <translation>Titre de l&apos;application</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Tileset Editor for the game Quorvex for the TI-83 and TI-83+ calculators.</source>
        <translation>Éditeur de jeux de tuiles pour le jeu Quorvex, sur les calculatrices TI-83 et TI-83+.</translation>
    </message>
    <message>
        <source>Disclaimer: The author of this program takes no responsibility for the effects of using this software. It has been tested and at the time of release no known bugs were apparent.</source>
        <translation>Avertissement&#xa0;: l&apos;auteur de ce programme décline toute responsabilité quant aux effets de l&apos;utilisation de ce logiciel. Celui-ci a été testé et, au moment de sa publication, aucun bogue n&apos;était connu.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Informations &amp;système...</translation>
    </message>
</context>
<context>
    <name>quorvex::FrmMain</name>
    <message>
        <source>Undo %1</source>
        <translation>Annuler %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir %1</translation>
    </message>
    <message>
        <source>Tile %1 cut</source>
        <translation>Tuile %1 coupée</translation>
    </message>
    <message>
        <source>Tile %1 pasted</source>
        <translation>Tuile %1 collée</translation>
    </message>
    <message>
        <source>Tile %1 added</source>
        <translation>Tuile %1 ajoutée</translation>
    </message>
    <message>
        <source>Tile %1 inserted</source>
        <translation>Tuile %1 insérée</translation>
    </message>
    <message>
        <source>Tile %1 deleted</source>
        <translation>Tuile %1 supprimée</translation>
    </message>
    <message>
        <source>Edit view, tile %1</source>
        <translation>Vue d’édition, tuile %1</translation>
    </message>
    <message>
        <source>Tile %1 copied</source>
        <translation>Tuile %1 copiée</translation>
    </message>
    <message>
        <source>Tile %1 replaced by the pasted tile</source>
        <translation>Tuile %1 remplacée par la tuile collée</translation>
    </message>
    <message>
        <source>Tile %1 will be deleted</source>
        <translation>La tuile %1 sera supprimée</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>Tile sheet</source>
        <translation>Planche</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Tile menu</source>
        <translation>Menu de la tuile</translation>
    </message>
    <message>
        <source>Row %1, column %2, black</source>
        <translation>Ligne %1, colonne %2, noir</translation>
    </message>
    <message>
        <source>Row %1, column %2, white</source>
        <translation>Ligne %1, colonne %2, blanc</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
    <message>
        <source>Tile %1 of %2</source>
        <translation>Tuile %1 sur %2</translation>
    </message>
    <message>
        <source>Tile %1 of %2, first solid tile</source>
        <translation>Tuile %1 sur %2, première tuile solide</translation>
    </message>
    <message>
        <source>Tile %1 of %2, first hurty tile</source>
        <translation>Tuile %1 sur %2, première tuile blessante</translation>
    </message>
    <message>
        <source>Tile %1 of %2, first solid tile, first hurty tile</source>
        <translation>Tuile %1 sur %2, première tuile solide, première tuile blessante</translation>
    </message>
    <message>
        <source>Tile %1 of %2, blank</source>
        <translation>Tuile %1 sur %2, vide</translation>
    </message>
    <message>
        <source>Tile %1 of %2, first solid tile, blank</source>
        <translation>Tuile %1 sur %2, première tuile solide, vide</translation>
    </message>
    <message>
        <source>Tile %1 of %2, first hurty tile, blank</source>
        <translation>Tuile %1 sur %2, première tuile blessante, vide</translation>
    </message>
    <message>
        <source>Tile %1 of %2, first solid tile, first hurty tile, blank</source>
        <translation>Tuile %1 sur %2, première tuile solide, première tuile blessante, vide</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>Tile %1 is the first solid tile</source>
        <translation>La tuile %1 est la première tuile solide</translation>
    </message>
    <message>
        <source>Tile %1 is the first hurty tile</source>
        <translation>La tuile %1 est la première tuile blessante</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir %1</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Start of &amp;Solid Tiles</source>
        <translation>Début des tuiles &amp;solides</translation>
    </message>
    <message>
        <source>Start of &amp;Hurty Tiles</source>
        <translation>Début des tuiles &amp;blessantes</translation>
    </message>
    <message>
        <source>&amp;Tileset</source>
        <translation>&amp;Jeu de tuiles</translation>
    </message>
    <message>
        <source>&amp;Add a Tile</source>
        <translation>&amp;Ajouter une tuile</translation>
    </message>
    <message>
        <source>&amp;Insert a Tile</source>
        <translation>&amp;Insérer une tuile</translation>
    </message>
    <message>
        <source>&amp;Delete Current Tile</source>
        <translation>&amp;Supprimer la tuile actuelle</translation>
    </message>
    <message>
        <source>Set as Start of Solid Tiles</source>
        <translation>Définir comme début des tuiles solides</translation>
    </message>
    <message>
        <source>Set as Start of Hurty Tiles</source>
        <translation>Définir comme début des tuiles blessantes</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation>À &amp;propos </translation>
    </message>
    <message>
        <source>Tileset PopUp</source>
        <translation>Menu contextuel du jeu de tuiles</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Add a Tile</source>
        <translation>Ajouter une tuile</translation>
    </message>
    <message>
        <source>Insert a Tile</source>
        <translation>Insérer une tuile</translation>
    </message>
    <message>
        <source>Delete Current Tile</source>
        <translation>Supprimer la tuile actuelle</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Flip
Vertical</source>
        <translation>Miroir
vertical</translation>
    </message>
    <message>
        <source>Flip
Horizontal</source>
        <translation>Miroir
horizontal</translation>
    </message>
    <message>
        <source>Start of Solid Tiles shown</source>
        <translation>Début des tuiles solides affiché</translation>
    </message>
    <message>
        <source>Start of Solid Tiles hidden</source>
        <translation>Début des tuiles solides masqué</translation>
    </message>
    <message>
        <source>Start of Hurty Tiles shown</source>
        <translation>Début des tuiles blessantes affiché</translation>
    </message>
    <message>
        <source>Start of Hurty Tiles hidden</source>
        <translation>Début des tuiles blessantes masqué</translation>
    </message>
</context>
<context>
    <name>quorvex::FrmSplash</name>
    <message>
        <source>for Windows</source>
        <translation>pour Windows</translation>
    </message>
    <message>
        <source>Tiles for Quorvex on the TI-83 and TI-83+
Free to use, at your own risk</source>
        <translation>Des tuiles pour Quorvex sur TI-83 et TI-83+
Utilisation libre, à vos risques et périls</translation>
    </message>
</context>
</TS>
