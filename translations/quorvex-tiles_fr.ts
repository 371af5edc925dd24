<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CalculatorFormat</name>
    <message>
        <source>The program name is empty: name the file after the program.</source>
        <translation>Le nom du programme est vide&#xa0;: nommez le fichier d&apos;après le programme.</translation>
    </message>
    <message>
        <source>The program name &quot;%1&quot; holds &apos;θ&apos;, which is not supported here: a program name holds letters and digits only.</source>
        <translation>Le nom de programme «&#xa0;%1&#xa0;» contient «&#xa0;θ&#xa0;», qui n&apos;est pas pris en charge ici&#xa0;: un nom de programme ne contient que des lettres et des chiffres.</translation>
    </message>
    <message>
        <source>The program name &quot;%1&quot; begins with &apos;%2&apos;: a program name begins with a letter.</source>
        <translation>Le nom de programme «&#xa0;%1&#xa0;» commence par «&#xa0;%2&#xa0;»&#xa0;: un nom de programme commence par une lettre.</translation>
    </message>
    <message>
        <source>The program name &quot;%1&quot; holds &apos;%2&apos;: a program name holds letters and digits only.</source>
        <translation>Le nom de programme «&#xa0;%1&#xa0;» contient «&#xa0;%2&#xa0;»&#xa0;: un nom de programme ne contient que des lettres et des chiffres.</translation>
    </message>
    <message>
        <source>The program name &quot;%1&quot; has %2 characters, more than %3.</source>
        <translation>Le nom de programme «&#xa0;%1&#xa0;» compte %2 caractères, plus de %3.</translation>
    </message>
    <message>
        <source>The AppVar name is empty: name the file after the AppVar.</source>
        <translation>Le nom de l&apos;AppVar est vide&#xa0;: nommez le fichier d&apos;après l&apos;AppVar.</translation>
    </message>
    <message>
        <source>The AppVar name &quot;%1&quot; holds &apos;θ&apos;, which is not supported here: an AppVar name holds letters and digits only.</source>
        <translation>Le nom d&apos;AppVar «&#xa0;%1&#xa0;» contient «&#xa0;θ&#xa0;», qui n&apos;est pas pris en charge ici&#xa0;: un nom d&apos;AppVar ne contient que des lettres et des chiffres.</translation>
    </message>
    <message>
        <source>The AppVar name &quot;%1&quot; begins with &apos;%2&apos;: an AppVar name begins with a letter.</source>
        <translation>Le nom d&apos;AppVar «&#xa0;%1&#xa0;» commence par «&#xa0;%2&#xa0;»&#xa0;: un nom d&apos;AppVar commence par une lettre.</translation>
    </message>
    <message>
        <source>The AppVar name &quot;%1&quot; holds &apos;%2&apos;: an AppVar name holds letters and digits only.</source>
        <translation>Le nom d&apos;AppVar «&#xa0;%1&#xa0;» contient «&#xa0;%2&#xa0;»&#xa0;: un nom d&apos;AppVar ne contient que des lettres et des chiffres.</translation>
    </message>
    <message>
        <source>The AppVar name &quot;%1&quot; has %2 characters, more than %3.</source>
        <translation>Le nom d&apos;AppVar «&#xa0;%1&#xa0;» compte %2 caractères, plus de %3.</translation>
    </message>
    <message>
        <source>An AppVar cannot be protected.</source>
        <translation>Une AppVar ne peut pas être protégée.</translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s) do not fit in one AppVar.</source>
        <translation>
            <numerusform>%n octet ne tient pas dans une AppVar.</numerusform>
            <numerusform>%n octets ne tiennent pas dans une AppVar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s) do not fit in one program.</source>
        <translation>
            <numerusform>%n octet ne tient pas dans un programme.</numerusform>
            <numerusform>%n octets ne tiennent pas dans un programme.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file&apos;s AppVar has no length word.</source>
        <translation>L&apos;AppVar du fichier n&apos;a pas de mot de longueur.</translation>
    </message>
    <message>
        <source>The file&apos;s program has no length word.</source>
        <translation>Le programme du fichier n&apos;a pas de mot de longueur.</translation>
    </message>
    <message>
        <source>The file&apos;s AppVar says it holds %1 bytes but holds %2.</source>
        <translation>L&apos;AppVar du fichier annonce %1 octets mais en contient %2.</translation>
    </message>
    <message>
        <source>The file&apos;s program says it holds %1 bytes but holds %2.</source>
        <translation>Le programme du fichier annonce %1 octets mais en contient %2.</translation>
    </message>
</context>
<context>
    <name>CalculatorVariables</name>
    <message>
        <source>The file&apos;s data section says it holds %1 bytes, but its variable takes %2.</source>
        <translation>La section de données du fichier annonce %1 octets, mais sa variable en occupe %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s) after the file&apos;s checksum are ignored.</source>
        <translation>
            <numerusform>%n octet après la somme de contrôle du fichier est ignoré.</numerusform>
            <numerusform>%n octets après la somme de contrôle du fichier sont ignorés.</numerusform>
        </translation>
    </message>
    <message>
        <source>The library that writes calculator files failed (its error %1).</source>
        <translation>La bibliothèque qui écrit les fichiers de calculatrice a échoué (erreur %1).</translation>
    </message>
    <message>
        <source>The variable file came out damaged (%1).</source>
        <translation>Le fichier de variable produit est endommagé (%1).</translation>
    </message>
    <message>
        <source>The variable file came out different from its contents.</source>
        <translation>Le fichier de variable produit ne correspond pas à son contenu.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>The %1 variable file is cut short or damaged.</source>
        <translation>Le fichier de variable %1 est tronqué ou endommagé.</translation>
    </message>
    <message>
        <source>The file is not a %1 variable file.</source>
        <translation>Le fichier n&apos;est pas un fichier de variable %1.</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n variable(s); a tileset is one program variable.</source>
        <translation>
            <numerusform>Le fichier contient %n variable&#xa0;; un jeu de tuiles est une seule variable de programme.</numerusform>
            <numerusform>Le fichier contient %n variables&#xa0;; un jeu de tuiles est une seule variable de programme.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n variable(s); a tileset is one AppVar.</source>
        <translation>
            <numerusform>Le fichier contient %n variable&#xa0;; un jeu de tuiles est une seule AppVar.</numerusform>
            <numerusform>Le fichier contient %n variables&#xa0;; un jeu de tuiles est une seule AppVar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n variable(s); a tileset is one picture variable.</source>
        <translation>
            <numerusform>Le fichier contient %n variable&#xa0;; un jeu de tuiles est une seule variable image.</numerusform>
            <numerusform>Le fichier contient %n variables&#xa0;; un jeu de tuiles est une seule variable image.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n variable(s); a tileset is one variable.</source>
        <translation>
            <numerusform>Le fichier contient %n variable&#xa0;; un jeu de tuiles est une seule variable.</numerusform>
            <numerusform>Le fichier contient %n variables&#xa0;; un jeu de tuiles est une seule variable.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file&apos;s checksum is %1 where its contents add up to %2.</source>
        <translation>La somme de contrôle du fichier vaut %1 alors que son contenu donne %2.</translation>
    </message>
    <message>
        <source>A variable name is one to %1 bytes.</source>
        <translation>Un nom de variable compte de un à %1 octets.</translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s) do not fit in one variable.</source>
        <translation>
            <numerusform>%n octet ne tient pas dans une variable.</numerusform>
            <numerusform>%n octets ne tiennent pas dans une variable.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>The file holds a variable of type %1 (unknown), not an AppVar.</source>
        <translation>Le fichier contient une variable de type %1 (inconnu), pas une AppVar.</translation>
    </message>
    <message>
        <source>The file holds a variable of type %1 (unknown), not a picture.</source>
        <translation>Le fichier contient une variable de type %1 (inconnu), pas une image.</translation>
    </message>
    <message>
        <source>The file holds a variable of type %1 (unknown), not a program.</source>
        <translation>Le fichier contient une variable de type %1 (inconnu), pas un programme.</translation>
    </message>
    <message>
        <source>The file holds a variable of type %1 (%2), not an AppVar.</source>
        <translation>Le fichier contient une variable de type %1 (%2), pas une AppVar.</translation>
    </message>
    <message>
        <source>The file holds a variable of type %1 (%2), not a picture.</source>
        <translation>Le fichier contient une variable de type %1 (%2), pas une image.</translation>
    </message>
    <message>
        <source>The file holds a variable of type %1 (%2), not a program.</source>
        <translation>Le fichier contient une variable de type %1 (%2), pas un programme.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;quorvex-tiles --help&apos; for more.
</source>
        <translation>Essayez «&#xa0;quorvex-tiles --help&#xa0;» pour en savoir plus.
