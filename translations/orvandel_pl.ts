<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Wystąpił nieoczekiwany błąd.</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>to urządzenie, a nie zwykły plik</translation>
    </message>
    <message>
        <source>it is a named pipe, not a regular file</source>
        <translation>to potok nazwany, a nie zwykły plik</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>to gniazdo, a nie zwykły plik</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; is not writable, so the file cannot be replaced safely</source>
        <translation>brak prawa zapisu w katalogu „%1”, więc nie można bezpiecznie zastąpić pliku</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; is not writable</source>
        <translation>brak prawa zapisu w katalogu „%1”</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>nie można zapisać „%1”: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>to katalog</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>nie ma takiego katalogu</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>plik jest tylko do odczytu</translation>
    </message>
    <message>
        <source>the name must end in .bmp, .png or .svg, which chooses the format</source>
        <translation>nazwa musi się kończyć na .bmp, .png lub .svg, co określa format</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder</source>
        <translation>„%1” nie jest katalogiem</translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>zbyt wiele poziomów dowiązań symbolicznych</translation>
    </message>
    <message>
        <source>it is on a read-only file system</source>
        <translation>znajduje się w systemie plików tylko do odczytu</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, in a folder that does not exist</source>
        <translation>to dowiązanie do „%1”, w katalogu, który nie istnieje</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; is on a read-only file system</source>
        <translation>katalog „%1” znajduje się w systemie plików tylko do odczytu</translation>
    </message>
    <message>
        <source>more than one name in &quot;%1&quot; shows as &quot;%2&quot;; rename one of them</source>
        <translation>więcej niż jedna nazwa w „%1” wyświetla się jako „%2”; zmień nazwę jednej z nich</translation>
    </message>
    <message>
        <source>it was moved or linked elsewhere while it was being written</source>
        <translation>w trakcie zapisu został przeniesiony lub dowiązany gdzie indziej</translation>
    </message>
</context>
<context>
    <name>PointDescription</name>
    <message numerus="yes">
        <source>%n diagonals cross here: %1</source>
        <extracomment>Tooltip over a crossing point: how many diagonals pass through it, then which, as pairs of vertex numbers.</extracomment>
        <translation>
            <numerusform>Przez ten punkt przechodzi %n przekątna: %1</numerusform>
            <numerusform>Przez ten punkt przechodzą %n przekątne: %1</numerusform>
            <numerusform>Przez ten punkt przechodzi %n przekątnych: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 pixels from the centre, at %2° from the top</source>
        <extracomment>Where the crossing point lies: its distance from the centre, and its angle clockwise from the top.</extracomment>
        <translation>%1 pikseli od środka, pod kątem %2° od góry</translation>
    </message>
    <message numerus="yes">
        <source>a region of %n sides</source>
        <extracomment>Tooltip over a region of the figure (a polygon the diagonals cut out): its number of sides.</extracomment>
        <translation>
            <numerusform>obszar o %n boku</numerusform>
            <numerusform>obszar o %n bokach</numerusform>
            <numerusform>obszar o %n bokach</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>regions with as many sides: %n</source>
        <extracomment>How many regions of the figure have that many sides.</extracomment>
        <translation>
            <numerusform>obszary o tej samej liczbie boków: %n</numerusform>
            <numerusform>obszary o tej samej liczbie boków: %n</numerusform>
            <numerusform>obszary o tej samej liczbie boków: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RegionLegend</name>
    <message>
        <source>regions by sides</source>
        <extracomment>Title of the legend beside the statistics panel: the regions counted by their number of sides.</extracomment>
        <translation>obszary według boków</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <extracomment>The legend&apos;s last row: the regions of this many sides or more.</extracomment>
        <translation>%1 lub więcej</translation>
    </message>
    <message>
        <source>regions</source>
        <extracomment>All the regions of the figure.</extracomment>
        <translation>obszary</translation>
    </message>
    <message>
        <source>segments</source>
        <extracomment>The pieces into which the crossing points cut the edges and diagonals.</extracomment>
        <translation>odcinki</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>bitmap</source>
        <translation>mapa bitowa</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>obraz PNG</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>rysunek SVG</translation>
    </message>
    <message>
        <source>The file name is blank: type a name to save under.</source>
        <translation>Nazwa pliku jest pusta: wpisz nazwę, pod którą zapisać obraz.</translation>
    </message>
    <message>
        <source>&amp;as shown, with crossing markers and statistics</source>
        <extracomment>A check box under the file&apos;s name: the picture is saved as the drawing area shows it.</extracomment>
        <translation>&amp;tak jak widać, z punktami przecięcia i statystykami</translation>
    </message>
