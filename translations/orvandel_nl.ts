<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Er is een onverwachte fout opgetreden.</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>het is een apparaat, geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is a named pipe, not a regular file</source>
        <translation>het is een named pipe, geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>het is een socket, geen gewoon bestand</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; is not writable, so the file cannot be replaced safely</source>
        <translation>de map ‘%1’ is niet schrijfbaar, dus het bestand kan niet veilig worden vervangen</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; is not writable</source>
        <translation>de map ‘%1’ is niet schrijfbaar</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>kan ‘%1’ niet schrijven: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>het is een map</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>die map bestaat niet</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>het bestand is alleen-lezen</translation>
    </message>
    <message>
        <source>the name must end in .bmp, .png or .svg, which chooses the format</source>
        <translation>de naam moet eindigen op .bmp, .png of .svg, want dat bepaalt het formaat</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder</source>
        <translation>‘%1’ is geen map</translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>te veel niveaus van symbolische koppelingen</translation>
    </message>
    <message>
        <source>it is on a read-only file system</source>
        <translation>het staat op een alleen-lezen bestandssysteem</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, in a folder that does not exist</source>
        <translation>het is een koppeling naar ‘%1’, in een map die niet bestaat</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; is on a read-only file system</source>
        <translation>de map ‘%1’ staat op een alleen-lezen bestandssysteem</translation>
    </message>
    <message>
        <source>more than one name in &quot;%1&quot; shows as &quot;%2&quot;; rename one of them</source>
        <translation>meer dan één naam in ‘%1’ wordt getoond als ‘%2’; hernoem er een</translation>
    </message>
    <message>
        <source>it was moved or linked elsewhere while it was being written</source>
        <translation>het is tijdens het schrijven verplaatst of elders gekoppeld</translation>
    </message>
</context>
<context>
    <name>PointDescription</name>
    <message numerus="yes">
        <source>%n diagonals cross here: %1</source>
        <extracomment>Tooltip over a crossing point: how many diagonals pass through it, then which, as pairs of vertex numbers.</extracomment>
        <translation>
            <numerusform>Door dit punt gaat %n diagonaal: %1</numerusform>
            <numerusform>Door dit punt gaan %n diagonalen: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 pixels from the centre, at %2° from the top</source>
        <extracomment>Where the crossing point lies: its distance from the centre, and its angle clockwise from the top.</extracomment>
        <translation>%1 pixels van het middelpunt, op %2° vanaf boven</translation>
    </message>
    <message numerus="yes">
        <source>a region of %n sides</source>
        <extracomment>Tooltip over a region of the figure (a polygon the diagonals cut out): its number of sides.</extracomment>
        <translation>
            <numerusform>een gebied met %n zijde</numerusform>
            <numerusform>een gebied met %n zijden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>regions with as many sides: %n</source>
        <extracomment>How many regions of the figure have that many sides.</extracomment>
        <translation>
            <numerusform>gebieden met evenveel zijden: %n</numerusform>
            <numerusform>gebieden met evenveel zijden: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RegionLegend</name>
    <message>
        <source>regions by sides</source>
        <extracomment>Title of the legend beside the statistics panel: the regions counted by their number of sides.</extracomment>
        <translation>gebieden per aantal zijden</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <extracomment>The legend&apos;s last row: the regions of this many sides or more.</extracomment>
        <translation>%1 of meer</translation>
    </message>
    <message>
        <source>regions</source>
        <extracomment>All the regions of the figure.</extracomment>
        <translation>gebieden</translation>
    </message>
    <message>
        <source>segments</source>
        <extracomment>The pieces into which the crossing points cut the edges and diagonals.</extracomment>
        <translation>lijnstukken</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>bitmap</source>
        <translation>bitmap</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>PNG-afbeelding</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>SVG-tekening</translation>
    </message>
    <message>
        <source>The file name is blank: type a name to save under.</source>
        <translation>De bestandsnaam is leeg: typ een naam om onder op te slaan.</translation>
    </message>
    <message>
        <source>&amp;as shown, with crossing markers and statistics</source>
        <extracomment>A check box under the file&apos;s name: the picture is saved as the drawing area shows it.</extracomment>
        <translation>&amp;zoals getoond, met snijpunten en statistiek</translation>
    </message>