</translation>
    </message>
    <message>
        <source>%1 applies only to %2.</source>
        <comment>%2 is a command: info or convert</comment>
        <translation>%1 ne s&apos;applique qu&apos;à %2.</translation>
    </message>
    <message>
        <source>%1 applies only to reading %2.</source>
        <translation>%1 ne s&apos;applique qu&apos;à la lecture de %2.</translation>
    </message>
    <message>
        <source>%1 applies only to writing %2.</source>
        <translation>%1 ne s&apos;applique qu&apos;à l&apos;écriture de %2.</translation>
    </message>
    <message>
        <source>%1 applies only to reading %2 and writing %3.</source>
        <translation>%1 ne s&apos;applique qu&apos;à la lecture de %2 et à l&apos;écriture de %3.</translation>
    </message>
    <message>
        <source>%1 takes a number from %2 to %3, not &quot;%4&quot;.</source>
        <translation>%1 attend un nombre de %2 à %3, pas «&#xa0;%4&#xa0;».</translation>
    </message>
    <message>
        <source>%1 is %2, not &quot;%3&quot;.</source>
        <comment>%2 lists the values the option takes</comment>
        <translation>%1 vaut %2, pas «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>an option, then what is wrong with its value</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <comment>a warning&apos;s line after the program and the file</comment>
        <translation>avertissement&#xa0;: %1</translation>
    </message>
    <message>
        <source>--from applies only to an IN of - (standard input).</source>
        <translation>--from ne s&apos;applique qu&apos;à une ENTRÉE - (l&apos;entrée standard).</translation>
    </message>
    <message>
        <source>An IN of - (standard input) needs --from KIND, KIND being %1.</source>
        <translation>Une ENTRÉE - (l&apos;entrée standard) demande --from TYPE, TYPE étant %1.</translation>
    </message>
    <message>
        <source>--from is %1, not &quot;%2&quot;.</source>
        <translation>--from vaut %1, pas «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>info needs at least one FILE.</source>
        <translation>info demande au moins un FICHIER.</translation>
    </message>
    <message>
        <source>--name %1 differs from &quot;%2&quot;, the name %3 gives: a .bin file&apos;s name is its file name&apos;s five characters.</source>
        <translation>--name %1 diffère de «&#xa0;%2&#xa0;», le nom que donne %3&#xa0;: le nom d&apos;un fichier .bin est formé des cinq caractères de son nom de fichier.</translation>
    </message>
    <message numerus="yes">
        <source>convert takes IN and OUT, %n given.</source>
        <translation>
            <numerusform>convert prend ENTRÉE et SORTIE, %n donné.</numerusform>
            <numerusform>convert prend ENTRÉE et SORTIE, %n donnés.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a file, then why it cannot be read or written</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>An OUT of - (standard output) needs --to %1.</source>
        <translation>Une SORTIE - (la sortie standard) demande --to %1.</translation>
    </message>
    <message>
        <source>--to is %1, not &quot;%2&quot;.</source>
        <translation>--to vaut %1, pas «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>--to applies only to an OUT of - (standard output).</source>
        <translation>--to ne s&apos;applique qu&apos;à une SORTIE - (la sortie standard).</translation>
    </message>
    <message>
        <source>There is no option %1; --help lists them.</source>
        <translation>L&apos;option %1 n&apos;existe pas&#xa0;; --help les énumère.</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1 demande une valeur.</translation>
    </message>
    <message>
        <source>No command given.</source>
        <translation>Aucune commande donnée.</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;; the commands are info and convert.</source>
        <translation>Commande inconnue «&#xa0;%1&#xa0;»&#xa0;; les commandes sont info et convert.</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>Standard input is closed.</source>
        <translation>L’entrée standard est fermée.</translation>
    </message>
    <message>
        <source>Standard input could not be read (%1).</source>
        <translation>L’entrée standard n’a pas pu être lue (%1).</translation>
    </message>
    <message>
        <source>The file has %1 bytes, more than the %2 MiB this kind of file may have.</source>
        <translation>Le fichier fait %1 octets, plus que les %2 Mio permis pour ce type de fichier.</translation>
    </message>
    <message>
        <source>The file has %1 bytes, more than this kind of file can hold.</source>
        <translation>Le fichier fait %1 octets, plus que ce type de fichier ne peut en contenir.</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n byte(s) after the last tile, which are dropped.</source>
        <translation>
            <numerusform>Le fichier contient %n octet après la dernière tuile, qui est abandonné.</numerusform>
            <numerusform>Le fichier contient %n octets après la dernière tuile, qui sont abandonnés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file is too short for its %n tile(s), which need %1 bytes; the missing rows are filled with zeros.</source>
        <translation>
            <numerusform>Le fichier est trop court pour sa %n tuile, qui demande %1 octets&#xa0;; les lignes manquantes sont remplies de zéros.</numerusform>
            <numerusform>Le fichier est trop court pour ses %n tuiles, qui demandent %1 octets&#xa0;; les lignes manquantes sont remplies de zéros.</numerusform>
        </translation>
    </message>
    <message>
        <source>The head does not begin with &quot;%1&quot;, so this may be no tileset.</source>
        <translation>L’en-tête ne commence pas par «&#xa0;%1&#xa0;», ce n’est donc peut-être pas un jeu de tuiles.</translation>
    </message>
    <message>
        <source>Nothing was written, since strict checking refuses what would be a warning:</source>
        <translation>Rien n’a été écrit, car la vérification stricte refuse ce qui serait un avertissement&#xa0;:</translation>
    </message>
    <message>
        <source>This kind of file holds a picture of the tiles, not their data.</source>
        <translation>Ce type de fichier contient une image des tuiles, pas leurs données.</translation>
    </message>
    <message>
        <source>A sprite size applies to data read as raw sprites.</source>
        <translation>Une taille de sprite s’applique aux données lues comme sprites bruts.</translation>
    </message>
    <message numerus="yes">
        <source>The AppVar %1 holds no tileset: its %n byte(s) do not begin with &quot;%2&quot;.</source>
        <translation>
            <numerusform>L’AppVar %1 ne contient pas de jeu de tuiles&#xa0;: son %n octet ne commence pas par «&#xa0;%2&#xa0;».</numerusform>
            <numerusform>L’AppVar %1 ne contient pas de jeu de tuiles&#xa0;: ses %n octets ne commencent pas par «&#xa0;%2&#xa0;».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The program %1 holds no tileset: its %n byte(s) do not begin with &quot;%2&quot;.</source>
        <translation>
            <numerusform>Le programme %1 ne contient pas de jeu de tuiles&#xa0;: son %n octet ne commence pas par «&#xa0;%2&#xa0;».</numerusform>
            <numerusform>Le programme %1 ne contient pas de jeu de tuiles&#xa0;: ses %n octets ne commencent pas par «&#xa0;%2&#xa0;».</numerusform>
        </translation>
    </message>
    <message>
        <source>It is the input file, which is not written over.</source>
        <translation>C’est le fichier d’entrée, qui n’est pas écrasé.</translation>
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
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Quorvex tileset</source>
        <translation>Jeu de tuiles Quorvex</translation>
    </message>
    <message>
        <source>PNG tile sheet</source>
        <translation>Planche PNG</translation>
    </message>
    <message>
        <source>Assembly source</source>
        <translation>Source assembleur</translation>
    </message>
    <message>
        <source>C source</source>
        <translation>Source C</translation>
    </message>
    <message>
        <source>C header</source>
        <translation>En-tête C</translation>
    </message>
    <message>
        <source>TI-83 program</source>
        <translation>Programme TI-83</translation>
    </message>
    <message>
        <source>TI-83+ program</source>
        <translation>Programme TI-83+</translation>
    </message>
    <message>
        <source>TI-83+ AppVar</source>
        <translation>AppVar TI-83+</translation>
    </message>
    <message>
        <source>Hex sprite text</source>
        <translation>Texte hexadécimal de sprites</translation>
    </message>
    <message>
        <source>TI-83 picture</source>
        <translation>Image TI-83</translation>
    </message>
    <message>
        <source>TI-83+ picture</source>
        <translation>Image TI-83+</translation>
    </message>
    <message>
        <source>This kind of file cannot be read; the kinds read are %1.</source>
        <translation>Ce type de fichier ne peut pas être lu&#xa0;; les types lus sont %1.</translation>
    </message>
    <message>
        <source>This kind of file cannot be written; the kinds written are %1.</source>
        <translation>Ce type de fichier ne peut pas être écrit&#xa0;; les types écrits sont %1.</translation>
    </message>
</context>
<context>
    <name>FileKindIo</name>
    <message numerus="yes">
        <source>The file holds %n tile(s), fewer than the %1 asked for.</source>
        <translation>
            <numerusform>Le fichier contient %n tuile, moins que les %1 demandées.</numerusform>
            <numerusform>Le fichier contient %n tuiles, moins que les %1 demandées.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 tiles do not fit in a picture, which holds %2.</source>
        <translation>%1 tuiles ne tiennent pas dans une image, qui en contient %2.</translation>
    </message>
    <message>
        <source>Tile %1 of %2 is left out of the picture, which holds %3.</source>
        <translation>La tuile %1 sur %2 est laissée hors de l&apos;image, qui en contient %3.</translation>
    </message>
    <message>
        <source>Tiles %1 and %2 of %3 are left out of the picture, which holds %4.</source>
        <translation>Les tuiles %1 et %2 sur %3 sont laissées hors de l&apos;image, qui en contient %4.</translation>
    </message>
    <message>
        <source>Tiles %1 to %2 of %3 are left out of the picture, which holds %4.</source>
        <translation>Les tuiles %1 à %2 sur %3 sont laissées hors de l&apos;image, qui en contient %4.</translation>
    </message>
    <message>
        <source>Tile %1 and tile %2 of %3 are left out of the picture, which holds %4.</source>
        <translation>La tuile %1 et la tuile %2 sur %3 sont laissées hors de l&apos;image, qui en contient %4.</translation>
    </message>
    <message>
        <source>Tile %1 and tiles %2 and %3 of %4 are left out of the picture, which holds %5.</source>
        <translation>La tuile %1 et les tuiles %2 et %3 sur %4 sont laissées hors de l&apos;image, qui en contient %5.</translation>
    </message>
    <message>
        <source>Tile %1 and tiles %2 to %3 of %4 are left out of the picture, which holds %5.</source>
        <translation>La tuile %1 et les tuiles %2 à %3 sur %4 sont laissées hors de l&apos;image, qui en contient %5.</translation>
    </message>
    <message>
        <source>Tiles %1 and %2 and tile %3 of %4 are left out of the picture, which holds %5.</source>
        <translation>Les tuiles %1 et %2 et la tuile %3 sur %4 sont laissées hors de l&apos;image, qui en contient %5.</translation>
    </message>
    <message>
        <source>Tiles %1 and %2 and tiles %3 and %4 of %5 are left out of the picture, which holds %6.</source>
        <translation>Les tuiles %1 et %2 et les tuiles %3 et %4 sur %5 sont laissées hors de l&apos;image, qui en contient %6.</translation>
    </message>
    <message>
        <source>Tiles %1 and %2 and tiles %3 to %4 of %5 are left out of the picture, which holds %6.</source>
        <translation>Les tuiles %1 et %2 et les tuiles %3 à %4 sur %5 sont laissées hors de l&apos;image, qui en contient %6.</translation>
    </message>
    <message>
        <source>Tiles %1 to %2 and tile %3 of %4 are left out of the picture, which holds %5.</source>
        <translation>Les tuiles %1 à %2 et la tuile %3 sur %4 sont laissées hors de l&apos;image, qui en contient %5.</translation>
    </message>
    <message>
        <source>Tiles %1 to %2 and tiles %3 and %4 of %5 are left out of the picture, which holds %6.</source>
        <translation>Les tuiles %1 à %2 et les tuiles %3 et %4 sur %5 sont laissées hors de l&apos;image, qui en contient %6.</translation>
    </message>
    <message>
        <source>Tiles %1 to %2 and tiles %3 to %4 of %5 are left out of the picture, which holds %6.</source>
        <translation>Les tuiles %1 à %2 et les tuiles %3 à %4 sur %5 sont laissées hors de l&apos;image, qui en contient %6.</translation>
    </message>