</context>
<context>
    <name>StatisticsPanel</name>
    <message>
        <source>statistics</source>
        <translation>statystyki</translation>
    </message>
    <message>
        <source>edges/angles</source>
        <extracomment>The number n, which counts the edges and the angles alike.</extracomment>
        <translation>boki/kąty</translation>
    </message>
    <message>
        <source>diagonals</source>
        <translation>przekątne</translation>
    </message>
    <message>
        <source>intersections</source>
        <extracomment>Heading of the rows that count crossing points by the number of diagonals through them.</extracomment>
        <translation>punkty przecięcia</translation>
    </message>
    <message>
        <source>center</source>
        <extracomment>The number of diagonals through the centre.</extracomment>
        <translation>środek</translation>
    </message>
    <message>
        <source>repaint to close statistics</source>
        <extracomment>The panel stays until the button &quot;repaint&quot; draws the figure afresh.</extracomment>
        <translation>przerysuj, by zamknąć</translation>
    </message>
</context>
<context>
    <name>orvandel::TForm1</name>
    <message>
        <source>black</source>
        <translation>czarny</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>kasztanowy</translation>
    </message>
    <message>
        <source>red</source>
        <translation>czerwony</translation>
    </message>
    <message>
        <source>lime green</source>
        <translation>limonkowy</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>pomarańczowy</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>żółty</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>niebieski</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>fioletowy</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>fuksja</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>szary</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>srebrny</translation>
    </message>
    <message>
        <source>white</source>
        <translation>biały</translation>
    </message>
    <message>
        <source>thin</source>
        <translation>cienka</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>średnia</translation>
    </message>
    <message>
        <source>thick</source>
        <translation>gruba</translation>
    </message>
    <message>
        <source>a regular polygon with %1 edges and all its diagonals</source>
        <translation>wielokąt foremny o %1 bokach ze wszystkimi przekątnymi</translation>
    </message>
    <message>
        <source>, lines of your own: %1</source>
        <translation>, własne linie: %1</translation>
    </message>
    <message>
        <source>, crossing points marked</source>
        <translation>, punkty przecięcia zaznaczone</translation>
    </message>
    <message>
        <source>, magnifier lens at %1, %2</source>
        <translation>, lupa w punkcie %1, %2</translation>
    </message>
    <message>
        <source>drawing area</source>
        <translation>obszar rysowania</translation>
    </message>
    <message>
        <source>edges</source>
        <extracomment>Above the number of the polygon&apos;s edges (and so of its vertices).</extracomment>
        <translation>boki</translation>
    </message>
    <message>
        <source>angle</source>
        <extracomment>Above the central angle 360/n in degrees.</extracomment>
        <translation>kąt</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>pen color</source>
        <translation>kolor linii</translation>
    </message>
    <message>
        <source>pen width</source>
        <translation>grubość linii</translation>
    </message>
    <message>
        <source>magnifier zoom</source>
        <translation>powiększenie lupy</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>The magnifier is on (and the next text, off).</extracomment>
        <translation>włączona</translation>
    </message>
    <message>
        <source>off</source>
        <translation>wyłączona</translation>
    </message>
    <message>
        <source>magnifier</source>
        <translation>lupa</translation>
    </message>
    <message>
        <source>save image to</source>
        <extracomment>Above the two buttons &quot;file&quot; and &quot;clipboard&quot;.</extracomment>
        <translation>zapis obrazu</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>Button: saves the picture to a file the user names.</extracomment>
        <translation>plik</translation>
    </message>
    <message>
        <source>clipboard</source>
        <translation>schowek</translation>
    </message>
    <message>
        <source>repaint</source>
        <extracomment>Button: draws the figure afresh.</extracomment>
        <translation>przerysuj</translation>
    </message>
    <message>
        <source>statistics</source>
        <translation>statystyki</translation>
    </message>
    <message>
        <source>intersections</source>
        <extracomment>Check box: marks the points where diagonals cross.</extracomment>
        <translation>przecięcia</translation>
    </message>
    <message>
        <source>integer angles</source>
        <extracomment>Check box: the edge count visits only the n whose angle 360/n is a whole number.</extracomment>
        <translation>kąty całkowite</translation>
    </message>
    <message>
        <source>reset</source>
        <extracomment>Button: back to the triangle, crossings off.</extracomment>
        <translation>resetuj</translation>
    </message>
    <message>
        <source>Save the picture to a BMP, PNG or SVG file</source>
        <translation>Zapisz obraz do pliku BMP, PNG lub SVG</translation>
    </message>
    <message>
        <source>Copy the picture to the clipboard</source>
        <translation>Skopiuj obraz do schowka</translation>
    </message>
    <message>
        <source>Draw the figure afresh, without your lines</source>
        <translation>Narysuj figurę od nowa, bez własnych linii</translation>
    </message>
    <message>
        <source>Show the statistics of the crossings</source>
        <translation>Pokaż statystyki punktów przecięcia</translation>
    </message>
    <message>
        <source>Mark the crossing points</source>
        <translation>Zaznacz punkty przecięcia</translation>
    </message>
    <message>
        <source>Edges: the left button or %1 adds one, the right button or %2 takes one away; hold the button to keep counting</source>
        <translation>Boki: lewy przycisk myszy lub %1 dodaje jeden bok, prawy przycisk lub %2 odejmuje jeden; przytrzymaj przycisk, aby liczyć dalej</translation>
    </message>
    <message>
        <source>Magnifier on or off (%1)</source>
        <translation>Lupa włączona lub wyłączona (%1)</translation>
    </message>
    <message>
        <source>Magnifier zoom x2, x5 or x10 (%1 for the next)</source>
        <translation>Powiększenie lupy x2, x5 lub x10 (%1 – następne)</translation>
    </message>
    <message>
        <source>Pen color (%1 for the next, %2 for the one before)</source>
        <translation>Kolor linii (%1 – następny, %2 – poprzedni)</translation>
    </message>
    <message>
        <source>Pen width (%1 for the next)</source>
        <translation>Grubość linii (%1 – następna)</translation>
    </message>
    <message>
        <source>%1 takes back only the last line, %2 or %3 draws it again</source>
        <translation>%1 cofa tylko ostatnią linię, %2 lub %3 rysuje ją ponownie</translation>
    </message>
    <message>
        <source>; under the pointer: %1</source>
        <extracomment>What the pointer rests on in the drawing area: a crossing point or a region, as its tooltip says.</extracomment>
        <translation>; pod wskaźnikiem: %1</translation>
    </message>
    <message>
        <source>typing %1: Enter goes there, Escape cancels</source>
        <extracomment>The digits typed in for the number of edges, before Enter.</extracomment>
        <translation>wpisywanie %1: Enter przechodzi, Esc anuluje</translation>
    </message>
    <message>
        <source>regions</source>
        <extracomment>Check box: the figure&apos;s regions filled in the colour of their number of sides.</extracomment>
        <translation>obszary</translation>
    </message>
    <message>
        <source>%1 copies it as shown, with crossing markers and statistics</source>
        <translation>%1 kopiuje go tak, jak widać, z punktami przecięcia i statystykami</translation>
    </message>
    <message>
        <source>Fill the regions in the colour of their number of sides</source>
        <translation>Wypełnij obszary kolorem odpowiadającym liczbie boków</translation>
    </message>
    <message>
        <source>or type a number from 3 to 60 and press Enter</source>
        <translation>lub wpisz liczbę od 3 do 60 i naciśnij Enter</translation>
    </message>
</context>
</TS>
