<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
    <context>
        <name>AboutPicture</name>
        <message>
            <source>made by</source>
            <translation>hecho por</translation>
        </message>
        <message>
            <source>the Brelko team</source>
            <translation>el equipo Brelko</translation>
        </message>
    </context>
    <context>
        <name>GameMenu</name>
        <message>
            <source>Game menu</source>
            <translation>Menú</translation>
        </message>
    </context>
    <context>
        <name>KeySettingsDialog</name>
        <message>
            <source>Click a name, then press its key</source>
            <translation>Pulse un nombre y luego su tecla</translation>
        </message>
        <message>
            <source>that key</source>
            <translation>esa tecla</translation>
        </message>
    </context>
    <context>
        <name>QSettingsTextStore</name>
        <message>
            <source>its lock file cannot be made</source>
            <translation>no se puede crear su archivo de bloqueo</translation>
        </message>
        <message>
            <source>it is larger than 1 MiB</source>
            <translation>ocupa más de 1 MiB</translation>
        </message>
        <message>
            <source>it is not a regular file</source>
            <translation>no es un archivo normal</translation>
        </message>
        <message>
            <source>The settings cannot be saved in %1: %2. They are kept in memory while the program runs.</source>
            <translation>No se pueden guardar los ajustes en %1: %2. Se conservan en memoria mientras el programa esté abierto.</translation>
        </message>
        <message>
            <source>something other than a lock file stands in its lock's place</source>
            <translation>otra cosa ocupa el lugar de su archivo de bloqueo</translation>
        </message>
        <message>
            <source>another copy of the program holds its lock</source>
            <translation>otra copia del programa tiene su bloqueo</translation>
        </message>
        <message>
            <source>it was replaced by something else</source>
            <translation>fue sustituido por otra cosa</translation>
        </message>
        <message>
            <source>it cannot be read</source>
            <translation>no se puede leer</translation>
        </message>
    </context>
    <context>
        <name>QtDesktop</name>
        <message>
            <source>The desktop has no program to open this file:

%1</source>
            <translation>El escritorio no tiene ningún programa para abrir este archivo:

%1</translation>
        </message>
        <message>
            <source>The desktop has no program to open this address:

%1</source>
            <translation>El escritorio no tiene ningún programa para abrir esta dirección:

%1</translation>
        </message>
    </context>
    <context>
        <name>Screenshot</name>
        <message>
            <source>cannot make the folder %1</source>
            <translation>no se puede crear la carpeta %1</translation>
        </message>
        <message>
            <source>no free file name in %1</source>
            <translation>no hay ningún nombre de archivo libre en %1</translation>
        </message>
    </context>
    <context>
        <name>SplashArtwork</name>
        <message>
            <source>Play</source>
            <translation>Jugar</translation>
        </message>
        <message>
            <source>Donate</source>
            <translation>Donar</translation>
        </message>
        <message>
            <source>keep it going</source>
            <translation>para seguir</translation>
        </message>
    </context>
    <context>
        <name>brelko::AboutDialog</name>
        <message>
            <source>About the author...</source>
            <translation>Acerca del autor...</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Nombre:</translation>
        </message>
        <message>
            <source>The Brelko team</source>
            <translation>El equipo Brelko</translation>
        </message>
        <message>
            <source>Birthplace:</source>
            <translation>Origen:</translation>
        </message>
        <message>
            <source>The internet</source>
            <translation>Internet</translation>
        </message>
        <message>
            <source>Birth date:</source>
            <translation>Nacimiento:</translation>
        </message>
        <message>
            <source>December 2026</source>
            <translation>Diciembre de 2026</translation>
        </message>
        <message>
            <source>Occupation:</source>
            <translation>Ocupación:</translation>
        </message>
        <message>
            <source>Simulator makers</source>
            <translation>Creadores de simuladores</translation>
        </message>
        <message>
            <source>Hobby:</source>
            <translation>Afición:</translation>
        </message>
        <message>
            <source>LCD handhelds</source>
            <translation>Consolas LCD</translation>
        </message>
        <message>
            <source>Website:</source>
            <translation>Web:</translation>
        </message>
        <message>
            <source>Email:</source>
            <translation>Correo:</translation>
        </message>
    </context>
    <context>
        <name>brelko::ContextMenu</name>
        <message>
            <source>About...</source>
            <translation>Acerca de...</translation>
        </message>
        <message>
            <source>View 'Readme.txt'</source>
            <translation>Ver 'Readme.txt'</translation>
        </message>
        <message>
            <source>View 'Whatsnew.txt'</source>
            <translation>Ver 'Whatsnew.txt'</translation>
        </message>
        <message>
            <source>View manual</source>
            <translation>Ver el manual</translation>
        </message>
        <message>
            <source>Edit configuration file</source>
            <translation>Editar el archivo de configuración</translation>
        </message>
        <message>
            <source>Key settings</source>
            <translation>Configuración de teclas</translation>
        </message>
        <message>
            <source>Reset Hiscores</source>
            <translation>Borrar los récords</translation>
        </message>
        <message>
            <source>Display in fullscreen mode</source>
            <translation>Mostrar en pantalla completa</translation>
        </message>
        <message>
            <source>Display splash screen at startup</source>
            <translation>Mostrar la pantalla de bienvenida al iniciar</translation>
        </message>
        <message>
            <source>Pause when in the background</source>
            <translation>Pausar en segundo plano</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pausa</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Salir</translation>
        </message>
        <message>
            <source>Show notices</source>
            <translation>Mostrar avisos</translation>
        </message>
        <message>
            <source>Screenshot</source>
            <translation>Captura de pantalla</translation>
        </message>
        <message>
            <source>High scores</source>
            <translation>Récords</translation>
        </message>
        <message>
            <source>Screenshot not saved: %1</source>
            <translation>Captura no guardada: %1</translation>
        </message>
        <message>
            <source>Screenshot saved: %1</source>
            <translation>Captura guardada: %1</translation>
        </message>
        <message>
            <source>Resume game</source>
            <translation>Reanudar partida</translation>
        </message>
    </context>
    <context>
        <name>brelko::DisplayMenu</name>
        <message>
            <source>Display</source>
            <translation>Pantalla</translation>
        </message>
        <message>
            <source>Smooth</source>
            <translation>Suave</translation>
        </message>
        <message>
            <source>Sharp</source>
            <translation>Nítido</translation>
        </message>
    </context>
    <context>
        <name>brelko::GameMenu</name>
        <message>
            <source>Smaller</source>
            <translation>Más pequeño</translation>
        </message>
        <message>
            <source>Larger</source>
            <translation>Más grande</translation>
        </message>
    </context>
    <context>
        <name>brelko::HighScoresDialog</name>
        <message>
            <source>High scores</source>
            <translation>Récords</translation>
        </message>
        <message>
            <source>Game A</source>
            <translation>Game A</translation>
        </message>
        <message>
            <source>Game B</source>
            <translation>Game B</translation>
        </message>
        <message>
            <source>%1 best score</source>
            <translation>Mejor puntuación de %1</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
    </context>
    <context>
        <name>brelko::KeySettingsDialog</name>
        <message>
            <source>Key settings</source>
            <translation>Configuración de teclas</translation>
        </message>
        <message>
            <source>Main operations</source>
            <translation>Funciones</translation>
        </message>
        <message>
            <source>Game controls</source>
            <translation>Movimientos</translation>
        </message>
        <message>
            <source>click, then press the key for this button</source>
            <translation>haga clic y pulse la tecla de este botón</translation>
        </message>
        <message>
            <source>- ACCEPT -</source>
            <translation>- ACEPTAR -</translation>
        </message>
        <message>
            <source>Defaults</source>
            <translation>Por defecto</translation>
        </message>
        <message>
            <source>Press the key for %1</source>
            <translation>Pulse la tecla para %1</translation>
        </message>
        <message>
            <source>Not choosable: %1</source>
            <translation>No se puede elegir: %1</translation>
        </message>
        <message>
            <source>%1 key</source>
            <translation>Tecla de %1</translation>
        </message>
    </context>
    <context>
        <name>brelko::LcdAccessible</name>
        <message>
            <source>The handheld's LCD</source>
            <translation>La pantalla LCD de la consola</translation>
        </message>
    </context>
    <context>
        <name>brelko::LcdLookRows</name>
        <message>
            <source>Unlit segments</source>
            <translation>Segmentos apagados</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Ninguno</translation>
        </message>
        <message>
            <source>Faint</source>
            <translation>Tenues</translation>
        </message>
        <message>
            <source>Visible</source>
            <translation>Visibles</translation>
        </message>
        <message>
            <source>Segment shadow</source>
            <translation>Sombra de los segmentos</translation>
        </message>
        <message>
            <source>Segment fade</source>
            <translation>Fundido de los segmentos</translation>
        </message>
    </context>
    <context>
        <name>brelko::ManualWindow</name>
        <message>
            <source>Manual</source>
            <translation>Manual</translation>
        </message>
        <message>
            <source>Previous page</source>
            <translation>Página anterior</translation>
        </message>
        <message>
            <source>Next page</source>
            <translation>Página siguiente</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Page %1 of %2</source>
            <translation>Página %1 de %2</translation>
        </message>
    </context>
    <context>
        <name>brelko::SizeMenu</name>
        <message>
            <source>Size</source>
            <translation>Tamaño</translation>
        </message>
        <message>
            <source>Fit the screen</source>
            <translation>Ajustar a la pantalla</translation>
        </message>
        <message>
            <source>%1 %</source>
            <translation>%1 %</translation>
        </message>
        <message>
            <source>Larger</source>
            <translation>Más grande</translation>
        </message>
        <message>
            <source>Smaller</source>
            <translation>Más pequeño</translation>
        </message>
        <message>
            <source>Default size</source>
            <translation>Tamaño predeterminado</translation>
        </message>
        <message>
            <source>Start where last left</source>
            <translation>Iniciar en la última posición</translation>
        </message>
    </context>
    <context>
        <name>brelko::SoundMenu</name>
        <message>
            <source>Sound</source>
            <translation>Sonido</translation>
        </message>
        <message>
            <source>Mute</source>
            <translation>Silenciar</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>Volumen</translation>
        </message>
        <message>
            <source>%1 %</source>
            <translation>%1 %</translation>
        </message>
        <message>
            <source>Output</source>
            <translation>Salida</translation>
        </message>
    </context>
    <context>
        <name>brelko::SplashDialog</name>
        <message>
            <source>About this game...</source>
            <translation>Acerca de este juego...</translation>
        </message>
        <message>
            <source>website:</source>
            <translation>web:</translation>
        </message>
        <message>
            <source>email:</source>
            <translation>correo:</translation>
        </message>
        <message>
            <source>Select sound driver:</source>
            <translation>Salida de sonido:</translation>
        </message>
        <message>
            <source>please select sound driver first</source>
            <translation>elija primero una salida de sonido</translation>
        </message>
        <message>
            <source>Display this splash screen at startup</source>
            <translation>Mostrar esta pantalla al iniciar</translation>
        </message>
        <message>
            <source>Version %1 * Final *</source>
            <translation>Versión %1 * Final *</translation>
        </message>
        <message>
            <source>Made by the Brelko team * Released 24 December 2026</source>
            <translation>Hecho por el equipo Brelko * Publicado el 24 de diciembre de 2026</translation>
        </message>
        <message>
            <source>Sound driver</source>
            <translation>Controlador de sonido</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Jugar</translation>
        </message>
        <message>
            <source>Donate</source>
            <translation>Donar</translation>
        </message>
    </context>
    <context>
        <name>brelko::WindowNotices</name>
        <message>
            <source>Paused - press any button to go on</source>
            <translation>En pausa - pulse cualquier botón para seguir</translation>
        </message>
        <message>
            <source>High scores reset - &lt;u&gt;Undo&lt;/u&gt;</source>
            <translation>Récords borrados - &lt;u&gt;Deshacer&lt;/u&gt;</translation>
        </message>
        <message>
            <source>Sound muted</source>
            <translation>Sonido silenciado</translation>
        </message>
        <message>
            <source>Sound on</source>
            <translation>Sonido activado</translation>
        </message>
        <message>
            <source>Volume %1 %</source>
            <translation>Volumen %1 %</translation>
        </message>
        <message>
            <source>Size Fit</source>
            <translation>Tamaño: ajustado</translation>
        </message>
        <message>
            <source>Size %1 %</source>
            <translation>Tamaño %1 %</translation>
        </message>
        <message>
            <source>Press Pause to resume the game you left</source>
            <translation>Pulse Pausa para reanudar la partida que dejó</translation>
        </message>
    </context>
    <context>
        <name>brelko</name>
        <message>
            <source>Fit</source>
            <translation>Ajustar</translation>
        </message>
        <message>
            <source>Game A</source>
            <translation>Game A</translation>
        </message>
        <message>
            <source>Game B</source>
            <translation>Game B</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Time</translation>
        </message>
        <message>
            <source>NW (upper-left)</source>
            <translation>NW (arriba izq.)</translation>
        </message>
        <message>
            <source>NE (upper-right)</source>
            <translation>NE (arriba der.)</translation>
        </message>
        <message>
            <source>SW (lower-left)</source>
            <translation>SW (abajo izq.)</translation>
        </message>
        <message>
            <source>SE (lower-right)</source>
            <translation>SE (abajo der.)</translation>
        </message>
        <message>
            <source>&lt;ALT&gt;</source>
            <translation>&lt;ALT&gt;</translation>
        </message>
        <message>
            <source>&lt;CTRL&gt;</source>
            <translation>&lt;CTRL&gt;</translation>
        </message>
        <message>
            <source>&lt;SHIFT&gt;</source>
            <translation>&lt;MAYÚS&gt;</translation>
        </message>
        <message>
            <source>&lt;SPACEBAR&gt;</source>
            <translation>&lt;ESPACIO&gt;</translation>
        </message>
        <message>
            <source>All segments lit</source>
            <translation>Todos los segmentos encendidos</translation>
        </message>
        <message>
            <source>TIME 1</source>
            <translation>TIME 1</translation>
        </message>
        <message>
            <source>TIME 2</source>
            <translation>TIME 2</translation>
        </message>
        <message>
            <source>Alarm</source>
            <translation>Alarma</translation>
        </message>
        <message>
            <source>Chronograph</source>
            <translation>Cronómetro</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>%1, %2</source>
            <translation>%1, %2</translation>
        </message>
        <message>
            <source>month %1, day %2</source>
            <translation>mes %1, día %2</translation>
        </message>
        <message>
            <source>%1 AM</source>
            <translation>%1 a. m.</translation>
        </message>
        <message>
            <source>%1 PM</source>
            <translation>%1 p. m.</translation>
        </message>
        <message>
            <source>%1 paused</source>
            <translation>%1 en pausa</translation>
        </message>
        <message>
            <source>%1, high score %2</source>
            <translation>%1, récord %2</translation>
        </message>
        <message>
            <source>%1, score %2, %3</source>
            <translation>%1, puntos %2, %3</translation>
        </message>
        <message>
            <source>1 miss</source>
            <translation>1 fallo</translation>
        </message>
        <message>
            <source>%1 misses</source>
            <translation>%1 fallos</translation>
        </message>
        <message>
            <source>%1 over, score %2</source>
            <translation>%1 terminado, puntos %2</translation>
        </message>
        <message>
            <source>Configuration file (Config.ini) not found. Please reinstall the game.</source>
            <translation>No se encuentra el archivo de configuración (Config.ini). Vuelva a instalar el juego.</translation>
        </message>
        <message>
            <source>'alt' key</source>
            <translation>la tecla 'Alt'</translation>
        </message>
        <message>
            <source>'ctrl' key</source>
            <translation>la tecla 'Ctrl'</translation>
        </message>
        <message>
            <source>'shift' key</source>
            <translation>la tecla 'Mayús'</translation>
        </message>
        <message>
            <source>'spacebar'</source>
            <translation>la barra espaciadora</translation>
        </message>
        <message>
            <source>click or press %1 to start game A (hold to view highscore)</source>
            <translation>haga clic o pulse %1 para empezar el juego A (mantenga para ver el récord)</translation>
        </message>
        <message>
            <source>click or press %1 to start game B (hold to view highscore)</source>
            <translation>haga clic o pulse %1 para empezar el juego B (mantenga para ver el récord)</translation>
        </message>
        <message>
            <source>click or press %1 to switch mode</source>
            <translation>haga clic o pulse %1 para cambiar de modo</translation>
        </message>
        <message>
            <source>button disabled</source>
            <translation>botón desactivado</translation>
        </message>
        <message>
            <source>click or press %1 or arrow keys</source>
            <translation>haga clic o pulse %1 o las flechas</translation>
        </message>
        <message>
            <source>Desktop sound server</source>
            <translation>Servidor de sonido</translation>
        </message>
        <message>
            <source>(no sound)</source>
            <translation>(sin sonido)</translation>
        </message>
        <message>
            <source>Sound folder unproperly installed. Please reinstall the game.</source>
            <translation>La carpeta Sound no está bien instalada. Vuelva a instalar el juego.</translation>
        </message>
    </context>
    <context>
        <name>page</name>
        <message>
            <source>This browser does not let the page keep its settings and best scores: its storage for this site is switched off or full. The game plays, but what it would keep is forgotten when the page closes.</source>
            <translation>Este navegador no deja que la página guarde sus ajustes y récords: su almacenamiento para este sitio está desactivado o lleno. El juego funciona, pero lo que guardaría se olvida al cerrar la página.</translation>
        </message>
        <message>
            <source>Paused - press any button to go on</source>
            <translation>En pausa - pulse cualquier botón para seguir</translation>
        </message>
        <message>
            <source>Sound muted</source>
            <translation>Sonido silenciado</translation>
        </message>
        <message>
            <source>Sound on</source>
            <translation>Sonido activado</translation>
        </message>
        <message>
            <source>Volume %1 %</source>
            <translation>Volumen %1 %</translation>
        </message>
        <message>
            <source>Screenshot saved: %1</source>
            <translation>Captura guardada: %1</translation>
        </message>
        <message>
            <source>The page could not read the skin's Config.ini from its server. Check the skin's address, then reload the page.</source>
            <translation>La página no pudo leer el Config.ini del skin desde su servidor. Compruebe la dirección del skin y vuelva a cargar la página.</translation>
        </message>
        <message>
            <source>The page could not fetch the skin's sounds from its server. Reload the page to try again, or choose "(no sound)" to play silently.</source>
            <translation>La página no pudo descargar los sonidos del skin desde su servidor. Vuelva a cargar la página para intentarlo de nuevo, o elija «(sin sonido)» para jugar en silencio.</translation>
        </message>
        <message>
            <source>Version %1 * Final *</source>
            <translation>Versión %1 * Final *</translation>
        </message>
        <message>
            <source>please select sound driver first</source>
            <translation>elija primero una salida de sonido</translation>
        </message>
        <message>
            <source>About this game...</source>
            <translation>Acerca de este juego...</translation>
        </message>
        <message>
            <source>Made by the Brelko team * Released 24 December 2026</source>
            <translation>Hecho por el equipo Brelko * Publicado el 24 de diciembre de 2026</translation>
        </message>
        <message>
            <source>website:</source>
            <translation>web:</translation>
        </message>
        <message>
            <source>email:</source>
            <translation>correo:</translation>
        </message>
        <message>
            <source>Select sound driver:</source>
            <translation>Salida de sonido:</translation>
        </message>
        <message>
            <source>(no sound)</source>
            <translation>(sin sonido)</translation>
        </message>
        <message>
            <source>Choose a sound output first</source>
            <translation>Elija primero una salida de sonido</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Jugar</translation>
        </message>
        <message>
            <source>❤ Donate</source>
            <translation>❤ Donar</translation>
        </message>
        <message>
            <source>keep it going</source>
            <translation>para seguir</translation>
        </message>
        <message>
            <source>Display this splash screen at startup</source>
            <translation>Mostrar esta pantalla al iniciar</translation>
        </message>
        <message>
            <source>About...</source>
            <translation>Acerca de...</translation>
        </message>
        <message>
            <source>View 'Readme.txt'</source>
            <translation>Ver 'Readme.txt'</translation>
        </message>
        <message>
            <source>View 'Whatsnew.txt'</source>
            <translation>Ver 'Whatsnew.txt'</translation>
        </message>
        <message>
            <source>View manual</source>
            <translation>Ver el manual</translation>
        </message>
        <message>
            <source>Key settings</source>
            <translation>Configuración de teclas</translation>
        </message>
        <message>
            <source>Reset Hiscores</source>
            <translation>Borrar los récords</translation>
        </message>
        <message>
            <source>Display in fullscreen mode</source>
            <translation>Mostrar en pantalla completa</translation>
        </message>
        <message>
            <source>Display splash screen at startup</source>
            <translation>Mostrar la pantalla de bienvenida al iniciar</translation>
        </message>
        <message>
            <source>Pause when in the background</source>
            <translation>Pausar en segundo plano</translation>
        </message>
        <message>
            <source>Show notices</source>
            <translation>Mostrar avisos</translation>
        </message>
        <message>
            <source>Screenshot</source>
            <translation>Captura de pantalla</translation>
        </message>
        <message>
            <source>High scores</source>
            <translation>Récords</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pausa</translation>
        </message>
        <message>
            <source>Sound</source>
            <translation>Sonido</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Pantalla</translation>
        </message>
        <message>
            <source>Unlit segments</source>
            <translation>Segmentos apagados</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Ninguno</translation>
        </message>
        <message>
            <source>Faint</source>
            <translation>Tenues</translation>
        </message>
        <message>
            <source>Visible</source>
            <translation>Visibles</translation>
        </message>
        <message>
            <source>Segment shadow</source>
            <translation>Sombra de los segmentos</translation>
        </message>
        <message>
            <source>Segment fade</source>
            <translation>Fundido de los segmentos</translation>
        </message>
        <message>
            <source>Mute</source>
            <translation>Silenciar</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>Volumen</translation>
        </message>
        <message>
            <source>Output</source>
            <translation>Salida</translation>
        </message>
        <message>
            <source>Main operations</source>
            <translation>Funciones</translation>
        </message>
        <message>
            <source>Game controls</source>
            <translation>Movimientos</translation>
        </message>
        <message>
            <source>- ACCEPT -</source>
            <translation>- ACEPTAR -</translation>
        </message>
        <message>
            <source>Manual</source>
            <translation>Manual</translation>
        </message>
        <message>
            <source>About the author...</source>
            <translation>Acerca del autor...</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Nombre:</translation>
        </message>
        <message>
            <source>The Brelko team</source>
            <translation>El equipo Brelko</translation>
        </message>
        <message>
            <source>Birthplace:</source>
            <translation>Origen:</translation>
        </message>
        <message>
            <source>The internet</source>
            <translation>Internet</translation>
        </message>
        <message>
            <source>Birth date:</source>
            <translation>Nacimiento:</translation>
        </message>
        <message>
            <source>December 2026</source>
            <translation>Diciembre de 2026</translation>
        </message>
        <message>
            <source>Occupation:</source>
            <translation>Ocupación:</translation>
        </message>
        <message>
            <source>Simulator makers</source>
            <translation>Creadores de simuladores</translation>
        </message>
        <message>
            <source>Hobby:</source>
            <translation>Afición:</translation>
        </message>
        <message>
            <source>LCD handhelds</source>
            <translation>Consolas LCD</translation>
        </message>
        <message>
            <source>Website:</source>
            <translation>Web:</translation>
        </message>
        <message>
            <source>Email:</source>
            <translation>Correo:</translation>
        </message>
        <message>
            <source>Game A</source>
            <translation>Game A</translation>
        </message>
        <message>
            <source>Game B</source>
            <translation>Game B</translation>
        </message>
        <message>
            <source>Brelko</source>
            <translation>Brelko</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Brelko has ended.</source>
            <translation>Brelko ha terminado.</translation>
        </message>
        <message>
            <source>Start it again</source>
            <translation>Volver a iniciarlo</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Previous page</source>
            <translation>Página anterior</translation>
        </message>
        <message>
            <source>Next page</source>
            <translation>Página siguiente</translation>
        </message>
    </context>
</TS>