</context>
<context>
    <name>FileTarget</name>
    <message>
        <source>The head cannot hold the name&apos;s character &apos;%1&apos; as one printable ASCII byte; &apos;%2&apos; is written for it.</source>
        <translation>L&apos;en-tête ne peut pas contenir le caractère «&#xa0;%1&#xa0;» du nom sous forme d&apos;un octet ASCII imprimable&#xa0;; «&#xa0;%2&#xa0;» est écrit à sa place.</translation>
    </message>
    <message>
        <source>The head cannot hold the name&apos;s character &apos;%1&apos; as one printable ASCII byte; the byte %2 is written for it.</source>
        <translation>L&apos;en-tête ne peut pas contenir le caractère «&#xa0;%1&#xa0;» du nom sous forme d&apos;un octet ASCII imprimable&#xa0;; l&apos;octet %2 est écrit à sa place.</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>IN and OUT are each %1.</source>
        <translation>ENTRÉE et SORTIE sont chacune %1.</translation>
    </message>
    <message>
        <source>IN is %1; OUT is %2.</source>
        <translation>ENTRÉE est %1&#xa0;; SORTIE est %2.</translation>
    </message>
    <message>
        <source>Usage: quorvex-tiles info [--json] FILE...
       quorvex-tiles convert [OPTIONS] IN OUT
</source>
        <translation>Utilisation&#xa0;: quorvex-tiles info [--json] FICHIER...
              quorvex-tiles convert [OPTIONS] ENTRÉE SORTIE
</translation>
    </message>
    <message>
        <source>Moves Quorvex tilesets between the editor&apos;s kvq?????.bin files, PNG pictures,
hex sprite text, assembly and C source, and TI-83 / TI-83+ program, picture
and AppVar files. The kind of each file comes from its extension.
</source>
        <translation>Convertit les jeux de tuiles Quorvex entre les fichiers kvq?????.bin de
l&apos;éditeur, les images PNG, le texte hexadécimal de sprites, les sources
assembleur et C, et les fichiers de programme, d&apos;image et d&apos;AppVar TI-83 /
TI-83+. Le type de chaque fichier est donné par son extension.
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
        <translation>Commandes&#xa0;:
  info FICHIER...   Nom, nombre de tuiles, première tuile solide et première
                    tuile blessante, et ce qui est inhabituel dans chaque
                    fichier (tout type que convert lit). Code de sortie 0
                    si chaque fichier peut être chargé, 1 sinon.
  convert ENTRÉE SORTIE
                    %1
</translation>
    </message>
    <message>
        <source>Options:
</source>
        <translation>Options&#xa0;:
</translation>
    </message>
    <message>
        <source>Examples:
</source>
        <translation>Exemples&#xa0;:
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
        <translation>Une sortie .bin suit l&apos;Enregistrer de l&apos;éditeur&#xa0;: son nom doit être
kvq?????.bin et les cinq caractères deviennent le nom du jeu de tuiles (un
--name différent est une erreur d&apos;utilisation&#xa0;; un caractère que l&apos;en-tête ne
peut pas contenir donne un avertissement). Un fichier de programme ou d&apos;AppVar
contient le fichier du jeu de tuiles comme une seule variable nommée comme le
fichier (kvqabcde.8xp contient KVQABCDE)&#xa0;; les noms de programme ne peuvent
pas contenir le thêta de la calculatrice. Une image dispose les tuiles par 12
par ligne depuis son coin supérieur gauche&#xa0;; le texte hexadécimal compte une
ligne de 16 chiffres hexadécimaux par tuile. Aucun des deux ne contient le nom
ni les débuts. Une source relue donne le fichier du jeu de tuiles qu&apos;elle
contient («&#xa0;R5Y_&#xa0;» en tête) ou des tuiles brutes de 8 octets&#xa0;; info énumère
les étiquettes (.db, .byte, db, defb) et les tableaux C.
</translation>
    </message>
    <message>
        <source>Errors are one line, &quot;quorvex-tiles: FILE: REASON&quot;; exit 1 for bad input or a
failed write, 2 for wrong usage. What a conversion loses or makes up is said
in a line &quot;quorvex-tiles: FILE: warning: WHAT&quot;, with exit 0. An output is never
half written, and the input is never written over.
</source>
        <translation>Les erreurs tiennent sur une ligne, «&#xa0;quorvex-tiles: FICHIER: RAISON&#xa0;»&#xa0;; code
de sortie 1 pour une entrée incorrecte ou une écriture échouée, 2 pour une
erreur d&apos;utilisation. Ce qu&apos;une conversion perd ou invente est dit dans une
ligne «&#xa0;quorvex-tiles: FICHIER: avertissement&#xa0;: QUOI&#xa0;», avec le code 0. Une
sortie n&apos;est jamais à moitié écrite, et l&apos;entrée n&apos;est jamais écrasée.
</translation>
    </message>
</context>
<context>
    <name>HexFormat</name>
    <message>
        <source>Line %1 holds %2, which is not hex digits.</source>
        <translation>La ligne %1 contient %2, qui n&apos;est pas formé de chiffres hexadécimaux.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, an odd number of hex digits, which is no whole bytes.</source>
        <translation>La ligne %1 contient %2, un nombre impair de chiffres hexadécimaux, qui ne forme pas d&apos;octets entiers.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, plain digits that could be decimal or hex; write {60,66,…} for decimal numbers or 0x3C, 0x42, … for hex.</source>
        <translation>La ligne %1 contient %2, des chiffres seuls qui pourraient être décimaux ou hexadécimaux&#xa0;; écrivez {60,66,…} pour des nombres décimaux ou 0x3C, 0x42, … pour de l&apos;hexadécimal.</translation>
    </message>
    <message>
        <source>Line %1 holds %2 with no hex digits inside.</source>
        <translation>La ligne %1 contient %2 sans chiffre hexadécimal à l&apos;intérieur.</translation>
    </message>
    <message>
        <source>Line %1 holds %2 hex digits, not a multiple of %3 (one tile each).</source>
        <translation>La ligne %1 contient %2 chiffres hexadécimaux, pas un multiple de %3 (une tuile chacun).</translation>
    </message>
    <message>
        <source>The file holds no hex digits.</source>
        <translation>Le fichier ne contient aucun chiffre hexadécimal.</translation>
    </message>
    <message>
        <source>The file holds %1 tiles; a tileset holds at most %2.</source>
        <translation>Le fichier contient %1 tuiles&#xa0;; un jeu de tuiles en contient au plus %2.</translation>
    </message>
    <message>
        <source>Line %1 holds %2 hex digits, which are no whole bytes.</source>
        <translation>La ligne %1 contient %2 chiffres hexadécimaux, qui ne font pas des octets entiers.</translation>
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
        <translation>&amp;Colonnes (tuiles par ligne)&#xa0;:</translation>
    </message>
    <message>
        <source>PNG out: tiles per row of the sheet (1-255, default 32).</source>
        <translation>Sortie PNG&#xa0;: tuiles par ligne de la planche (1-255,
32 par défaut).</translation>
    </message>
    <message>
        <source>&amp;Scale (pixels per tile pixel):</source>
        <translation>É&amp;chelle (pixels par pixel de tuile)&#xa0;:</translation>
    </message>
    <message>
        <source>PNG out and in: pixels per tile pixel (1-16; default 1,
when reading the picture&apos;s own scale if it has one).</source>
        <translation>Sortie et entrée PNG&#xa0;: pixels par pixel de tuile (1-16&#xa0;;
1 par défaut, à la lecture l&apos;échelle propre de l&apos;image
si elle en a une).</translation>
    </message>
    <message>
        <source>PNG, hex, .83i/.8xi in: take the first N blocks, tiles or
cells (default: the PNG&apos;s count, or every block; all of
the hex text; a picture&apos;s cells up to the last that is
not blank).</source>
        <translation>Entrée PNG, hex, .83i/.8xi&#xa0;: prendre les N premiers blocs,
tuiles ou cases (par défaut&#xa0;: le nombre du PNG, ou tous
les blocs&#xa0;; tout le texte hexadécimal&#xa0;; les cases d&apos;une
image jusqu&apos;à la dernière qui n&apos;est pas vide).</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>.asm/.inc/.z80, .c/.h in: read only the data under this
label, or this array (default: every value in order).</source>
        <translation>Entrée .asm/.inc/.z80, .c/.h&#xa0;: ne lire que les données sous
cette étiquette, ou ce tableau (par défaut&#xa0;: toutes les
valeurs dans l&apos;ordre).</translation>
    </message>
    <message>
        <source>PNG, hex, source, picture in: first solid tile
(default: the PNG&apos;s or the source&apos;s tileset head, or 0).</source>
        <translation>Entrée PNG, hex, source, image&#xa0;: première tuile solide
(par défaut&#xa0;: l&apos;en-tête de jeu de tuiles du PNG ou de la
source, ou 0).</translation>
    </message>
    <message>
        <source>PNG, hex, source, picture in: first hurty tile
(default: the PNG&apos;s or the source&apos;s tileset head, or 0).</source>
        <translation>Entrée PNG, hex, source, image&#xa0;: première tuile blessante
(par défaut&#xa0;: l&apos;en-tête de jeu de tuiles du PNG ou de la
source, ou 0).</translation>
    </message>
    <message>
        <source>PNG, hex, source, picture in: the tileset name, up to
five characters.
What is typed wins over the picture&apos;s text chunks, with
a warning where they disagree.</source>
        <translation>Entrée PNG, hex, source, image&#xa0;: le nom du jeu de tuiles,
