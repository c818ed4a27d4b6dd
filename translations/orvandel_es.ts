<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Se ha producido un error inesperado.</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>es un dispositivo, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a named pipe, not a regular file</source>
        <translation>es una tubería con nombre, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>es un socket, no un archivo normal</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; is not writable, so the file cannot be replaced safely</source>
        <translation>la carpeta «%1» no admite escritura, así que el archivo no se puede reemplazar de forma segura</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; is not writable</source>
        <translation>la carpeta «%1» no admite escritura</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>no se puede escribir «%1»: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>the name must end in .bmp, .png or .svg, which chooses the format</source>
        <translation>el nombre debe terminar en .bmp, .png o .svg, que determina el formato</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder</source>
        <translation>«%1» no es una carpeta</translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>demasiados niveles de enlaces simbólicos</translation>
    </message>
    <message>
        <source>it is on a read-only file system</source>
        <translation>está en un sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, in a folder that does not exist</source>
        <translation>es un enlace a «%1», en una carpeta que no existe</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; is on a read-only file system</source>
        <translation>la carpeta «%1» está en un sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <source>more than one name in &quot;%1&quot; shows as &quot;%2&quot;; rename one of them</source>
        <translation>más de un nombre en «%1» se muestra como «%2»; cambie el nombre de uno de ellos</translation>
    </message>
    <message>
        <source>it was moved or linked elsewhere while it was being written</source>
        <translation>se movió o se enlazó a otro lugar mientras se escribía</translation>
    </message>
</context>
<context>
    <name>PointDescription</name>
    <message numerus="yes">
        <source>%n diagonals cross here: %1</source>
        <extracomment>Tooltip over a crossing point: how many diagonals pass through it, then which, as pairs of vertex numbers.</extracomment>
        <translation>
            <numerusform>Por este punto pasa %n diagonal: %1</numerusform>
            <numerusform>Por este punto pasan %n diagonales: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 pixels from the centre, at %2° from the top</source>
        <extracomment>Where the crossing point lies: its distance from the centre, and its angle clockwise from the top.</extracomment>
        <translation>a %1 píxeles del centro, a %2° desde arriba</translation>
    </message>
    <message numerus="yes">
        <source>a region of %n sides</source>
        <extracomment>Tooltip over a region of the figure (a polygon the diagonals cut out): its number of sides.</extracomment>
        <translation>
            <numerusform>una región de %n lado</numerusform>
            <numerusform>una región de %n lados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>regions with as many sides: %n</source>
        <extracomment>How many regions of the figure have that many sides.</extracomment>
        <translation>
            <numerusform>regiones con tantos lados: %n</numerusform>
            <numerusform>regiones con tantos lados: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RegionLegend</name>
    <message>
        <source>regions by sides</source>
        <extracomment>Title of the legend beside the statistics panel: the regions counted by their number of sides.</extracomment>
        <translation>regiones por lados</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <extracomment>The legend&apos;s last row: the regions of this many sides or more.</extracomment>
        <translation>%1 o más</translation>
    </message>
    <message>
        <source>regions</source>
        <extracomment>All the regions of the figure.</extracomment>
        <translation>regiones</translation>
    </message>
    <message>
        <source>segments</source>
        <extracomment>The pieces into which the crossing points cut the edges and diagonals.</extracomment>
        <translation>segmentos</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>bitmap</source>
        <translation>mapa de bits</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>imagen PNG</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>dibujo SVG</translation>
    </message>
    <message>
        <source>The file name is blank: type a name to save under.</source>
        <translation>El nombre del archivo está vacío: escriba un nombre con el que guardar.</translation>
    </message>
    <message>
        <source>&amp;as shown, with crossing markers and statistics</source>
        <extracomment>A check box under the file&apos;s name: the picture is saved as the drawing area shows it.</extracomment>
        <translation>&amp;tal como se ve, con puntos de intersección y estadísticas</translation>
    </message>
</context>
<context>
    <name>StatisticsPanel</name>
    <message>
        <source>statistics</source>
        <translation>estadísticas</translation>
    </message>
    <message>
        <source>edges/angles</source>
        <extracomment>The number n, which counts the edges and the angles alike.</extracomment>
        <translation>lados/ángulos</translation>
    </message>
    <message>
        <source>diagonals</source>
        <translation>diagonales</translation>
    </message>
    <message>
        <source>intersections</source>
        <extracomment>Heading of the rows that count crossing points by the number of diagonals through them.</extracomment>
        <translation>puntos de intersección</translation>
    </message>
    <message>
        <source>center</source>
        <extracomment>The number of diagonals through the centre.</extracomment>
        <translation>centro</translation>
    </message>
    <message>
        <source>repaint to close statistics</source>
        <extracomment>The panel stays until the button &quot;repaint&quot; draws the figure afresh.</extracomment>
        <translation>redibujar para cerrar</translation>
    </message>
