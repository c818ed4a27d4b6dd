<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ocorreu um erro inesperado.</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>é um dispositivo, não um arquivo comum</translation>
    </message>
    <message>
        <source>it is a named pipe, not a regular file</source>
        <translation>é um pipe nomeado, não um arquivo comum</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>é um socket, não um arquivo comum</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; is not writable, so the file cannot be replaced safely</source>
        <translation>a pasta “%1” não permite gravação, portanto o arquivo não pode ser substituído com segurança</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; is not writable</source>
        <translation>a pasta “%1” não permite gravação</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>não é possível gravar “%1”: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>a pasta não existe</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>o arquivo é somente leitura</translation>
    </message>
    <message>
        <source>the name must end in .bmp, .png or .svg, which chooses the format</source>
        <translation>o nome deve terminar em .bmp, .png ou .svg, que define o formato</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder</source>
        <translation>“%1” não é uma pasta</translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>níveis demais de links simbólicos</translation>
    </message>
    <message>
        <source>it is on a read-only file system</source>
        <translation>está em um sistema de arquivos somente leitura</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, in a folder that does not exist</source>
        <translation>é um link para “%1”, em uma pasta que não existe</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; is on a read-only file system</source>
        <translation>a pasta “%1” está em um sistema de arquivos somente leitura</translation>
    </message>
    <message>
        <source>more than one name in &quot;%1&quot; shows as &quot;%2&quot;; rename one of them</source>
        <translation>mais de um nome em “%1” aparece como “%2”; renomeie um deles</translation>
    </message>
    <message>
        <source>it was moved or linked elsewhere while it was being written</source>
        <translation>foi movido ou vinculado a outro lugar enquanto era gravado</translation>
    </message>
</context>
<context>
    <name>PointDescription</name>
    <message numerus="yes">
        <source>%n diagonals cross here: %1</source>
        <extracomment>Tooltip over a crossing point: how many diagonals pass through it, then which, as pairs of vertex numbers.</extracomment>
        <translation>
            <numerusform>Por este ponto passa %n diagonal: %1</numerusform>
            <numerusform>Por este ponto passam %n diagonais: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 pixels from the centre, at %2° from the top</source>
        <extracomment>Where the crossing point lies: its distance from the centre, and its angle clockwise from the top.</extracomment>
        <translation>a %1 pixels do centro, a %2° a partir do topo</translation>
    </message>
    <message numerus="yes">
        <source>a region of %n sides</source>
        <extracomment>Tooltip over a region of the figure (a polygon the diagonals cut out): its number of sides.</extracomment>
        <translation>
            <numerusform>uma região de %n lado</numerusform>
            <numerusform>uma região de %n lados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>regions with as many sides: %n</source>
        <extracomment>How many regions of the figure have that many sides.</extracomment>
        <translation>
            <numerusform>regiões com o mesmo número de lados: %n</numerusform>
            <numerusform>regiões com o mesmo número de lados: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RegionLegend</name>
    <message>
        <source>regions by sides</source>
        <extracomment>Title of the legend beside the statistics panel: the regions counted by their number of sides.</extracomment>
        <translation>regiões por lados</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <extracomment>The legend&apos;s last row: the regions of this many sides or more.</extracomment>
        <translation>%1 ou mais</translation>
    </message>
    <message>
        <source>regions</source>
        <extracomment>All the regions of the figure.</extracomment>
        <translation>regiões</translation>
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
        <translation>bitmap</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>imagem PNG</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>desenho SVG</translation>
    </message>
    <message>
        <source>The file name is blank: type a name to save under.</source>
        <translation>O nome do arquivo está em branco: digite um nome para salvar.</translation>
    </message>
    <message>
        <source>&amp;as shown, with crossing markers and statistics</source>
        <extracomment>A check box under the file&apos;s name: the picture is saved as the drawing area shows it.</extracomment>
        <translation>&amp;como exibida, com pontos de interseção e estatísticas</translation>
    </message>
</context>
<context>
    <name>StatisticsPanel</name>
    <message>
        <source>statistics</source>
        <translation>estatísticas</translation>
    </message>
    <message>
        <source>edges/angles</source>
        <extracomment>The number n, which counts the edges and the angles alike.</extracomment>
        <translation>lados/ângulos</translation>
    </message>
    <message>
        <source>diagonals</source>
        <translation>diagonais</translation>
    </message>
    <message>
        <source>intersections</source>
        <extracomment>Heading of the rows that count crossing points by the number of diagonals through them.</extracomment>
        <translation>pontos de interseção</translation>
    </message>
    <message>
        <source>center</source>
        <extracomment>The number of diagonals through the centre.</extracomment>
        <translation>centro</translation>
    </message>
    <message>
        <source>repaint to close statistics</source>
        <extracomment>The panel stays until the button &quot;repaint&quot; draws the figure afresh.</extracomment>
        <translation>redesenhar para fechar</translation>
    </message>