jusqu&apos;à cinq caractères.
Ce qui est tapé l&apos;emporte sur les blocs de texte de
l&apos;image, avec un avertissement s&apos;ils diffèrent.</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>TASM style (.db %01010101)</source>
        <translation>Style TASM (.db %01010101)</translation>
    </message>
    <message>
        <source>Plain (db 01010101b: pasmo, z80asm)</source>
        <translation>Simple (db 01010101b&#xa0;: pasmo, z80asm)</translation>
    </message>
    <message>
        <source>S&amp;yntax:</source>
        <translation>S&amp;yntaxe&#xa0;:</translation>
    </message>
    <message>
        <source>.asm/.inc/.z80 out: tasm (default, &quot;.db %01010101&quot;) or
plain (&quot;db 01010101b&quot;, for pasmo and z80asm); .c/.h out
is always c (.h: a static array behind an include guard;
.c: an array and LABEL_len to declare extern).</source>
        <translation>Sortie .asm/.inc/.z80&#xa0;: tasm (par défaut, «&#xa0;.db %01010101&#xa0;»)
ou plain («&#xa0;db 01010101b&#xa0;», pour pasmo et z80asm)&#xa0;; la
sortie .c/.h est toujours c (.h&#xa0;: un tableau static derrière
une garde d&apos;inclusion&#xa0;; .c&#xa0;: un tableau et LABEL_len à
déclarer extern).</translation>
    </message>
    <message>
        <source>--syntax %1 does not suit a .%2 file: c is for .c and .h, tasm and plain for .asm, .inc and .z80.</source>
        <translation>--syntax %1 ne convient pas à un fichier .%2&#xa0;: c est pour .c et .h, tasm et plain pour .asm, .inc et .z80.</translation>
    </message>
    <message>
        <source>--syntax %1 does not suit --to %2: c is for .c and .h, tasm and plain for .asm, .inc and .z80.</source>
        <translation>--syntax %1 ne convient pas à --to %2&#xa0;: c est pour .c et .h, tasm et plain pour .asm, .inc et .z80.</translation>
    </message>
    <message>
        <source>&amp;Protected (not editable on the calculator)</source>
        <translation>&amp;Protégé (non modifiable sur la calculatrice)</translation>
    </message>
    <message>
        <source>.83p/.8xp out: a protected program.</source>
        <translation>Sortie .83p/.8xp&#xa0;: un programme protégé.</translation>
    </message>
    <message>
        <source>&amp;Archived</source>
        <translation>&amp;Archivé</translation>
    </message>
    <message>
        <source>.8xp/.8xv out: set the archive flag.</source>
        <translation>Sortie .8xp/.8xv&#xa0;: mettre l&apos;indicateur d&apos;archive.</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>&amp;Picture:</source>
        <translation>&amp;Image&#xa0;:</translation>
    </message>
    <message>
        <source>.83i/.8xi out: the variable, Pic1 to Pic9 or Pic0
(0-9, default 1).</source>
        <translation>Sortie .83i/.8xi&#xa0;: la variable, Pic1 à Pic9 ou Pic0
(0-9, 1 par défaut).</translation>
    </message>
    <message>
        <source>&amp;First tile drawn (counting from 0):</source>
        <translation>Première &amp;tuile dessinée (en comptant depuis 0)&#xa0;:</translation>
    </message>
    <message>
        <source>.83i/.8xi out: the tile drawn first; a picture holds 84
tiles, and more are refused without it.</source>
        <translation>Sortie .83i/.8xi&#xa0;: la tuile dessinée en premier&#xa0;; une image
contient 84 tuiles, et davantage est refusé sans elle.</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>TYPE</translation>
    </message>
    <message>
        <source>With OUT &quot;-&quot;: write @TEXT@ to standard output.</source>
        <translation>Avec SORTIE «&#xa0;-&#xa0;»&#xa0;: écrire @TEXT@ sur la
sortie standard.</translation>
    </message>
    <message>
        <source>With IN &quot;-&quot;: read standard input as KIND, one of
@FROM@.</source>
        <translation>Avec ENTRÉE «&#xa0;-&#xa0;»&#xa0;: lire l&apos;entrée standard comme TYPE,
l&apos;un de @FROM@.</translation>
    </message>
    <message>
        <source>.bin, program, AppVar, source, hex in: read the data as raw
8-byte tiles, as Axe games keep sprites. A program or
AppVar whose data lack the tileset head is refused
without it.</source>
        <translation>Entrée .bin, programme, AppVar, source, hex&#xa0;: lire les
données comme des tuiles brutes de 8 octets, comme les jeux
Axe gardent leurs sprites. Un programme ou une AppVar dont
les données n&apos;ont pas d&apos;en-tête de jeu de tuiles est
refusé sans cette option.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Afficher cette aide.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Afficher la version.</translation>
    </message>
    <message>
        <source>info: one JSON object per file, one per line.
info also takes --scale, --count, --label, --sprite,
--size-header, --raw, --solid, --hurty and --name, as
convert does for its IN, and gives its warnings and
refusals.</source>
        <translation>info&#xa0;: un objet JSON par fichier, un par ligne.
info accepte aussi --scale, --count, --label, --sprite,
--size-header, --raw, --solid, --hurty et --name, comme
convert pour son ENTRÉE, et donne ses avertissements et
ses refus.</translation>
    </message>
    <message>
        <source>info: each tile as text art, # dark and . light.</source>
        <translation>info&#xa0;: chaque tuile en dessin de texte, # foncé et . clair.</translation>
    </message>
    <message>
        <source>&amp;Label or array:</source>
        <translation>&amp;Étiquette ou tableau&#xa0;:</translation>
    </message>
    <message>
        <source>NAME=VALUE</source>
        <translation>NOM=VALEUR</translation>
    </message>
    <message>
        <source>&amp;Defines (NAME=VALUE):</source>
        <translation>&amp;Définitions (NAME=VALUE)&#xa0;:</translation>
    </message>
    <message>
        <source>.asm/.inc/.z80, .c/.h in: define a constant for the
file&apos;s conditionals and values, as an assembler&apos;s or
compiler&apos;s -D does (NAME alone is 1); repeatable.</source>
        <translation>.asm/.inc/.z80, .c/.h en entrée&#xa0;: définit une constante
pour les conditions et les valeurs du fichier, comme le
-D d&apos;un assembleur ou d&apos;un compilateur (NOM seul vaut 1)&#xa0;;
répétable.</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>DOSSIER</translation>
    </message>
    <message>
        <source>&amp;Include folder:</source>
        <translation>Dossier d&apos;&amp;inclusion&#xa0;:</translation>
    </message>
    <message>
        <source>.asm/.inc/.z80, .c/.h in: look for included files here
after the including file&apos;s folder; repeatable.</source>
        <translation>.asm/.inc/.z80, .c/.h en entrée&#xa0;: cherche ici les fichiers
inclus après le dossier du fichier qui les inclut&#xa0;;
répétable.</translation>
    </message>
    <message>
        <source>Sprite si&amp;ze (such as 16x16):</source>
        <translation>&amp;Taille des sprites (par exemple 16x16)&#xa0;:</translation>
    </message>
    <message>
        <source>source, hex, and with --raw .bin, program, AppVar in:
the data are sprites of W by H pixels (1-64 each), rows
of whole bytes, cut into 8x8 tiles left to right, top to
bottom (default 8x8: plain tiles).</source>
        <translation>source, hex, et avec --raw .bin, programme, AppVar en
entrée&#xa0;: les données sont des sprites de L sur H pixels
(1-64 chacun), en lignes d’octets entiers, découpés en
tuiles de 8x8 de gauche à droite, de haut en bas (8x8 par
défaut&#xa0;: simples tuiles).</translation>
    </message>
    <message>
        <source>Size &amp;header (width and height before each sprite)</source>
        <translation>&amp;En-tête de taille (largeur et hauteur avant chaque sprite)</translation>
    </message>
    <message>
        <source>source in: each label or array is one sprite, its width
and height in pixels in its first two bytes.</source>
        <translation>source en entrée&#xa0;: chaque étiquette ou tableau est un
sprite, sa largeur et sa hauteur en pixels dans ses deux
premiers octets.</translation>
    </message>
    <message>
        <source>Read the data as &amp;raw 8-byte tiles</source>
        <translation>Lire les données comme tuiles &amp;brutes de 8 octets</translation>
    </message>
    <message>
        <source>convert: refuse, writing nothing, where a warning would
be given; info: refuse such a file as convert would.</source>
        <translation>convert&#xa0;: refuser, sans rien écrire, là où un
avertissement serait donné&#xa0;; info&#xa0;: refuser un tel
fichier comme convert le ferait.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not NAME=VALUE, NAME being letters, digits and _ that do not begin with a digit.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas NAME=VALUE, NAME étant fait de lettres, de chiffres et de _ sans chiffre en tête.</translation>
    </message>
    <message>
        <source>WxH</source>
        <translation>LxH</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Read it with --scale %1.</source>
        <translation>Lisez-la avec --scale %1.</translation>
    </message>
    <message>
        <source>Read it back with --count %1.</source>
        <translation>Relisez-le avec --count %1.</translation>
    </message>
    <message>
        <source>Read the data as raw 8-byte tiles with --raw.</source>
        <translation>Lisez les données comme des tuiles brutes de 8 octets avec --raw.</translation>
    </message>
    <message>
        <source>Pick one with --label NAME.</source>
        <translation>Choisissez-en une avec --label NOM.</translation>
    </message>
    <message>
        <source>Pick the first tile to draw with --first N.</source>
        <translation>Choisissez la première tuile à dessiner avec --first N.</translation>
    </message>
    <message>
        <source>Pick the first tile to draw.</source>
        <translation>Choisissez la première tuile à dessiner.</translation>
    </message>
    <message>
        <source>Give the name its value with --define NAME=VALUE.</source>
        <translation>Donnez sa valeur au nom avec --define NAME=VALUE.</translation>
    </message>
    <message>
        <source>Give the name its value among the defines.</source>
        <translation>Donnez sa valeur au nom parmi les définitions.</translation>
    </message>
    <message>
        <source>Name the folder that holds it with -I DIR.</source>
        <translation>Nommez le dossier qui le contient avec -I DIR.</translation>
    </message>
    <message>
        <source>Name the folder that holds it as the include folder.</source>
        <translation>Indiquez le dossier qui le contient comme dossier d&apos;inclusion.</translation>
    </message>
    <message>
        <source>Read it alone with --label NAME, as sprites with --sprite WxH, or as one sprite behind its size with --size-header.</source>
        <translation>Lisez-le seul avec --label NOM, comme des sprites avec --sprite LxH, ou comme un sprite précédé de sa taille avec --size-header.</translation>
    </message>
    <message>
        <source>Choose one label, its sprite size or its size header to read it.</source>
        <translation>Choisissez une étiquette, sa taille de sprite ou son en-tête de taille pour le lire.</translation>
    </message>
    <message>
        <source>Read it as one sprite behind its size with --size-header, or as plain tiles without a word with --sprite 8x8.</source>
        <translation>Lisez-le comme un sprite précédé de sa taille avec --size-header, ou comme de simples tuiles sans avertissement avec --sprite 8x8.</translation>
    </message>
    <message>
        <source>Choose its size header to read it as one sprite.</source>
        <translation>Choisissez son en-tête de taille pour le lire comme un seul sprite.</translation>
    </message>
    <message>
        <source>Set the scale to %1 to read it at that scale.</source>
        <translation>Réglez l’échelle sur %1 pour la lire à cette échelle.</translation>
    </message>
</context>
<context>
    <name>PictureFormat</name>
    <message>
        <source>This kind of file is no picture.</source>
        <translation>Ce type de fichier n&apos;est pas une image.</translation>
    </message>
    <message>
        <source>The picture number %1 is not one from 0 to 9.</source>
        <translation>Le numéro d&apos;image %1 n&apos;est pas compris entre 0 et 9.</translation>
    </message>
    <message>
        <source>There are no tiles to draw.</source>
        <translation>Il n&apos;y a aucune tuile à dessiner.</translation>
    </message>
    <message>
        <source>The first tile to draw, %1, is not one of the tiles 0 to %2.</source>
        <translation>La première tuile à dessiner, %1, n&apos;est pas l&apos;une des tuiles 0 à %2.</translation>
    </message>
    <message>
        <source>The name %1 cannot be made.</source>
        <translation>Le nom %1 ne peut pas être formé.</translation>
    </message>
    <message numerus="yes">
        <source>The last %n tile(s) drawn are blank and will not read back as tiles.</source>
        <translation>
            <numerusform>La dernière tuile dessinée est vide et ne sera pas relue comme une tuile.</numerusform>
            <numerusform>Les %n dernières tuiles dessinées sont vides et ne seront pas relues comme des tuiles.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file&apos;s picture has no length word.</source>
        <translation>L&apos;image du fichier n&apos;a pas de mot de longueur.</translation>
    </message>
    <message>
        <source>The file&apos;s picture says it holds %1 bytes but holds %2.</source>
        <translation>L&apos;image du fichier annonce %1 octets mais en contient %2.</translation>
    </message>
    <message>
        <source>The file&apos;s picture holds %1 bytes, not the %2 of a %3×%4 screen.</source>
        <translation>L&apos;image du fichier contient %1 octets, pas les %2 d&apos;un écran de %3×%4.</translation>
    </message>
    <message>
        <source>The file&apos;s picture variable is named &quot;%1&quot;, not Pic0 to Pic9.</source>
        <translation>La variable image du fichier s&apos;appelle «&#xa0;%1&#xa0;», pas Pic0 à Pic9.</translation>
    </message>
    <message>
        <source>The picture is blank; it is read as one blank tile.</source>
        <translation>L&apos;image est vide&#xa0;; elle est lue comme une seule tuile vide.</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) beyond the count of %1 hold dark pixels, which are left out.</source>
        <translation>
            <numerusform>%n case au-delà du nombre %1 contient des pixels foncés, qui sont laissés de côté.</numerusform>
            <numerusform>%n cases au-delà du nombre %1 contiennent des pixels foncés, qui sont laissés de côté.</numerusform>
        </translation>
    </message>
    <message>
        <source>The %1 pixel rows below the last row of cells hold dark pixels, which are left out.</source>
        <translation>Les %1 lignes de pixels sous la dernière rangée de cases contiennent des pixels foncés, qui sont laissés de côté.</translation>
    </message>
    <message>
        <source>A picture holds 1 to %1 tiles, not %2.</source>
        <translation>Une image contient de 1 à %1 tuiles, pas %2.</translation>
    </message>
</context>
<context>
    <name>PngFormat</name>
    <message>
        <source>The text chunk &quot;%1&quot; holds &quot;%2&quot;, not a number from %3 to %4.</source>
        <translation>Le bloc de texte «&#xa0;%1&#xa0;» contient «&#xa0;%2&#xa0;», et non un nombre de %3 à %4.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is longer than %2 characters.</source>
        <translation>Le nom «&#xa0;%1&#xa0;» dépasse %2 caractères.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot hold the character &apos;%2&apos; (U+%3).</source>
        <translation>Le nom «&#xa0;%1&#xa0;» ne peut pas contenir le caractère «&#xa0;%2&#xa0;» (U+%3).</translation>
    </message>
    <message>
        <source>A picture of %1 cannot be made.</source>
        <translation>Une image de %1 ne peut pas être créée.</translation>
    </message>
    <message>
        <source>The PNG picture cannot be made: %1.</source>
        <translation>L’image PNG ne peut pas être créée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The PNG picture is damaged or incomplete.</source>
        <translation>L’image PNG est endommagée ou incomplète.</translation>
    </message>
    <message>
        <source>The file is not a PNG picture.</source>
        <translation>Le fichier n’est pas une image PNG.</translation>
    </message>
    <message>
        <source>A picture of %1 is no tile sheet: a tileset holds at most %2 tiles.</source>
        <translation>Une image de %1 n’est pas une planche&#xa0;: un jeu de tuiles contient au plus %2 tuiles.</translation>
    </message>
    <message>
        <source>The PNG picture is damaged or incomplete (%1).</source>
        <translation>L’image PNG est endommagée ou incomplète (%1).</translation>
    </message>
    <message>
        <source>Unable to read image data</source>
        <translation>Impossible de lire les données de l’image</translation>
    </message>
    <message>
        <source>The text chunk &quot;%1&quot; is refused: %2</source>
        <translation>Le bloc de texte «&#xa0;%1&#xa0;» est refusé&#xa0;: %2</translation>
    </message>
    <message>
        <source>The scale given, %1, is used where the picture says %2.</source>
        <translation>L’échelle donnée, %1, est utilisée là où l’image indique %2.</translation>
    </message>
    <message>
        <source>The count given, %1, is used where the picture says %2.</source>
        <translation>Le nombre donné, %1, est utilisé là où l’image indique %2.</translation>
    </message>
    <message>
        <source>The first solid tile given, %1, is used where the picture says %2.</source>
        <translation>La première tuile solide donnée, %1, est utilisée là où l’image indique %2.</translation>
    </message>
    <message>
        <source>The first hurty tile given, %1, is used where the picture says %2.</source>
        <translation>La première tuile blessante donnée, %1, est utilisée là où l’image indique %2.</translation>
    </message>
    <message>
        <source>The name given, %1, is used where the picture says %2.</source>
        <translation>Le nom donné, %1, est utilisé là où l’image indique %2.</translation>
    </message>
    <message>
        <source>Block %1 beyond the count of %2 holds dark pixels and is left out.</source>
        <translation>Le bloc %1, au-delà du nombre %2, contient des pixels foncés et est laissé de côté.</translation>
    </message>
    <message>
        <source>%1 blocks (the first is block %2) beyond the count of %3 hold dark pixels and are left out.</source>
        <translation>%1 blocs (le premier est le bloc %2) au-delà du nombre %3 contiennent des pixels foncés et sont laissés de côté.</translation>
    </message>
    <message>
        <source>Every %1×%1 block of the picture is one colour, but at that scale its tiles would all be alike, so it is read pixel for pixel.</source>
        <translation>Chaque bloc de %1×%1 de l’image est d’une seule couleur, mais à cette échelle ses tuiles seraient toutes pareilles&#xa0;; elle est donc lue pixel par pixel.</translation>
    </message>
    <message>
        <source>The picture does not say its scale, and every %1×%1 block of it is one colour, so it is read at %1 pixels a tile pixel.</source>
        <translation>L’image n’indique pas son échelle et chacun de ses blocs de %1×%1 est d’une seule couleur&#xa0;; elle est donc lue à %1 pixels par pixel de tuile.</translation>
    </message>
    <message>
        <source>A picture of %1 is not made of whole %2×%2 blocks.</source>
        <translation>Une image de %1 n’est pas faite de blocs entiers de %2×%2.</translation>
    </message>
    <message>
        <source>A picture of %1 holds %2 blocks of %3×%3; a tileset holds at most %4 tiles.</source>
        <translation>Une image de %1 contient %2 blocs de %3×%3&#xa0;; un jeu de tuiles contient au plus %4 tuiles.</translation>
    </message>
    <message>
        <source>It reads as a sheet at %1 pixels per tile pixel.</source>
        <translation>Elle se lit comme une planche à %1 pixels par pixel de tuile.</translation>
    </message>
    <message>
        <source>A picture of %1 holds %2 blocks of %3×%3, fewer than the count of %4 tiles.</source>
        <translation>Une image de %1 contient %2 blocs de %3×%3, moins que le nombre de %4 tuiles.</translation>
    </message>
</context>
<context>
    <name>RawTiles</name>
    <message numerus="yes">
        <source>The data hold %n byte(s), fewer than the %1 bytes of one tile.</source>
        <translation>
            <numerusform>Les données contiennent %n octet, moins que les %1 octets d’une tuile.</numerusform>
            <numerusform>Les données contiennent %n octets, moins que les %1 octets d’une tuile.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The data hold %n byte(s), fewer than the %1 bytes of one sprite of %2×%3 pixels.</source>
        <translation>
            <numerusform>Les données contiennent %n octet, moins que les %1 octets d’un sprite de %2×%3 pixels.</numerusform>
            <numerusform>Les données contiennent %n octets, moins que les %1 octets d’un sprite de %2×%3 pixels.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The data make %n tile(s); a tileset holds at most %1.</source>
        <translation>
            <numerusform>Les données font %n tuile&#xa0;; un jeu de tuiles en contient au plus %1.</numerusform>
            <numerusform>Les données font %n tuiles&#xa0;; un jeu de tuiles en contient au plus %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The data end in %n byte(s) that make no whole tile, which are left out.</source>
        <translation>
            <numerusform>Les données se terminent par %n octet qui ne fait pas une tuile entière et qui est laissé de côté.</numerusform>
            <numerusform>Les données se terminent par %n octets qui ne font pas une tuile entière et qui sont laissés de côté.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The data end in %n byte(s) that make no whole sprite of %1×%2 pixels, which are left out.</source>
        <translation>
            <numerusform>Les données se terminent par %n octet qui ne fait pas un sprite entier de %1×%2 pixels et qui est laissé de côté.</numerusform>
            <numerusform>Les données se terminent par %n octets qui ne font pas un sprite entier de %1×%2 pixels et qui sont laissés de côté.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SourceExpression</name>
    <message>
        <source>Line %1 holds %2, which is empty where a value belongs.</source>
        <translation>La ligne %1 contient %2, qui est vide là où une valeur est attendue.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which is empty where a value belongs.</source>
        <translation>La ligne %1 de %2 contient %3, qui est vide là où une valeur est attendue.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which is not a byte value or an expression of numbers and constants.</source>
        <translation>La ligne %1 contient %2, qui n&apos;est ni un octet ni une expression de nombres et de constantes.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which is not a byte value or an expression of numbers and constants.</source>
        <translation>La ligne %1 de %2 contient %3, qui n&apos;est ni un octet ni une expression de nombres et de constantes.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which divides by zero.</source>
        <translation>La ligne %1 contient %2, qui divise par zéro.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which divides by zero.</source>
        <translation>La ligne %1 de %2 contient %3, qui divise par zéro.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which mixes %3 and %4 without parentheses; assemblers differ in which they work out first, so put parentheses round the part meant first.</source>
        <translation>La ligne %1 contient %2, qui mêle %3 et %4 sans parenthèses&#xa0;; les assembleurs ne calculent pas tous le même en premier, alors mettez entre parenthèses la partie à calculer d&apos;abord.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which mixes %4 and %5 without parentheses; assemblers differ in which they work out first, so put parentheses round the part meant first.</source>
        <translation>La ligne %1 de %2 contient %3, qui mêle %4 et %5 sans parenthèses&#xa0;; les assembleurs ne calculent pas tous le même en premier, alors mettez entre parenthèses la partie à calculer d&apos;abord.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which opens a parenthesis it does not close.</source>
        <translation>La ligne %1 contient %2, qui ouvre une parenthèse sans la refermer.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which opens a parenthesis it does not close.</source>
        <translation>La ligne %1 de %2 contient %3, qui ouvre une parenthèse sans la refermer.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which nests too deeply to read.</source>
        <translation>La ligne %1 contient %2, qui est imbriquée trop profondément pour être lue.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which nests too deeply to read.</source>
        <translation>La ligne %1 de %2 contient %3, qui est imbriquée trop profondément pour être lue.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which ends where a value belongs.</source>
        <translation>La ligne %1 contient %2, qui s&apos;arrête là où une valeur est attendue.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which ends where a value belongs.</source>
        <translation>La ligne %1 de %2 contient %3, qui s&apos;arrête là où une valeur est attendue.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which is the address being assembled, known only to the assembler.</source>
        <translation>La ligne %1 contient %2, qui est l&apos;adresse en cours d&apos;assemblage, connue du seul assembleur.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which is the address being assembled, known only to the assembler.</source>
        <translation>La ligne %1 de %2 contient %3, qui est l&apos;adresse en cours d&apos;assemblage, connue du seul assembleur.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which is not a number in any form C writes.</source>
        <translation>La ligne %1 contient %2, qui n&apos;est un nombre sous aucune forme du C.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which is not a number in any form C writes.</source>
        <translation>La ligne %1 de %2 contient %3, qui n&apos;est un nombre sous aucune forme du C.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which is not a number in any form assemblers write.</source>
        <translation>La ligne %1 contient %2, qui n&apos;est un nombre sous aucune forme des assembleurs.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which is not a number in any form assemblers write.</source>
        <translation>La ligne %1 de %2 contient %3, qui n&apos;est un nombre sous aucune forme des assembleurs.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which opens a character constant it does not close.</source>
        <translation>La ligne %1 contient %2, qui ouvre une constante caractère sans la refermer.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which opens a character constant it does not close.</source>
        <translation>La ligne %1 de %2 contient %3, qui ouvre une constante caractère sans la refermer.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which is not one character.</source>
        <translation>La ligne %1 contient %2, qui n&apos;est pas un seul caractère.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which is not one character.</source>
        <translation>La ligne %1 de %2 contient %3, qui n&apos;est pas un seul caractère.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, a name the file does not define.</source>
        <translation>La ligne %1 contient %2, un nom que le fichier ne définit pas.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, a name the file does not define.</source>
        <translation>La ligne %1 de %2 contient %3, un nom que le fichier ne définit pas.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which uses %3, a name the file does not define.</source>
        <translation>La ligne %1 contient %2, qui utilise %3, un nom que le fichier ne définit pas.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which uses %4, a name the file does not define.</source>
        <translation>La ligne %1 de %2 contient %3, qui utilise %4, un nom que le fichier ne définit pas.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which uses %3, a macro that takes arguments.</source>
        <translation>La ligne %1 contient %2, qui utilise %3, une macro à arguments.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which uses %4, a macro that takes arguments.</source>
        <translation>La ligne %1 de %2 contient %3, qui utilise %4, une macro à arguments.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which uses %3, a name defined without a value.</source>
        <translation>La ligne %1 contient %2, qui utilise %3, un nom défini sans valeur.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which uses %4, a name defined without a value.</source>
        <translation>La ligne %1 de %2 contient %3, qui utilise %4, un nom défini sans valeur.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which uses %3, a name defined in terms of itself.</source>
        <translation>La ligne %1 contient %2, qui utilise %3, un nom défini par lui-même.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which uses %4, a name defined in terms of itself.</source>
        <translation>La ligne %1 de %2 contient %3, qui utilise %4, un nom défini par lui-même.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which is not defined(NAME) as a condition writes it.</source>
        <translation>La ligne %1 contient %2, qui n&apos;est pas defined(NOM) tel qu&apos;une condition l&apos;écrit.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which is not defined(NAME) as a condition writes it.</source>
        <translation>La ligne %1 de %2 contient %3, qui n&apos;est pas defined(NOM) tel qu&apos;une condition l&apos;écrit.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which is outside -128 to 255.</source>
        <translation>La ligne %1 contient %2, qui est hors de -128 à 255.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which is outside -128 to 255.</source>
        <translation>La ligne %1 de %2 contient %3, qui est hors de -128 à 255.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which comes to %3, outside -128 to 255.</source>
        <translation>La ligne %1 contient %2, qui vaut %3, hors de -128 à 255.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which comes to %4, outside -128 to 255.</source>
        <translation>La ligne %1 de %2 contient %3, qui vaut %4, hors de -128 à 255.</translation>
    </message>
</context>
<context>
    <name>SourceIncludes</name>
    <message>
        <source>standard input</source>
        <translation>l&apos;entrée standard</translation>
    </message>
    <message>
        <source>Line %1 holds an include that names no file.</source>
        <translation>La ligne %1 contient une inclusion qui ne nomme aucun fichier.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds an include that names no file.</source>
        <translation>La ligne %1 de %2 contient une inclusion qui ne nomme aucun fichier.</translation>
    </message>
    <message>
        <source>Line %1 includes %2, which was not found.</source>
        <translation>La ligne %1 inclut %2, qui est introuvable.</translation>
    </message>
    <message>
        <source>Line %1 of %2 includes %3, which was not found.</source>
        <translation>La ligne %1 de %2 inclut %3, qui est introuvable.</translation>
    </message>
    <message>
        <source>Line %1 includes %2, which is already being read: the includes go round in a circle (%3).</source>
        <translation>La ligne %1 inclut %2, qui est déjà en cours de lecture&#xa0;: les inclusions tournent en rond (%3).</translation>
    </message>
    <message>
        <source>Line %1 of %2 includes %3, which is already being read: the includes go round in a circle (%4).</source>
        <translation>La ligne %1 de %2 inclut %3, qui est déjà en cours de lecture&#xa0;: les inclusions tournent en rond (%4).</translation>
    </message>
    <message>
        <source>Line %1 includes %2, more than %3 includes deep.</source>
        <translation>La ligne %1 inclut %2, à plus de %3 niveaux d&apos;inclusion.</translation>
    </message>
    <message>
        <source>Line %1 of %2 includes %3, more than %4 includes deep.</source>
        <translation>La ligne %1 de %2 inclut %3, à plus de %4 niveaux d&apos;inclusion.</translation>
    </message>
    <message>
        <source>Line %1 includes %2, which takes the source and its includes past %3 MiB, the most that is read.</source>
        <translation>La ligne %1 inclut %2, qui porte la source et ses inclusions au-delà de %3 Mio, le maximum lu.</translation>
    </message>
    <message>
        <source>Line %1 of %2 includes %3, which takes the source and its includes past %4 MiB, the most that is read.</source>
        <translation>La ligne %1 de %2 inclut %3, qui porte la source et ses inclusions au-delà de %4 Mio, le maximum lu.</translation>
    </message>
    <message>
        <source>Line %1 includes %2, which is a picture or a calculator file, not source text or data.</source>
        <translation>La ligne %1 inclut %2, qui est une image ou un fichier de calculatrice, pas du texte source ni des données.</translation>
    </message>
    <message>
        <source>Line %1 of %2 includes %3, which is a picture or a calculator file, not source text or data.</source>
        <translation>La ligne %1 de %2 inclut %3, qui est une image ou un fichier de calculatrice, pas du texte source ni des données.</translation>
    </message>
</context>
<context>
    <name>SourceReader</name>
    <message>
        <source>Line %1 opens a conditional that the file does not close.</source>
        <translation>La ligne %1 ouvre une condition que le fichier ne referme pas.</translation>
    </message>
    <message>
        <source>Line %1 of %2 opens a conditional that the file does not close.</source>
        <translation>La ligne %1 de %2 ouvre une condition que le fichier ne referme pas.</translation>
    </message>
    <message>
        <source>Line %1 holds %2 without a conditional it belongs to.</source>
        <translation>La ligne %1 contient %2 sans la condition à laquelle il appartient.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3 without a conditional it belongs to.</source>
        <translation>La ligne %1 de %2 contient %3 sans la condition à laquelle il appartient.</translation>
    </message>
    <message>
        <source>The array &quot;%2&quot; from line %1 is not closed with }.</source>
        <translation>Le tableau «&#xa0;%2&#xa0;» de la ligne %1 n&apos;est pas fermé par }.</translation>
    </message>
    <message>
        <source>The array &quot;%3&quot; from line %1 of %2 is not closed with }.</source>
        <translation>Le tableau «&#xa0;%3&#xa0;» de la ligne %1 de %2 n&apos;est pas fermé par }.</translation>
    </message>
    <message>
        <source>The array &quot;%1&quot; is defined twice, on lines %2 and %3.</source>
        <translation>Le tableau «&#xa0;%1&#xa0;» est défini deux fois, aux lignes %2 et %3.</translation>
    </message>
    <message>
        <source>The label &quot;%1&quot; is defined twice, on lines %2 and %3.</source>
        <translation>L&apos;étiquette «&#xa0;%1&#xa0;» est définie deux fois, aux lignes %2 et %3.</translation>
    </message>
    <message>
        <source>The array &quot;%1&quot; is defined twice, on line %2 of %3 and on line %4 of %5.</source>
        <translation>Le tableau «&#xa0;%1&#xa0;» est défini deux fois, à la ligne %2 de %3 et à la ligne %4 de %5.</translation>
    </message>
    <message>
        <source>The label &quot;%1&quot; is defined twice, on line %2 of %3 and on line %4 of %5.</source>
        <translation>L&apos;étiquette «&#xa0;%1&#xa0;» est définie deux fois, à la ligne %2 de %3 et à la ligne %4 de %5.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, a word directive, not bytes.</source>
        <translation>La ligne %1 contient %2, une directive de mots, pas d&apos;octets.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, a word directive, not bytes.</source>
        <translation>La ligne %1 de %2 contient %3, une directive de mots, pas d&apos;octets.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, a string directive, not bytes.</source>
        <translation>La ligne %1 contient %2, une directive de chaîne, pas d&apos;octets.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, a string directive, not bytes.</source>
        <translation>La ligne %1 de %2 contient %3, une directive de chaîne, pas d&apos;octets.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, reserved space, not bytes.</source>
        <translation>La ligne %1 contient %2, de l&apos;espace réservé, pas des octets.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, reserved space, not bytes.</source>
        <translation>La ligne %1 de %2 contient %3, de l&apos;espace réservé, pas des octets.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which lists no values.</source>
        <translation>La ligne %1 contient %2, qui ne donne aucune valeur.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which lists no values.</source>
        <translation>La ligne %1 de %2 contient %3, qui ne donne aucune valeur.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, with a value missing.</source>
        <translation>La ligne %1 contient %2, où il manque une valeur.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, with a value missing.</source>
        <translation>La ligne %1 de %2 contient %3, où il manque une valeur.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, a name the file does not define, which may come from %3, not found.</source>
        <translation>La ligne %1 contient %2, un nom que le fichier ne définit pas et qui vient peut-être de %3, introuvable.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, a name the file does not define, which may come from %4, not found.</source>
        <translation>La ligne %1 de %2 contient %3, un nom que le fichier ne définit pas et qui vient peut-être de %4, introuvable.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which uses %3, a name the file does not define, which may come from %4, not found.</source>
        <translation>La ligne %1 contient %2, qui utilise %3, un nom que le fichier ne définit pas et qui vient peut-être de %4, introuvable.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which uses %4, a name the file does not define, which may come from %5, not found.</source>
        <translation>La ligne %1 de %2 contient %3, qui utilise %4, un nom que le fichier ne définit pas et qui vient peut-être de %5, introuvable.</translation>
    </message>
</context>
<context>
    <name>SourceTiles</name>
    <message numerus="yes">
        <source>%1 (%n byte(s))</source>
        <translation>
            <numerusform>%1 (%n octet)</numerusform>
            <numerusform>%1 (%n octets)</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no label &quot;%1&quot;.</source>
        <translation>Il n’y a pas d’étiquette «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>There is no array &quot;%1&quot;.</source>
        <translation>Il n’y a pas de tableau «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>No label holds byte data.</source>
        <translation>Aucune étiquette ne contient de données en octets.</translation>
    </message>
    <message>
        <source>No array holds byte data.</source>
        <translation>Aucun tableau ne contient de données en octets.</translation>
    </message>
    <message>
        <source>The labels with byte data are %1.</source>
        <translation>Les étiquettes contenant des données en octets sont %1.</translation>
    </message>
    <message>
        <source>The arrays with byte data are %1.</source>
        <translation>Les tableaux contenant des données en octets sont %1.</translation>
    </message>
    <message>
        <source>The label &quot;%1&quot; holds no byte data.</source>
        <translation>L’étiquette «&#xa0;%1&#xa0;» ne contient aucune donnée en octets.</translation>
    </message>
    <message>
        <source>The array &quot;%1&quot; holds no byte data.</source>
        <translation>Le tableau «&#xa0;%1&#xa0;» ne contient aucune donnée en octets.</translation>
    </message>
    <message>
        <source>The file holds no byte data (.db, .byte, db or defb lines).</source>
        <translation>Le fichier ne contient aucune donnée en octets (lignes .db, .byte, db ou defb).</translation>
    </message>
    <message>
        <source>The file holds no array initializer (name[] = { … }).</source>
        <translation>Le fichier ne contient aucun initialiseur de tableau (nom[] = { … }).</translation>
    </message>
    <message>
        <source>The labels whose data are plain bytes are %1.</source>
        <translation>Les étiquettes dont les données sont de simples octets sont %1.</translation>
    </message>
    <message>
        <source>The arrays whose data are plain bytes are %1.</source>
        <translation>Les tableaux dont les données sont de simples octets sont %1.</translation>
    </message>
    <message>
        <source>(before the first label)</source>
        <translation>(avant la première étiquette)</translation>
    </message>
    <message>
        <source>The label %1 at line %2 does not begin with a sprite&apos;s width and height, each from 1 to %3 pixels.</source>
        <translation>L’étiquette %1 à la ligne %2 ne commence pas par la largeur et la hauteur d’un sprite, chacune de 1 à %3 pixels.</translation>
    </message>
    <message>
        <source>The array %1 at line %2 does not begin with a sprite&apos;s width and height, each from 1 to %3 pixels.</source>
        <translation>Le tableau %1 à la ligne %2 ne commence pas par la largeur et la hauteur d’un sprite, chacune de 1 à %3 pixels.</translation>
    </message>
    <message numerus="yes">
        <source>The label %1 at line %2 holds %n byte(s), where a sprite of %3×%4 pixels and its two size bytes take %5.</source>
        <translation>
            <numerusform>L’étiquette %1 à la ligne %2 contient %n octet, alors qu’un sprite de %3×%4 pixels et ses deux octets de taille en occupent %5.</numerusform>
            <numerusform>L’étiquette %1 à la ligne %2 contient %n octets, alors qu’un sprite de %3×%4 pixels et ses deux octets de taille en occupent %5.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The array %1 at line %2 holds %n byte(s), where a sprite of %3×%4 pixels and its two size bytes take %5.</source>
        <translation>
            <numerusform>Le tableau %1 à la ligne %2 contient %n octet, alors qu’un sprite de %3×%4 pixels et ses deux octets de taille en occupent %5.</numerusform>
            <numerusform>Le tableau %1 à la ligne %2 contient %n octets, alors qu’un sprite de %3×%4 pixels et ses deux octets de taille en occupent %5.</numerusform>
        </translation>
    </message>
    <message>
        <source>The size bytes of the label %1 at line %2 describe a sprite of %3×%4 pixels, not the %5×%6 asked for.</source>
        <translation>Les octets de taille de l’étiquette %1 à la ligne %2 décrivent un sprite de %3×%4 pixels, et non les %5×%6 demandés.</translation>
    </message>
    <message>
        <source>The size bytes of the array %1 at line %2 describe a sprite of %3×%4 pixels, not the %5×%6 asked for.</source>
        <translation>Les octets de taille du tableau %1 à la ligne %2 décrivent un sprite de %3×%4 pixels, et non les %5×%6 demandés.</translation>
    </message>
    <message>
        <source>The first two bytes of the label %1 at line %2 may be the width and height of a sprite of %3×%4 pixels, which its other bytes hold exactly.</source>
        <translation>Les deux premiers octets de l’étiquette %1 à la ligne %2 sont peut-être la largeur et la hauteur d’un sprite de %3×%4 pixels, que ses autres octets contiennent exactement.</translation>
    </message>
    <message>
        <source>The first two bytes of the array %1 at line %2 may be the width and height of a sprite of %3×%4 pixels, which its other bytes hold exactly.</source>
        <translation>Les deux premiers octets du tableau %1 à la ligne %2 sont peut-être la largeur et la hauteur d’un sprite de %3×%4 pixels, que ses autres octets contiennent exactement.</translation>
    </message>
    <message>
        <source>They are read as rows of 8×8 tiles.</source>
        <translation>Ils sont lus comme lignes de tuiles de 8×8.</translation>
    </message>
    <message numerus="yes">
        <source>Its %n byte(s) are no whole number of 8-byte tiles.</source>
        <translation>
            <numerusform>Son %n octet ne fait pas un nombre entier de tuiles de 8 octets.</numerusform>
            <numerusform>Ses %n octets ne font pas un nombre entier de tuiles de 8 octets.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The label %1 at line %2 holds %n byte(s), which are no whole number of 8-byte tiles.</source>
        <translation>
            <numerusform>L’étiquette %1 à la ligne %2 contient %n octet, qui ne fait pas un nombre entier de tuiles de 8 octets.</numerusform>
            <numerusform>L’étiquette %1 à la ligne %2 contient %n octets, qui ne font pas un nombre entier de tuiles de 8 octets.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The array %1 at line %2 holds %n byte(s), which are no whole number of 8-byte tiles.</source>
        <translation>
            <numerusform>Le tableau %1 à la ligne %2 contient %n octet, qui ne fait pas un nombre entier de tuiles de 8 octets.</numerusform>
            <numerusform>Le tableau %1 à la ligne %2 contient %n octets, qui ne font pas un nombre entier de tuiles de 8 octets.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The label %1 at line %2 holds %n byte(s), which are no whole number of %3×%4 sprites of %5 bytes.</source>
        <translation>
            <numerusform>L’étiquette %1 à la ligne %2 contient %n octet, qui ne fait pas un nombre entier de sprites de %3×%4 de %5 octets.</numerusform>
            <numerusform>L’étiquette %1 à la ligne %2 contient %n octets, qui ne font pas un nombre entier de sprites de %3×%4 de %5 octets.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The array %1 at line %2 holds %n byte(s), which are no whole number of %3×%4 sprites of %5 bytes.</source>
        <translation>
            <numerusform>Le tableau %1 à la ligne %2 contient %n octet, qui ne fait pas un nombre entier de sprites de %3×%4 de %5 octets.</numerusform>
            <numerusform>Le tableau %1 à la ligne %2 contient %n octets, qui ne font pas un nombre entier de sprites de %3×%4 de %5 octets.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpriteLayout</name>
    <message>
        <source>a sprite size is WIDTHxHEIGHT, each from 1 to %1 pixels, such as 16x16, not &quot;%2&quot;.</source>
        <translation>une taille de sprite s’écrit LARGEURxHAUTEUR, chacune de 1 à %1 pixels, par exemple 16x16, et non «&#xa0;%2&#xa0;».</translation>
    </message>
</context>
<context>
    <name>SystemErrors</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>C&apos;est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The folder it would go in does not exist.</source>
        <translation>Le dossier où il irait n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The system denies permission to read it.</source>
        <translation>Le système refuse l&apos;autorisation de le lire.</translation>
    </message>
    <message>
        <source>The system denies permission to write it.</source>
        <translation>Le système refuse l&apos;autorisation de l&apos;écrire.</translation>
    </message>
    <message>
        <source>A part of its path is a file, not a folder.</source>
        <translation>Une partie de son chemin est un fichier, pas un dossier.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>The disk quota is used up.</source>
        <translation>Le quota de disque est épuisé.</translation>
    </message>
    <message>
        <source>The file is larger than the system allows.</source>
        <translation>Le fichier est plus grand que ce que le système permet.</translation>
    </message>
    <message>
        <source>The file would be larger than the system allows.</source>
        <translation>Le fichier serait plus grand que ce que le système permet.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Le disque est en lecture seule.</translation>
    </message>
    <message>
        <source>The disk reports an input/output error.</source>
        <translation>Le disque signale une erreur d&apos;entrée/sortie.</translation>
    </message>
    <message>
        <source>The file name is too long for the system.</source>
        <translation>Le nom de fichier est trop long pour le système.</translation>
    </message>
    <message>
        <source>The system gave no reason why it could not be written.</source>
        <translation>Le système n&apos;a donné aucune raison pour laquelle il n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>The system gave no reason why it could not be read.</source>
        <translation>Le système n&apos;a donné aucune raison pour laquelle il n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>It could not be written: %1.</source>
        <translation>Il n&apos;a pas pu être écrit&#xa0;: %1.</translation>
    </message>
    <message>
        <source>It could not be read: %1.</source>
        <translation>Il n&apos;a pas pu être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Standard output is closed.</source>
        <translation>La sortie standard est fermée.</translation>
    </message>
    <message>
        <source>Standard output was closed before all was written.</source>
        <translation>La sortie standard a été fermée avant que tout soit écrit.</translation>
    </message>
    <message>
        <source>It is a symbolic link to a file that does not exist.</source>
        <translation>C&apos;est un lien symbolique vers un fichier qui n&apos;existe pas.</translation>
    </message>
</context>
<context>
    <name>TextNumbers</name>
    <message>
        <source>Line %1 holds %2, which assemblers read as a name; write it with a leading 0 (0%3) for the number.</source>
        <translation>La ligne %1 contient %2, que les assembleurs lisent comme un nom&#xa0;; écrivez-le avec un 0 devant (0%3) pour le nombre.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which assemblers read as a name; write it with a leading 0 (0%4) for the number.</source>
        <translation>La ligne %1 de %2 contient %3, que les assembleurs lisent comme un nom&#xa0;; écrivez-le avec un 0 devant (0%4) pour le nombre.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which is too large a number.</source>
        <translation>La ligne %1 contient %2, qui est un nombre trop grand.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which is too large a number.</source>
        <translation>La ligne %1 de %2 contient %3, qui est un nombre trop grand.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which is a string, not a byte value.</source>
        <translation>La ligne %1 contient %2, qui est une chaîne, pas un octet.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which is a string, not a byte value.</source>
        <translation>La ligne %1 de %2 contient %3, qui est une chaîne, pas un octet.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which is a character, not a byte value.</source>
        <translation>La ligne %1 contient %2, qui est un caractère, pas un octet.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which is a character, not a byte value.</source>
        <translation>La ligne %1 de %2 contient %3, qui est un caractère, pas un octet.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which is not a byte value.</source>
        <translation>La ligne %1 contient %2, qui n&apos;est pas un octet.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which is not a byte value.</source>
        <translation>La ligne %1 de %2 contient %3, qui n&apos;est pas un octet.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which is outside 0 to 255.</source>
        <translation>La ligne %1 contient %2, qui est hors de 0 à 255.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds %3, which is outside 0 to 255.</source>
        <translation>La ligne %1 de %2 contient %3, qui est hors de 0 à 255.</translation>
    </message>
</context>
<context>
    <name>TilesetReport</name>
    <message>
        <source>%1 picture %2</source>
        <translation>image %2 de la %1</translation>
    </message>
    <message>
        <source>%1 AppVar %2</source>
        <translation>AppVar %2 de la %1</translation>
    </message>
    <message>
        <source>%1 program %2</source>
        <translation>programme %2 de la %1</translation>
    </message>
    <message numerus="yes">
        <source>%1×%2, %n tile(s): %3 to %4</source>
        <translation>
            <numerusform>%1×%2, %n tuile&#xa0;: %3 à %4</numerusform>
            <numerusform>%1×%2, %n tuiles&#xa0;: %3 à %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %2×%3, %n tile(s): %4 to %5</source>
        <translation>
            <numerusform>%1, %2×%3, %n tuile&#xa0;: %4 à %5</numerusform>
            <numerusform>%1, %2×%3, %n tuiles&#xa0;: %4 à %5</numerusform>
        </translation>
    </message>
    <message>
        <source>sprites</source>
        <translation>sprites</translation>
    </message>
    <message>
        <source>sprite</source>
        <translation>sprite</translation>
    </message>
    <message>
        <source>The first solid tile, %1, is at or beyond the count %2.</source>
        <translation>La première tuile solide, %1, est au niveau du nombre %2 ou au-delà.</translation>
    </message>
    <message>
        <source>The first hurty tile, %1, is at or beyond the count %2.</source>
        <translation>La première tuile blessante, %1, est au niveau du nombre %2 ou au-delà.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>The count is 0: the file holds no tiles.</source>
        <translation>Le nombre est 0&#xa0;: le fichier ne contient aucune tuile.</translation>
    </message>
    <message numerus="yes">
        <source>The file is too short for its %n tile(s), which need %1 bytes; the missing bytes read as 0.</source>
        <translation>
            <numerusform>Le fichier est trop court pour sa %n tuile, qui demande %1 octets&#xa0;; les octets manquants valent 0.</numerusform>
            <numerusform>Le fichier est trop court pour ses %n tuiles, qui demandent %1 octets&#xa0;; les octets manquants valent 0.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n byte(s) after the last tile, which are ignored.</source>
        <translation>
            <numerusform>Le fichier contient %n octet après la dernière tuile, qui est ignoré.</numerusform>
            <numerusform>Le fichier contient %n octets après la dernière tuile, qui sont ignorés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n byte(s) after the head, which are ignored.</source>
        <translation>
            <numerusform>Le fichier contient %n octet après l’en-tête, qui est ignoré.</numerusform>
            <numerusform>Le fichier contient %n octets après l’en-tête, qui sont ignorés.</numerusform>
        </translation>
    </message>
    <message>
        <source>The head does not begin with &quot;%1&quot;.</source>
        <translation>L’en-tête ne commence pas par «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>files read</source>
        <translation>fichiers lus</translation>
    </message>
    <message>
        <source>array</source>
        <translation>tableau</translation>
    </message>
    <message>
        <source>label</source>
        <translation>étiquette</translation>
    </message>
    <message>
        <source>(before the first label)</source>
        <translation>(avant la première étiquette)</translation>
    </message>
    <message>
        <source>%1 (not plain bytes)</source>
        <translation>%1 (pas de simples octets)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n byte(s))</source>
        <translation>
            <numerusform>%1 (%n octet)</numerusform>
            <numerusform>%1 (%n octets)</numerusform>
        </translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>header</source>
        <translation>en-tête</translation>
    </message>
    <message>
        <source>tiles</source>
        <translation>tuiles</translation>
    </message>
    <message>
        <source>first solid</source>
        <translation>première solide</translation>
    </message>
    <message>
        <source>first hurty</source>
        <translation>première blessante</translation>
    </message>
    <message>
        <source>held in</source>
        <translation>contenu dans</translation>
    </message>
    <message>
        <source>odd</source>
        <translation>anomalie</translation>
    </message>
    <message>
        <source>%1 picture %2, archived</source>
        <translation>image %2 de la %1, archivée</translation>
    </message>
    <message>
        <source>%1 AppVar %2, archived</source>
        <translation>AppVar %2 de la %1, archivée</translation>
    </message>
    <message>
        <source>%1 program %2, protected, archived</source>
        <translation>programme %2 de la %1, protégé, archivé</translation>
    </message>
    <message>
        <source>%1 program %2, protected</source>
        <translation>programme %2 de la %1, protégé</translation>
    </message>
    <message>
        <source>%1 program %2, archived</source>
        <translation>programme %2 de la %1, archivé</translation>
    </message>
</context>
<context>
    <name>TransferPlugin</name>
    <message>
        <source>%1: %2</source>
        <comment>a file, then what its conversion lost or made up</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
</TS>
