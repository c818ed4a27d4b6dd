<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s’est produite.</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>c’est un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a named pipe, not a regular file</source>
        <translation>c’est un tube nommé, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>c’est une socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; is not writable, so the file cannot be replaced safely</source>
        <translation>le dossier «&#xa0;%1&#xa0;» n’est pas accessible en écriture, le fichier ne peut donc pas être remplacé sans risque</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; is not writable</source>
        <translation>le dossier «&#xa0;%1&#xa0;» n’est pas accessible en écriture</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>impossible d’écrire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>ce dossier n’existe pas</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>the name must end in .bmp, .png or .svg, which chooses the format</source>
        <translation>le nom doit se terminer par .bmp, .png ou .svg, ce qui détermine le format</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un dossier</translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>trop de niveaux de liens symboliques</translation>
    </message>
    <message>
        <source>it is on a read-only file system</source>
        <translation>il se trouve sur un système de fichiers en lecture seule</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, in a folder that does not exist</source>
        <translation>c’est un lien vers «&#xa0;%1&#xa0;», dans un dossier qui n’existe pas</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; is on a read-only file system</source>
        <translation>le dossier «&#xa0;%1&#xa0;» se trouve sur un système de fichiers en lecture seule</translation>
    </message>
    <message>
        <source>more than one name in &quot;%1&quot; shows as &quot;%2&quot;; rename one of them</source>
        <translation>plusieurs noms dans «&#xa0;%1&#xa0;» s’affichent comme «&#xa0;%2&#xa0;»&#xa0;; renommez l’un d’eux</translation>
    </message>
    <message>
        <source>it was moved or linked elsewhere while it was being written</source>
        <translation>il a été déplacé ou lié ailleurs pendant l’écriture</translation>
    </message>
</context>
<context>
    <name>PointDescription</name>
    <message numerus="yes">
        <source>%n diagonals cross here: %1</source>
        <extracomment>Tooltip over a crossing point: how many diagonals pass through it, then which, as pairs of vertex numbers.</extracomment>
        <translation>
            <numerusform>%n diagonale passe par ce point : %1</numerusform>
            <numerusform>%n diagonales passent par ce point : %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 pixels from the centre, at %2° from the top</source>
        <extracomment>Where the crossing point lies: its distance from the centre, and its angle clockwise from the top.</extracomment>
        <translation>à %1 pixels du centre, à %2° depuis le haut</translation>
    </message>
    <message numerus="yes">
        <source>a region of %n sides</source>
        <extracomment>Tooltip over a region of the figure (a polygon the diagonals cut out): its number of sides.</extracomment>
        <translation>
            <numerusform>une région à %n côté</numerusform>
            <numerusform>une région à %n côtés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>regions with as many sides: %n</source>
        <extracomment>How many regions of the figure have that many sides.</extracomment>
        <translation>
            <numerusform>régions ayant autant de côtés : %n</numerusform>
            <numerusform>régions ayant autant de côtés : %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RegionLegend</name>
    <message>
        <source>regions by sides</source>
        <extracomment>Title of the legend beside the statistics panel: the regions counted by their number of sides.</extracomment>
        <translation>régions par côtés</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <extracomment>The legend&apos;s last row: the regions of this many sides or more.</extracomment>
        <translation>%1 ou plus</translation>
    </message>
    <message>
        <source>regions</source>
        <extracomment>All the regions of the figure.</extracomment>
        <translation>régions</translation>
    </message>
    <message>
        <source>segments</source>
        <extracomment>The pieces into which the crossing points cut the edges and diagonals.</extracomment>
        <translation>segments</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>bitmap</source>
        <translation>image bitmap</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>image PNG</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>dessin SVG</translation>
    </message>
    <message>
        <source>The file name is blank: type a name to save under.</source>
        <translation>Le nom du fichier est vide&#xa0;: saisissez un nom pour l’enregistrement.</translation>
    </message>
    <message>
        <source>&amp;as shown, with crossing markers and statistics</source>
        <extracomment>A check box under the file&apos;s name: the picture is saved as the drawing area shows it.</extracomment>
        <translation>&amp;tel qu’affiché, avec points d’intersection et statistiques</translation>
    </message>
</context>
<context>
    <name>StatisticsPanel</name>
    <message>
        <source>statistics</source>
        <translation>statistiques</translation>
    </message>
    <message>
        <source>edges/angles</source>
        <extracomment>The number n, which counts the edges and the angles alike.</extracomment>
        <translation>côtés/angles</translation>
    </message>
    <message>
        <source>diagonals</source>
        <translation>diagonales</translation>
    </message>
    <message>
        <source>intersections</source>
        <extracomment>Heading of the rows that count crossing points by the number of diagonals through them.</extracomment>
        <translation>points d’intersection</translation>
    </message>
    <message>
        <source>center</source>
        <extracomment>The number of diagonals through the centre.</extracomment>
        <translation>centre</translation>
    </message>
    <message>
        <source>repaint to close statistics</source>
        <extracomment>The panel stays until the button &quot;repaint&quot; draws the figure afresh.</extracomment>
        <translation>redessiner pour fermer</translation>
    </message>
