<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Произошла непредвиденная ошибка.</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>это устройство, а не обычный файл</translation>
    </message>
    <message>
        <source>it is a named pipe, not a regular file</source>
        <translation>это именованный канал, а не обычный файл</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>это сокет, а не обычный файл</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; is not writable, so the file cannot be replaced safely</source>
        <translation>папка «%1» недоступна для записи, поэтому файл нельзя безопасно заменить</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; is not writable</source>
        <translation>папка «%1» недоступна для записи</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>не удаётся записать «%1»: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>такой папки нет</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>файл доступен только для чтения</translation>
    </message>
    <message>
        <source>the name must end in .bmp, .png or .svg, which chooses the format</source>
        <translation>имя должно оканчиваться на .bmp, .png или .svg — это определяет формат</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder</source>
        <translation>«%1» — не папка</translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>слишком много уровней символических ссылок</translation>
    </message>
    <message>
        <source>it is on a read-only file system</source>
        <translation>он находится в файловой системе только для чтения</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, in a folder that does not exist</source>
        <translation>это ссылка на «%1» в несуществующей папке</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; is on a read-only file system</source>
        <translation>папка «%1» находится в файловой системе только для чтения</translation>
    </message>
    <message>
        <source>more than one name in &quot;%1&quot; shows as &quot;%2&quot;; rename one of them</source>
        <translation>в «%1» несколько имён отображаются как «%2»; переименуйте одно из них</translation>
    </message>
    <message>
        <source>it was moved or linked elsewhere while it was being written</source>
        <translation>во время записи его переместили или связали с другим местом</translation>
    </message>
</context>
<context>
    <name>PointDescription</name>
    <message numerus="yes">
        <source>%n diagonals cross here: %1</source>
        <extracomment>Tooltip over a crossing point: how many diagonals pass through it, then which, as pairs of vertex numbers.</extracomment>
        <translation>
            <numerusform>Через эту точку проходит %n диагональ: %1</numerusform>
            <numerusform>Через эту точку проходят %n диагонали: %1</numerusform>
            <numerusform>Через эту точку проходят %n диагоналей: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 pixels from the centre, at %2° from the top</source>
        <extracomment>Where the crossing point lies: its distance from the centre, and its angle clockwise from the top.</extracomment>
        <translation>%1 пикс. от центра, под углом %2° от верха</translation>
    </message>
    <message numerus="yes">
        <source>a region of %n sides</source>
        <extracomment>Tooltip over a region of the figure (a polygon the diagonals cut out): its number of sides.</extracomment>
        <translation>
            <numerusform>область с %n стороной</numerusform>
            <numerusform>область с %n сторонами</numerusform>
            <numerusform>область с %n сторонами</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>regions with as many sides: %n</source>
        <extracomment>How many regions of the figure have that many sides.</extracomment>
        <translation>
            <numerusform>областей с тем же числом сторон: %n</numerusform>
            <numerusform>областей с тем же числом сторон: %n</numerusform>
            <numerusform>областей с тем же числом сторон: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RegionLegend</name>
    <message>
        <source>regions by sides</source>
        <extracomment>Title of the legend beside the statistics panel: the regions counted by their number of sides.</extracomment>
        <translation>области по сторонам</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <extracomment>The legend&apos;s last row: the regions of this many sides or more.</extracomment>
        <translation>%1 и более</translation>
    </message>
    <message>
        <source>regions</source>
        <extracomment>All the regions of the figure.</extracomment>
        <translation>области</translation>
    </message>
    <message>
        <source>segments</source>
        <extracomment>The pieces into which the crossing points cut the edges and diagonals.</extracomment>
        <translation>отрезки</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>bitmap</source>
        <translation>точечный рисунок</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>рисунок PNG</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>рисунок SVG</translation>
    </message>
    <message>
        <source>The file name is blank: type a name to save under.</source>
        <translation>Имя файла пустое: введите имя для сохранения.</translation>
    </message>
    <message>
        <source>&amp;as shown, with crossing markers and statistics</source>
        <extracomment>A check box under the file&apos;s name: the picture is saved as the drawing area shows it.</extracomment>
        <translation>&amp;как на экране, с точками пересечения и статистикой</translation>
    </message>
</context>
<context>
    <name>StatisticsPanel</name>
    <message>
        <source>statistics</source>
        <translation>статистика</translation>
    </message>
    <message>
        <source>edges/angles</source>
        <extracomment>The number n, which counts the edges and the angles alike.</extracomment>
        <translation>стороны/углы</translation>
    </message>
    <message>
        <source>diagonals</source>
        <translation>диагонали</translation>
    </message>
    <message>
        <source>intersections</source>
        <extracomment>Heading of the rows that count crossing points by the number of diagonals through them.</extracomment>
        <translation>точки пересечения</translation>
    </message>
    <message>
        <source>center</source>
        <extracomment>The number of diagonals through the centre.</extracomment>
        <translation>центр</translation>
    </message>
    <message>
        <source>repaint to close statistics</source>
        <extracomment>The panel stays until the button &quot;repaint&quot; draws the figure afresh.</extracomment>
        <translation>закрыть: перерисовать</translation>
    </message>