</context>
<context>
    <name>orvandel::TForm1</name>
    <message>
        <source>black</source>
        <translation>preto</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>bordô</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>lime green</source>
        <translation>verde-limão</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>laranja</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarelo</translation>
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
        <translation>fúcsia</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>cinza</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>prata</translation>
    </message>
    <message>
        <source>white</source>
        <translation>branco</translation>
    </message>
    <message>
        <source>thin</source>
        <translation>fino</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>médio</translation>
    </message>
    <message>
        <source>thick</source>
        <translation>grosso</translation>
    </message>
    <message>
        <source>a regular polygon with %1 edges and all its diagonals</source>
        <translation>um polígono regular de %1 lados com todas as suas diagonais</translation>
    </message>
    <message>
        <source>, lines of your own: %1</source>
        <translation>, linhas próprias: %1</translation>
    </message>
    <message>
        <source>, crossing points marked</source>
        <translation>, pontos de interseção marcados</translation>
    </message>
    <message>
        <source>, magnifier lens at %1, %2</source>
        <translation>, lupa em %1, %2</translation>
    </message>
    <message>
        <source>drawing area</source>
        <translation>área de desenho</translation>
    </message>
    <message>
        <source>edges</source>
        <extracomment>Above the number of the polygon&apos;s edges (and so of its vertices).</extracomment>
        <translation>lados</translation>
    </message>
    <message>
        <source>angle</source>
        <extracomment>Above the central angle 360/n in degrees.</extracomment>
        <translation>ângulo</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation>%1 graus</translation>
    </message>
    <message>
        <source>pen color</source>
        <translation>cor do traço</translation>
    </message>
    <message>
        <source>pen width</source>
        <translation>espessura do traço</translation>
    </message>
    <message>
        <source>magnifier zoom</source>
        <translation>zoom da lupa</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>The magnifier is on (and the next text, off).</extracomment>
        <translation>ligada</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desligada</translation>
    </message>
    <message>
        <source>magnifier</source>
        <translation>lupa</translation>
    </message>
    <message>
        <source>save image to</source>
        <extracomment>Above the two buttons &quot;file&quot; and &quot;clipboard&quot;.</extracomment>
        <translation>salvar imagem em</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>Button: saves the picture to a file the user names.</extracomment>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>clipboard</source>
        <translation>área de transferência</translation>
    </message>
    <message>
        <source>repaint</source>
        <extracomment>Button: draws the figure afresh.</extracomment>
        <translation>redesenhar</translation>
    </message>
    <message>
        <source>statistics</source>
        <translation>estatísticas</translation>
    </message>
    <message>
        <source>intersections</source>
        <extracomment>Check box: marks the points where diagonals cross.</extracomment>
        <translation>interseções</translation>
    </message>
    <message>
        <source>integer angles</source>
        <extracomment>Check box: the edge count visits only the n whose angle 360/n is a whole number.</extracomment>
        <translation>ângulos inteiros</translation>
    </message>
    <message>
        <source>reset</source>
        <extracomment>Button: back to the triangle, crossings off.</extracomment>
        <translation>reiniciar</translation>
    </message>
    <message>
        <source>Save the picture to a BMP, PNG or SVG file</source>
        <translation>Salvar a imagem em um arquivo BMP, PNG ou SVG</translation>
    </message>
    <message>
        <source>Copy the picture to the clipboard</source>
        <translation>Copiar a imagem para a área de transferência</translation>
    </message>
    <message>
        <source>Draw the figure afresh, without your lines</source>
        <translation>Redesenhar a figura, sem as suas linhas</translation>
    </message>
    <message>
        <source>Show the statistics of the crossings</source>
        <translation>Mostrar as estatísticas das interseções</translation>
    </message>
    <message>
        <source>Mark the crossing points</source>
        <translation>Marcar os pontos de interseção</translation>
    </message>
    <message>
        <source>Edges: the left button or %1 adds one, the right button or %2 takes one away; hold the button to keep counting</source>
        <translation>Lados: o botão esquerdo ou %1 acrescenta um, o botão direito ou %2 tira um; segure o botão para continuar contando</translation>
    </message>
    <message>
        <source>Magnifier on or off (%1)</source>
        <translation>Lupa ligada ou desligada (%1)</translation>
    </message>
    <message>
        <source>Magnifier zoom x2, x5 or x10 (%1 for the next)</source>
        <translation>Zoom da lupa x2, x5 ou x10 (%1 para o próximo)</translation>
    </message>
    <message>
        <source>Pen color (%1 for the next, %2 for the one before)</source>
        <translation>Cor do traço (%1 para a próxima, %2 para a anterior)</translation>
    </message>
    <message>
        <source>Pen width (%1 for the next)</source>
        <translation>Espessura do traço (%1 para a próxima)</translation>
    </message>
    <message>
        <source>%1 takes back only the last line, %2 or %3 draws it again</source>
        <translation>%1 desfaz só a última linha, %2 ou %3 a desenha de novo</translation>
    </message>
    <message>
        <source>; under the pointer: %1</source>
        <extracomment>What the pointer rests on in the drawing area: a crossing point or a region, as its tooltip says.</extracomment>
        <translation>; sob o ponteiro: %1</translation>
    </message>
    <message>
        <source>typing %1: Enter goes there, Escape cancels</source>
        <extracomment>The digits typed in for the number of edges, before Enter.</extracomment>
        <translation>digitando %1: Enter vai até lá, Esc cancela</translation>
    </message>
    <message>
        <source>regions</source>
        <extracomment>Check box: the figure&apos;s regions filled in the colour of their number of sides.</extracomment>
        <translation>regiões</translation>
    </message>
    <message>
        <source>%1 copies it as shown, with crossing markers and statistics</source>
        <translation>%1 a copia como exibida, com pontos de interseção e estatísticas</translation>
    </message>
    <message>
        <source>Fill the regions in the colour of their number of sides</source>
        <translation>Preencher as regiões com a cor do seu número de lados</translation>
    </message>
    <message>
        <source>or type a number from 3 to 60 and press Enter</source>
        <translation>ou digite um número de 3 a 60 e pressione Enter</translation>
    </message>
</context>
</TS>