</context>
<context>
    <name>StatisticsPanel</name>
    <message>
        <source>statistics</source>
        <translation>statistiek</translation>
    </message>
    <message>
        <source>edges/angles</source>
        <extracomment>The number n, which counts the edges and the angles alike.</extracomment>
        <translation>zijden/hoeken</translation>
    </message>
    <message>
        <source>diagonals</source>
        <translation>diagonalen</translation>
    </message>
    <message>
        <source>intersections</source>
        <extracomment>Heading of the rows that count crossing points by the number of diagonals through them.</extracomment>
        <translation>snijpunten</translation>
    </message>
    <message>
        <source>center</source>
        <extracomment>The number of diagonals through the centre.</extracomment>
        <translation>middelpunt</translation>
    </message>
    <message>
        <source>repaint to close statistics</source>
        <extracomment>The panel stays until the button &quot;repaint&quot; draws the figure afresh.</extracomment>
        <translation>hertekenen om te sluiten</translation>
    </message>
</context>
<context>
    <name>orvandel::TForm1</name>
    <message>
        <source>black</source>
        <translation>zwart</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>kastanjebruin</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rood</translation>
    </message>
    <message>
        <source>lime green</source>
        <translation>limoengroen</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oranje</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>geel</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blauw</translation>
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
        <translation>grijs</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>zilver</translation>
    </message>
    <message>
        <source>white</source>
        <translation>wit</translation>
    </message>
    <message>
        <source>thin</source>
        <translation>dun</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>middel</translation>
    </message>
    <message>
        <source>thick</source>
        <translation>dik</translation>
    </message>
    <message>
        <source>a regular polygon with %1 edges and all its diagonals</source>
        <translation>een regelmatige %1-hoek met al zijn diagonalen</translation>
    </message>
    <message>
        <source>, lines of your own: %1</source>
        <translation>, eigen lijnen: %1</translation>
    </message>
    <message>
        <source>, crossing points marked</source>
        <translation>, snijpunten gemarkeerd</translation>
    </message>
    <message>
        <source>, magnifier lens at %1, %2</source>
        <translation>, vergrootglas op %1, %2</translation>
    </message>
    <message>
        <source>drawing area</source>
        <translation>tekenvlak</translation>
    </message>
    <message>
        <source>edges</source>
        <extracomment>Above the number of the polygon&apos;s edges (and so of its vertices).</extracomment>
        <translation>zijden</translation>
    </message>
    <message>
        <source>angle</source>
        <extracomment>Above the central angle 360/n in degrees.</extracomment>
        <translation>hoek</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation>%1 graden</translation>
    </message>
    <message>
        <source>pen color</source>
        <translation>penkleur</translation>
    </message>
    <message>
        <source>pen width</source>
        <translation>pendikte</translation>
    </message>
    <message>
        <source>magnifier zoom</source>
        <translation>vergroting</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>The magnifier is on (and the next text, off).</extracomment>
        <translation>aan</translation>
    </message>
    <message>
        <source>off</source>
        <translation>uit</translation>
    </message>
    <message>
        <source>magnifier</source>
        <translation>vergrootglas</translation>
    </message>
    <message>
        <source>save image to</source>
        <extracomment>Above the two buttons &quot;file&quot; and &quot;clipboard&quot;.</extracomment>
        <translation>afbeelding opslaan in</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>Button: saves the picture to a file the user names.</extracomment>
        <translation>bestand</translation>
    </message>
    <message>
        <source>clipboard</source>
        <translation>klembord</translation>
    </message>
    <message>
        <source>repaint</source>
        <extracomment>Button: draws the figure afresh.</extracomment>
        <translation>hertekenen</translation>
    </message>
    <message>
        <source>statistics</source>
        <translation>statistiek</translation>
    </message>
    <message>
        <source>intersections</source>
        <extracomment>Check box: marks the points where diagonals cross.</extracomment>
        <translation>snijpunten</translation>
    </message>
    <message>
        <source>integer angles</source>
        <extracomment>Check box: the edge count visits only the n whose angle 360/n is a whole number.</extracomment>
        <translation>gehele hoeken</translation>
    </message>
    <message>
        <source>reset</source>
        <extracomment>Button: back to the triangle, crossings off.</extracomment>
        <translation>terugzetten</translation>
    </message>
    <message>
        <source>Save the picture to a BMP, PNG or SVG file</source>
        <translation>De afbeelding opslaan als BMP-, PNG- of SVG-bestand</translation>
    </message>
    <message>
        <source>Copy the picture to the clipboard</source>
        <translation>De afbeelding naar het klembord kopiëren</translation>
    </message>
    <message>
        <source>Draw the figure afresh, without your lines</source>
        <translation>De figuur opnieuw tekenen, zonder je eigen lijnen</translation>
    </message>
    <message>
        <source>Show the statistics of the crossings</source>
        <translation>De statistiek van de snijpunten tonen</translation>
    </message>
    <message>
        <source>Mark the crossing points</source>
        <translation>De snijpunten markeren</translation>
    </message>
    <message>
        <source>Edges: the left button or %1 adds one, the right button or %2 takes one away; hold the button to keep counting</source>
        <translation>Zijden: de linkermuisknop of %1 telt er een bij, de rechtermuisknop of %2 haalt er een af; houd de knop ingedrukt om door te tellen</translation>
    </message>
    <message>
        <source>Magnifier on or off (%1)</source>
        <translation>Vergrootglas aan of uit (%1)</translation>
    </message>
    <message>
        <source>Magnifier zoom x2, x5 or x10 (%1 for the next)</source>
        <translation>Vergroting van het vergrootglas x2, x5 of x10 (%1 voor de volgende)</translation>
    </message>
    <message>
        <source>Pen color (%1 for the next, %2 for the one before)</source>
        <translation>Penkleur (%1 voor de volgende, %2 voor de vorige)</translation>
    </message>
    <message>
        <source>Pen width (%1 for the next)</source>
        <translation>Pendikte (%1 voor de volgende)</translation>
    </message>
    <message>
        <source>%1 takes back only the last line, %2 or %3 draws it again</source>
        <translation>%1 neemt alleen de laatste lijn terug, %2 of %3 tekent hem opnieuw</translation>
    </message>
    <message>
        <source>; under the pointer: %1</source>
        <extracomment>What the pointer rests on in the drawing area: a crossing point or a region, as its tooltip says.</extracomment>
        <translation>; onder de aanwijzer: %1</translation>
    </message>
    <message>
        <source>typing %1: Enter goes there, Escape cancels</source>
        <extracomment>The digits typed in for the number of edges, before Enter.</extracomment>
        <translation>%1 getypt: Enter gaat erheen, Esc annuleert</translation>
    </message>
    <message>
        <source>regions</source>
        <extracomment>Check box: the figure&apos;s regions filled in the colour of their number of sides.</extracomment>
        <translation>gebieden</translation>
    </message>
    <message>
        <source>%1 copies it as shown, with crossing markers and statistics</source>
        <translation>%1 kopieert de afbeelding zoals getoond, met snijpunten en statistiek</translation>
    </message>
    <message>
        <source>Fill the regions in the colour of their number of sides</source>
        <translation>De gebieden vullen met de kleur van hun aantal zijden</translation>
    </message>
    <message>
        <source>or type a number from 3 to 60 and press Enter</source>
        <translation>of typ een getal van 3 tot 60 en druk op Enter</translation>
    </message>
</context>
</TS>