</context>
<context>
    <name>orvandel::TForm1</name>
    <message>
        <source>black</source>
        <translation>чёрный</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>бордовый</translation>
    </message>
    <message>
        <source>red</source>
        <translation>красный</translation>
    </message>
    <message>
        <source>lime green</source>
        <translation>ярко-зелёный</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>оранжевый</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жёлтый</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>синий</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>фиолетовый</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>фуксия</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>серый</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>серебристый</translation>
    </message>
    <message>
        <source>white</source>
        <translation>белый</translation>
    </message>
    <message>
        <source>thin</source>
        <translation>тонкая</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>средняя</translation>
    </message>
    <message>
        <source>thick</source>
        <translation>толстая</translation>
    </message>
    <message>
        <source>a regular polygon with %1 edges and all its diagonals</source>
        <translation>правильный %1-угольник со всеми диагоналями</translation>
    </message>
    <message>
        <source>, lines of your own: %1</source>
        <translation>, свои линии: %1</translation>
    </message>
    <message>
        <source>, crossing points marked</source>
        <translation>, точки пересечения отмечены</translation>
    </message>
    <message>
        <source>, magnifier lens at %1, %2</source>
        <translation>, лупа в точке %1, %2</translation>
    </message>
    <message>
        <source>drawing area</source>
        <translation>область рисования</translation>
    </message>
    <message>
        <source>edges</source>
        <extracomment>Above the number of the polygon&apos;s edges (and so of its vertices).</extracomment>
        <translation>стороны</translation>
    </message>
    <message>
        <source>angle</source>
        <extracomment>Above the central angle 360/n in degrees.</extracomment>
        <translation>угол</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>pen color</source>
        <translation>цвет линии</translation>
    </message>
    <message>
        <source>pen width</source>
        <translation>толщина линии</translation>
    </message>
    <message>
        <source>magnifier zoom</source>
        <translation>увеличение лупы</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>The magnifier is on (and the next text, off).</extracomment>
        <translation>включена</translation>
    </message>
    <message>
        <source>off</source>
        <translation>выключена</translation>
    </message>
    <message>
        <source>magnifier</source>
        <translation>лупа</translation>
    </message>
    <message>
        <source>save image to</source>
        <extracomment>Above the two buttons &quot;file&quot; and &quot;clipboard&quot;.</extracomment>
        <translation>сохранить рисунок в</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>Button: saves the picture to a file the user names.</extracomment>
        <translation>файл</translation>
    </message>
    <message>
        <source>clipboard</source>
        <translation>буфер обмена</translation>
    </message>
    <message>
        <source>repaint</source>
        <extracomment>Button: draws the figure afresh.</extracomment>
        <translation>перерисовать</translation>
    </message>
    <message>
        <source>statistics</source>
        <translation>статистика</translation>
    </message>
    <message>
        <source>intersections</source>
        <extracomment>Check box: marks the points where diagonals cross.</extracomment>
        <translation>пересечения</translation>
    </message>
    <message>
        <source>integer angles</source>
        <extracomment>Check box: the edge count visits only the n whose angle 360/n is a whole number.</extracomment>
        <translation>целые углы</translation>
    </message>
    <message>
        <source>reset</source>
        <extracomment>Button: back to the triangle, crossings off.</extracomment>
        <translation>сбросить</translation>
    </message>
    <message>
        <source>Save the picture to a BMP, PNG or SVG file</source>
        <translation>Сохранить рисунок в файл BMP, PNG или SVG</translation>
    </message>
    <message>
        <source>Copy the picture to the clipboard</source>
        <translation>Скопировать рисунок в буфер обмена</translation>
    </message>
    <message>
        <source>Draw the figure afresh, without your lines</source>
        <translation>Нарисовать фигуру заново, без своих линий</translation>
    </message>
    <message>
        <source>Show the statistics of the crossings</source>
        <translation>Показать статистику точек пересечения</translation>
    </message>
    <message>
        <source>Mark the crossing points</source>
        <translation>Отметить точки пересечения</translation>
    </message>
    <message>
        <source>Edges: the left button or %1 adds one, the right button or %2 takes one away; hold the button to keep counting</source>
        <translation>Стороны: левая кнопка мыши или %1 добавляет одну, правая кнопка или %2 убирает одну; удерживайте кнопку, чтобы продолжать счёт</translation>
    </message>
    <message>
        <source>Magnifier on or off (%1)</source>
        <translation>Лупа: включить или выключить (%1)</translation>
    </message>
    <message>
        <source>Magnifier zoom x2, x5 or x10 (%1 for the next)</source>
        <translation>Увеличение лупы x2, x5 или x10 (%1 — следующее)</translation>
    </message>
    <message>
        <source>Pen color (%1 for the next, %2 for the one before)</source>
        <translation>Цвет линии (%1 — следующий, %2 — предыдущий)</translation>
    </message>
    <message>
        <source>Pen width (%1 for the next)</source>
        <translation>Толщина линии (%1 — следующая)</translation>
    </message>
    <message>
        <source>%1 takes back only the last line, %2 or %3 draws it again</source>
        <translation>%1 отменяет только последнюю линию, %2 или %3 рисует её снова</translation>
    </message>
    <message>
        <source>; under the pointer: %1</source>
        <extracomment>What the pointer rests on in the drawing area: a crossing point or a region, as its tooltip says.</extracomment>
        <translation>; под указателем: %1</translation>
    </message>
    <message>
        <source>typing %1: Enter goes there, Escape cancels</source>
        <extracomment>The digits typed in for the number of edges, before Enter.</extracomment>
        <translation>ввод %1: Enter — перейти, Esc — отменить</translation>
    </message>
    <message>
        <source>regions</source>
        <extracomment>Check box: the figure&apos;s regions filled in the colour of their number of sides.</extracomment>
        <translation>области</translation>
    </message>
    <message>
        <source>%1 copies it as shown, with crossing markers and statistics</source>
        <translation>%1 копирует его как на экране, с точками пересечения и статистикой</translation>
    </message>
    <message>
        <source>Fill the regions in the colour of their number of sides</source>
        <translation>Закрасить области цветом по числу их сторон</translation>
    </message>
    <message>
        <source>or type a number from 3 to 60 and press Enter</source>
        <translation>или введите число от 3 до 60 и нажмите Enter</translation>
    </message>
</context>
</TS>