</context>
<context>
    <name>orvandel::TForm1</name>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>bordeaux</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>lime green</source>
        <translation>vert citron</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>fuchsia</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>argent</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>thin</source>
        <translation>fin</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>moyen</translation>
    </message>
    <message>
        <source>thick</source>
        <translation>épais</translation>
    </message>
    <message>
        <source>a regular polygon with %1 edges and all its diagonals</source>
        <translation>un polygone régulier à %1 côtés avec toutes ses diagonales</translation>
    </message>
    <message>
        <source>, lines of your own: %1</source>
        <translation>, vos lignes&#xa0;: %1</translation>
    </message>
    <message>
        <source>, crossing points marked</source>
        <translation>, points d’intersection marqués</translation>
    </message>
    <message>
        <source>, magnifier lens at %1, %2</source>
        <translation>, loupe en %1, %2</translation>
    </message>
    <message>
        <source>drawing area</source>
        <translation>zone de dessin</translation>
    </message>
    <message>
        <source>edges</source>
        <extracomment>Above the number of the polygon&apos;s edges (and so of its vertices).</extracomment>
        <translation>côtés</translation>
    </message>
    <message>
        <source>angle</source>
        <extracomment>Above the central angle 360/n in degrees.</extracomment>
        <translation>angle</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation>%1 degrés</translation>
    </message>
    <message>
        <source>pen color</source>
        <translation>couleur du trait</translation>
    </message>
    <message>
        <source>pen width</source>
        <translation>épaisseur du trait</translation>
    </message>
    <message>
        <source>magnifier zoom</source>
        <translation>zoom de la loupe</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>The magnifier is on (and the next text, off).</extracomment>
        <translation>activée</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivée</translation>
    </message>
    <message>
        <source>magnifier</source>
        <translation>loupe</translation>
    </message>
    <message>
        <source>save image to</source>
        <extracomment>Above the two buttons &quot;file&quot; and &quot;clipboard&quot;.</extracomment>
        <translation>exporter l’image vers</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>Button: saves the picture to a file the user names.</extracomment>
        <translation>fichier</translation>
    </message>
    <message>
        <source>clipboard</source>
        <translation>presse-papiers</translation>
    </message>
    <message>
        <source>repaint</source>
        <extracomment>Button: draws the figure afresh.</extracomment>
        <translation>redessiner</translation>
    </message>
    <message>
        <source>statistics</source>
        <translation>statistiques</translation>
    </message>
    <message>
        <source>intersections</source>
        <extracomment>Check box: marks the points where diagonals cross.</extracomment>
        <translation>intersections</translation>
    </message>
    <message>
        <source>integer angles</source>
        <extracomment>Check box: the edge count visits only the n whose angle 360/n is a whole number.</extracomment>
        <translation>angles entiers</translation>
    </message>
    <message>
        <source>reset</source>
        <extracomment>Button: back to the triangle, crossings off.</extracomment>
        <translation>réinitialiser</translation>
    </message>
    <message>
        <source>Save the picture to a BMP, PNG or SVG file</source>
        <translation>Enregistrer l’image dans un fichier BMP, PNG ou SVG</translation>
    </message>
    <message>
        <source>Copy the picture to the clipboard</source>
        <translation>Copier l’image dans le presse-papiers</translation>
    </message>
    <message>
        <source>Draw the figure afresh, without your lines</source>
        <translation>Redessiner la figure, sans vos lignes</translation>
    </message>
    <message>
        <source>Show the statistics of the crossings</source>
        <translation>Afficher les statistiques des intersections</translation>
    </message>
    <message>
        <source>Mark the crossing points</source>
        <translation>Marquer les points d’intersection</translation>
    </message>
    <message>
        <source>Edges: the left button or %1 adds one, the right button or %2 takes one away; hold the button to keep counting</source>
        <translation>Côtés&#xa0;: le bouton gauche ou %1 en ajoute un, le bouton droit ou %2 en retire un&#xa0;; maintenez le bouton enfoncé pour continuer à compter</translation>
    </message>
    <message>
        <source>Magnifier on or off (%1)</source>
        <translation>Loupe activée ou désactivée (%1)</translation>
    </message>
    <message>
        <source>Magnifier zoom x2, x5 or x10 (%1 for the next)</source>
        <translation>Zoom de la loupe x2, x5 ou x10 (%1 pour le suivant)</translation>
    </message>
    <message>
        <source>Pen color (%1 for the next, %2 for the one before)</source>
        <translation>Couleur du trait (%1 pour la suivante, %2 pour la précédente)</translation>
    </message>
    <message>
        <source>Pen width (%1 for the next)</source>
        <translation>Épaisseur du trait (%1 pour la suivante)</translation>
    </message>
    <message>
        <source>%1 takes back only the last line, %2 or %3 draws it again</source>
        <translation>%1 annule seulement la dernière ligne, %2 ou %3 la redessine</translation>
    </message>
    <message>
        <source>; under the pointer: %1</source>
        <extracomment>What the pointer rests on in the drawing area: a crossing point or a region, as its tooltip says.</extracomment>
        <translation> ; sous le pointeur : %1</translation>
    </message>
    <message>
        <source>typing %1: Enter goes there, Escape cancels</source>
        <extracomment>The digits typed in for the number of edges, before Enter.</extracomment>
        <translation>saisie de %1 : Entrée pour y aller, Échap pour annuler</translation>
    </message>
    <message>
        <source>regions</source>
        <extracomment>Check box: the figure&apos;s regions filled in the colour of their number of sides.</extracomment>
        <translation>régions</translation>
    </message>
    <message>
        <source>%1 copies it as shown, with crossing markers and statistics</source>
        <translation>%1 la copie telle qu’affichée, avec points d’intersection et statistiques</translation>
    </message>
    <message>
        <source>Fill the regions in the colour of their number of sides</source>
        <translation>Remplir les régions de la couleur de leur nombre de côtés</translation>
    </message>
    <message>
        <source>or type a number from 3 to 60 and press Enter</source>
        <translation>ou tapez un nombre de 3 à 60 puis appuyez sur Entrée</translation>
    </message>
</context>
</TS>