</context>
<context>
    <name>orvandel::TForm1</name>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>granate</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>lime green</source>
        <translation>verde lima</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violeta</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>fucsia</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>plateado</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>thin</source>
        <translation>fino</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>medio</translation>
    </message>
    <message>
        <source>thick</source>
        <translation>grueso</translation>
    </message>
    <message>
        <source>a regular polygon with %1 edges and all its diagonals</source>
        <translation>un polígono regular de %1 lados con todas sus diagonales</translation>
    </message>
    <message>
        <source>, lines of your own: %1</source>
        <translation>, líneas propias: %1</translation>
    </message>
    <message>
        <source>, crossing points marked</source>
        <translation>, puntos de intersección marcados</translation>
    </message>
    <message>
        <source>, magnifier lens at %1, %2</source>
        <translation>, lupa en %1, %2</translation>
    </message>
    <message>
        <source>drawing area</source>
        <translation>área de dibujo</translation>
    </message>
    <message>
        <source>edges</source>
        <extracomment>Above the number of the polygon&apos;s edges (and so of its vertices).</extracomment>
        <translation>lados</translation>
    </message>
    <message>
        <source>angle</source>
        <extracomment>Above the central angle 360/n in degrees.</extracomment>
        <translation>ángulo</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation>%1 grados</translation>
    </message>
    <message>
        <source>pen color</source>
        <translation>color del trazo</translation>
    </message>
    <message>
        <source>pen width</source>
        <translation>grosor del trazo</translation>
    </message>
    <message>
        <source>magnifier zoom</source>
        <translation>zoom de la lupa</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>The magnifier is on (and the next text, off).</extracomment>
        <translation>activada</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desactivada</translation>
    </message>
    <message>
        <source>magnifier</source>
        <translation>lupa</translation>
    </message>
    <message>
        <source>save image to</source>
        <extracomment>Above the two buttons &quot;file&quot; and &quot;clipboard&quot;.</extracomment>
        <translation>guardar imagen en</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>Button: saves the picture to a file the user names.</extracomment>
        <translation>archivo</translation>
    </message>
    <message>
        <source>clipboard</source>
        <translation>portapapeles</translation>
    </message>
    <message>
        <source>repaint</source>
        <extracomment>Button: draws the figure afresh.</extracomment>
        <translation>redibujar</translation>
    </message>
    <message>
        <source>statistics</source>
        <translation>estadísticas</translation>
    </message>
    <message>
        <source>intersections</source>
        <extracomment>Check box: marks the points where diagonals cross.</extracomment>
        <translation>intersecciones</translation>
    </message>
    <message>
        <source>integer angles</source>
        <extracomment>Check box: the edge count visits only the n whose angle 360/n is a whole number.</extracomment>
        <translation>ángulos enteros</translation>
    </message>
    <message>
        <source>reset</source>
        <extracomment>Button: back to the triangle, crossings off.</extracomment>
        <translation>reiniciar</translation>
    </message>
    <message>
        <source>Save the picture to a BMP, PNG or SVG file</source>
        <translation>Guardar la imagen en un archivo BMP, PNG o SVG</translation>
    </message>
    <message>
        <source>Copy the picture to the clipboard</source>
        <translation>Copiar la imagen al portapapeles</translation>
    </message>
    <message>
        <source>Draw the figure afresh, without your lines</source>
        <translation>Redibujar la figura, sin las líneas propias</translation>
    </message>
    <message>
        <source>Show the statistics of the crossings</source>
        <translation>Mostrar las estadísticas de las intersecciones</translation>
    </message>
    <message>
        <source>Mark the crossing points</source>
        <translation>Marcar los puntos de intersección</translation>
    </message>
    <message>
        <source>Edges: the left button or %1 adds one, the right button or %2 takes one away; hold the button to keep counting</source>
        <translation>Lados: el botón izquierdo o %1 añade uno, el botón derecho o %2 quita uno; con el botón pulsado se sigue contando</translation>
    </message>
    <message>
        <source>Magnifier on or off (%1)</source>
        <translation>Lupa activada o desactivada (%1)</translation>
    </message>
    <message>
        <source>Magnifier zoom x2, x5 or x10 (%1 for the next)</source>
        <translation>Zoom de la lupa x2, x5 o x10 (%1 para el siguiente)</translation>
    </message>
    <message>
        <source>Pen color (%1 for the next, %2 for the one before)</source>
        <translation>Color del trazo (%1 para el siguiente, %2 para el anterior)</translation>
    </message>
    <message>
        <source>Pen width (%1 for the next)</source>
        <translation>Grosor del trazo (%1 para el siguiente)</translation>
    </message>
    <message>
        <source>%1 takes back only the last line, %2 or %3 draws it again</source>
        <translation>%1 deshace solo la última línea, %2 o %3 la vuelve a dibujar</translation>
    </message>
    <message>
        <source>; under the pointer: %1</source>
        <extracomment>What the pointer rests on in the drawing area: a crossing point or a region, as its tooltip says.</extracomment>
        <translation>; bajo el puntero: %1</translation>
    </message>
    <message>
        <source>typing %1: Enter goes there, Escape cancels</source>
        <extracomment>The digits typed in for the number of edges, before Enter.</extracomment>
        <translation>escribiendo %1: Intro va allí, Esc cancela</translation>
    </message>
    <message>
        <source>regions</source>
        <extracomment>Check box: the figure&apos;s regions filled in the colour of their number of sides.</extracomment>
        <translation>regiones</translation>
    </message>
    <message>
        <source>%1 copies it as shown, with crossing markers and statistics</source>
        <translation>%1 la copia tal como se ve, con puntos de intersección y estadísticas</translation>
    </message>
    <message>
        <source>Fill the regions in the colour of their number of sides</source>
        <translation>Rellenar las regiones con el color de su número de lados</translation>
    </message>
    <message>
        <source>or type a number from 3 to 60 and press Enter</source>
        <translation>o escribir un número del 3 al 60 y pulsar Intro</translation>
    </message>
</context>
</TS>
