<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AccountButton</name>
    <message>
        <source>Log in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Cerrar sesión</translation>
    </message>
</context>
<context>
    <name>AfCalibrationDialog</name>
    <message>
        <source>AF calibration</source>
        <translation>Calibración AF</translation>
    </message>
    <message>
        <source>The focus probe is calibrated.</source>
        <translation>La sonda de enfoque está calibrada.</translation>
    </message>
    <message>
        <source>The calibration of the focus probe failed. Check the board under the laser head and the lid, then try again.</source>
        <translation>La calibración de la sonda de enfoque falló. Compruebe la placa bajo el cabezal láser y la tapa, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Place a flat board under the laser head and close the lid. The engraver then calibrates its focus probe.</source>
        <translation>Coloque una placa plana bajo el cabezal láser y cierre la tapa. La grabadora calibrará entonces su sonda de enfoque.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Calibrating the focus probe… The engraver finishes it by itself and it cannot be stopped from here; this window may be closed.</source>
        <translation>Calibrando la sonda de enfoque… El grabador la termina por sí solo y no se puede detener desde aquí; puede cerrar esta ventana.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ArrangeMenu</name>
    <message>
        <source>&amp;Arrange</source>
        <translation>&amp;Organizar</translation>
    </message>
    <message>
        <source>Align &amp;Left</source>
        <translation>Alinear a la &amp;izquierda</translation>
    </message>
    <message>
        <source>Align Centres &amp;Horizontally</source>
        <translation>Alinear centros &amp;horizontalmente</translation>
    </message>
    <message>
        <source>Align &amp;Right</source>
        <translation>Alinear a la &amp;derecha</translation>
    </message>
    <message>
        <source>Align &amp;Top</source>
        <translation>Alinear &amp;arriba</translation>
    </message>
    <message>
        <source>Align Centres &amp;Vertically</source>
        <translation>Alinear centros &amp;verticalmente</translation>
    </message>
    <message>
        <source>Align &amp;Bottom</source>
        <translation>Alinear a&amp;bajo</translation>
    </message>
    <message>
        <source>Align &amp;Centres</source>
        <translation>Alinear &amp;centros</translation>
    </message>
    <message>
        <source>Spread Hori&amp;zontally</source>
        <translation>Distribuir hori&amp;zontalmente</translation>
    </message>
    <message>
        <source>Spread V&amp;ertically</source>
        <translation>Distribuir v&amp;erticalmente</translation>
    </message>
    <message>
        <source>&amp;Mirror Horizontally</source>
        <translation>&amp;Reflejar horizontalmente</translation>
    </message>
    <message>
        <source>Mirror Verticall&amp;y</source>
        <translation>Reflejar verticalmen&amp;te</translation>
    </message>
    <message>
        <source>Turn 90° Clock&amp;wise</source>
        <translation>Girar 90° en sentido horari&amp;o</translation>
    </message>
    <message>
        <source>Turn 90° C&amp;ounter-clockwise</source>
        <translation>Girar 90° en sentido a&amp;ntihorario</translation>
    </message>
</context>
<context>
    <name>ArrayDialog</name>
    <message>
        <source>Array</source>
        <translation>Matriz</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>Circular</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Row spacing (mm)</source>
        <translation>Espaciado entre filas (mm)</translation>
    </message>
    <message>
        <source>Column spacing (mm)</source>
        <translation>Espaciado entre columnas (mm)</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copias</translation>
    </message>
    <message>
        <source>First angle</source>
        <translation>Primer ángulo</translation>
    </message>
    <message>
        <source>Angle between copies</source>
        <translation>Ángulo entre copias</translation>
    </message>
    <message>
        <source>Centre X, Y (mm)</source>
        <translation>Centro X, Y (mm)</translation>
    </message>
</context>
<context>
    <name>AutoFocusButton</name>
    <message>
        <source>Autofocus</source>
        <translation>Autoenfoque</translation>
    </message>
</context>
<context>
    <name>AutoFocusDialog</name>
    <message>
        <source>Autofocus</source>
        <translation>Autoenfoque</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Dispositivo desconectado</translation>
    </message>
    <message>
        <source>The fitted laser module has no focus probe position.</source>
        <translation>El módulo láser montado no tiene posición para la sonda de enfoque.</translation>
    </message>
    <message>
        <source>The engraver refused a command of the focus run. Check that the lid is closed.</source>
        <translation>La grabadora rechazó una orden del enfoque. Compruebe que la tapa esté cerrada.</translation>
    </message>
    <message>
        <source>Client request response timeout</source>
        <translation>Tiempo de espera de respuesta agotado</translation>
    </message>
    <message>
        <source>Auto focus failure algorithm exception</source>
        <translation>Error de autoenfoque: excepción del algoritmo</translation>
    </message>
    <message>
        <source>Auto focus failure The light spot is not detected or the focusing plane is out of range</source>
        <translation>Error de autoenfoque: no se detecta el punto de luz o el plano de enfoque está fuera de rango</translation>
    </message>
    <message>
        <source>Auto focus failure input parameter exception</source>
        <translation>Error de autoenfoque: excepción en los parámetros de entrada</translation>
    </message>
    <message>
        <source>Auto focus failure The focusing plane is out of range</source>
        <translation>Error de autoenfoque: el plano de enfoque está fuera de rango</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Auto-focus successful</source>
        <translation>Autoenfoque correcto</translation>
    </message>
    <message>
        <source>Auto-focus failed</source>
        <translation>Error de autoenfoque</translation>
    </message>
    <message>
        <source>The laser head is focusing. Keep the lid closed.</source>
        <translation>El cabezal láser está enfocando. Mantenga la tapa cerrada.</translation>
    </message>
    <message>
        <source>This window closes in %1 s.</source>
        <translation>Esta ventana se cierra en %1 s.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>CameraFileDialog</name>
    <message>
        <source>Browse…</source>
        <translation>Examinar…</translation>
    </message>
</context>
<context>
    <name>CameraPanelButton</name>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Please connect the camera and the device for use!</source>
        <translation>Conecte la cámara y el dispositivo para usar esta función.</translation>
    </message>
    <message>
        <source>The current camera calibration parameter version is outdated, which may cause deviations during use. Please recalibrate</source>
        <translation>La versión actual de los parámetros de calibración de la cámara está obsoleta, lo que puede causar desviaciones durante el uso. Vuelva a calibrar</translation>
    </message>
    <message>
        <source>The engraver reports neither its serial number nor its device number, so its camera calibration may go wrong. Please have them written to the engraver.</source>
        <translation>La grabadora no indica ni su número de serie ni su número de dispositivo, por lo que la calibración de su cámara puede fallar. Haga que se escriban en la grabadora.</translation>
    </message>
</context>
<context>
    <name>CanvasContextMenu</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy and paste</source>
        <translation>Copiar y pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Merge group</source>
        <translation>Combinar en grupo</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Desagrupar</translation>
    </message>
    <message>
        <source>Edit nodes</source>
        <translation>Editar nodos</translation>
    </message>
    <message>
        <source>Add to image library</source>
        <translation>Añadir a la biblioteca de imágenes</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Extract contours</source>
        <translation>Extraer contornos</translation>
    </message>
    <message>
        <source>Image added successfully</source>
        <translation>Imagen añadida correctamente</translation>
    </message>
    <message>
        <source>The image could not be added: %1</source>
        <translation>No se pudo añadir la imagen: %1</translation>
    </message>
    <message>
        <source>Trace image</source>
        <translation>Trazar imagen</translation>
    </message>
</context>
<context>
    <name>CloudSaveDialog</name>
    <message>
        <source>Save to cloud</source>
        <translation>Guardar en la nube</translation>
    </message>
    <message>
        <source>A cloud save is still running</source>
        <translation>Todavía se está guardando en la nube</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Preparing the design…</source>
        <translation>Preparando el diseño…</translation>
    </message>
    <message>
        <source>The design could not be written for the upload</source>
        <translation>No se pudo escribir el diseño para subirlo</translation>
    </message>
    <message>
        <source>The design was not saved to the cloud</source>
        <translation>El diseño no se guardó en la nube</translation>
    </message>
    <message>
        <source>Name in the cloud</source>
        <translation>Nombre en la nube</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ConnectPanel</name>
    <message>
        <source>Engraver</source>
        <translation>Grabadora</translation>
    </message>
    <message>
        <source>Looking for the %1…</source>
        <translation>Buscando %1…</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Conectando con %1…</translation>
    </message>
    <message>
        <source>Stop looking</source>
        <translation>Dejar de buscar</translation>
    </message>
    <message>
        <source>Find engravers on the network</source>
        <translation>Buscar grabadoras en la red</translation>
    </message>
    <message>
        <source>Looking for engravers…</source>
        <translation>Buscando grabadoras…</translation>
    </message>
    <message>
        <source>Laser power</source>
        <translation>Potencia del láser</translation>
    </message>
    <message>
        <source>No engraver answered at %1.</source>
        <translation>Ninguna grabadora ha respondido en %1.</translation>
    </message>
    <message>
        <source>Connected to %1.</source>
        <translation>Conectado a %1.</translation>
    </message>
    <message>
        <source>Engraver plugged in</source>
        <translation>Grabadora conectada por USB</translation>
    </message>
    <message>
        <source>The engraver is connected over the network and now also by USB.
Switch to the USB connection?</source>
        <translation>La grabadora está conectada por red y ahora también por USB.
¿Cambiar a la conexión USB?</translation>
    </message>
</context>
<context>
    <name>ContourDialog</name>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>High Threshold</source>
        <translation>Umbral alto</translation>
    </message>
    <message>
        <source>Noise ignore</source>
        <translation>Ignorar ruido</translation>
    </message>
    <message>
        <source>Smoothness</source>
        <translation>Suavidad</translation>
    </message>
    <message>
        <source>Extract contours</source>
        <translation>Extraer contornos</translation>
    </message>
</context>
<context>
    <name>CustomMaterialDialog</name>
    <message>
        <source>Edit material</source>
        <translation>Editar material</translation>
    </message>
    <message>
        <source>New material</source>
        <translation>Nuevo material</translation>
    </message>
    <message>
        <source>The material could not be saved.</source>
        <translation>No se ha podido guardar el material.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Thickness (mm)</source>
        <translation>Grosor (mm)</translation>
    </message>
    <message>
        <source>Non-standard</source>
        <translation>No estándar</translation>
    </message>
    <message>
        <source>Per laser power: power %, speed mm/min and passes</source>
        <translation>Por potencia de láser: potencia %, velocidad mm/min y pasadas</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Láser</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Corte</translation>
    </message>
    <message>
        <source>Engrave</source>
        <translation>Grabado</translation>
    </message>
    <message>
        <source>Add a laser power</source>
        <translation>Añadir una potencia de láser</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete material</source>
        <translation>Eliminar material</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>¿Eliminar «%1»?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The picture could not be copied; try again.</source>
        <translation>No se ha podido copiar la imagen; inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The picture upload timed out; try again.</source>
        <translation>Se ha agotado el tiempo de espera para subir la imagen; inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The picture is uploaded.</source>
        <translation>La imagen se ha subido.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>Subiendo…</translation>
    </message>
    <message>
        <source>Choose a picture</source>
        <translation>Elegir una imagen</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.svg)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.bmp *.gif *.svg)</translation>
    </message>
</context>
<context>
    <name>DesignToolBar</name>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Select and transform shapes</source>
        <translation>Seleccionar y transformar formas</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Desplazar</translation>
    </message>
    <message>
        <source>Move the view</source>
        <translation>Mover la vista</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Draw a line</source>
        <translation>Dibujar una línea</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Draw a rectangle</source>
        <translation>Dibujar un rectángulo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Draw an ellipse</source>
        <translation>Dibujar una elipse</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polígono</translation>
    </message>
    <message>
        <source>Draw a polygon</source>
        <translation>Dibujar un polígono</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pluma</translation>
    </message>
    <message>
        <source>Draw a path point by point</source>
        <translation>Dibujar un trazado punto a punto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Place a text</source>
        <translation>Colocar un texto</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medir</translation>
    </message>
    <message>
        <source>Measure a distance</source>
        <translation>Medir una distancia</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Split an outline along a line</source>
        <translation>Dividir un contorno a lo largo de una línea</translation>
    </message>
    <message>
        <source>Edges of the polygon</source>
        <translation>Lados del polígono</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Show the whole work area</source>
        <translation>Mostrar toda el área de trabajo</translation>
    </message>
    <message>
        <source>Firmware Flashing</source>
        <translation>Carga de firmware</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Drawings of the image library</source>
        <translation>Dibujos de la biblioteca de imágenes</translation>
    </message>
    <message>
        <source>Smart fill</source>
        <translation>Relleno inteligente</translation>
    </message>
    <message>
        <source>Put a copy of the design on every workpiece like it in the camera photo</source>
        <translation>Colocar una copia del diseño en cada pieza igual de la foto de la cámara</translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>Task Start </source>
        <translation>Inicio del trabajo </translation>
    </message>
    <message>
        <source>Border Start </source>
        <translation>Inicio del marco </translation>
    </message>
    <message>
        <source>Task Pause</source>
        <translation>Pausa del trabajo</translation>
    </message>
    <message>
        <source>Task Resume</source>
        <translation>Reanudación del trabajo</translation>
    </message>
    <message>
        <source>Border Resume</source>
        <translation>Reanudación del marco</translation>
    </message>
    <message>
        <source>Task Stop</source>
        <translation>Parada del trabajo</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ir a inicio</translation>
    </message>
    <message>
        <source>Query re-cut switch state:</source>
        <translation>Consulta de si el corte complementario está activado:</translation>
    </message>
    <message>
        <source>Query re-cut speed and power:</source>
        <translation>Consulta de velocidad y potencia del corte complementario:</translation>
    </message>
    <message>
        <source>Task End </source>
        <translation>Fin del trabajo </translation>
    </message>
</context>
<context>
    <name>DeviceCtl</name>
    <message>
        <source>Please input material perimeter or diameter</source>
        <translation>Introduzca el perímetro o el diámetro del material</translation>
    </message>
</context>
<context>
    <name>DeviceDialogs</name>
    <message>
        <source>Lid open</source>
        <translation>Tapa abierta</translation>
    </message>
    <message>
        <source>The lid is open. The engraver holds the job until it is closed.</source>
        <translation>La tapa está abierta. La grabadora retiene el trabajo hasta que se cierre.</translation>
    </message>
    <message>
        <source>Engraver error</source>
        <translation>Error de la grabadora</translation>
    </message>
    <message>
        <source>Engraver alarm</source>
        <translation>Alarma de la grabadora</translation>
    </message>
    <message>
        <source>Homing failed</source>
        <translation>Error al volver al inicio</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>The engraver refused a line of the job with error %1: %2
Further errors of this job are counted and told when it ends.</source>
        <translation>La grabadora ha rechazado una línea del trabajo con el error %1: %2
Los demás errores de este trabajo se contarán y se indicarán al terminar.</translation>
    </message>
    <message>
        <source>The engraver refused a command with error %1: %2</source>
        <translation>La grabadora ha rechazado una orden con el error %1: %2</translation>
    </message>
    <message>
        <source>Job finished with errors</source>
        <translation>Trabajo terminado con errores</translation>
    </message>
    <message>
        <source>The job finished with 1 error.</source>
        <translation>El trabajo ha terminado con 1 error.</translation>
    </message>
    <message>
        <source>The job finished with %1 errors.</source>
        <translation>El trabajo ha terminado con %1 errores.</translation>
    </message>
    <message>
        <source>Engraver not responding</source>
        <translation>El grabador no responde</translation>
    </message>
    <message>
        <source>The engraver stopped answering, so it was disconnected; a running job was held. Check its cable and power, then connect again.</source>
        <translation>El grabador dejó de responder y se desconectó; un trabajo en curso quedó en pausa. Compruebe el cable y la alimentación y vuelva a conectar.</translation>
    </message>
    <message>
        <source>It took %1.</source>
        <translation>Tardó %1.</translation>
    </message>
    <message>
        <source>It took %1, estimated %2.</source>
        <translation>Tardó %1; estimado %2.</translation>
    </message>
    <message>
        <source>The job is done.</source>
        <translation>El trabajo ha terminado.</translation>
    </message>
</context>
<context>
    <name>DevicePanel</name>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Position (mm)</source>
        <translation>Posición (mm)</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Click to place</source>
        <translation>Situar con clic</translation>
    </message>
    <message>
        <source>Click on the canvas to move the laser head there</source>
        <translation>Haga clic en el lienzo para llevar allí el cabezal láser</translation>
    </message>
    <message>
        <source>Laser off</source>
        <translation>Apagar láser</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Disparar</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Luz</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Ajustes del dispositivo</translation>
    </message>
</context>
<context>
    <name>DeviceRules</name>
    <message>
        <source>The angle data is abnormal: the engraver was moved or shaken.</source>
        <translation>Los datos de ángulo son anómalos: la grabadora se ha movido o ha recibido un golpe.</translation>
    </message>
    <message>
        <source>There is no G-code file on the memory card.</source>
        <translation>No hay ningún archivo de G-code en la tarjeta de memoria.</translation>
    </message>
    <message>
        <source>No airflow was detected.</source>
        <translation>No se ha detectado flujo de aire.</translation>
    </message>
    <message>
        <source>A flame was detected.</source>
        <translation>Se ha detectado una llama.</translation>
    </message>
    <message>
        <source>The lens is contaminated.</source>
        <translation>La lente está sucia.</translation>
    </message>
    <message>
        <source>The laser module temperature is high.</source>
        <translation>La temperatura del módulo láser es alta.</translation>
    </message>
    <message>
        <source>The air pressure sensor is abnormal.</source>
        <translation>El sensor de presión de aire funciona de forma anómala.</translation>
    </message>
    <message>
        <source>The flame sensor is abnormal.</source>
        <translation>El sensor de llama funciona de forma anómala.</translation>
    </message>
    <message>
        <source>The lens sensor is abnormal.</source>
        <translation>El sensor de la lente funciona de forma anómala.</translation>
    </message>
    <message>
        <source>The laser module has no LD temperature sensor.</source>
        <translation>El módulo láser no tiene sensor de temperatura del LD.</translation>
    </message>
    <message>
        <source>The LD sensor is short-circuited.</source>
        <translation>El sensor del LD está en cortocircuito.</translation>
    </message>
    <message>
        <source>The laser module CPU temperature is too high.</source>
        <translation>La temperatura de la CPU del módulo láser es demasiado alta.</translation>
    </message>
    <message>
        <source>The host CPU temperature is too high.</source>
        <translation>La temperatura de la CPU principal es demasiado alta.</translation>
    </message>
    <message>
        <source>The lid is open. Close it before starting, framing or moving the head.</source>
        <translation>La tapa está abierta. Ciérrela antes de iniciar, enmarcar o mover el cabezal.</translation>
    </message>
    <message>
        <source>The lid is not closed.</source>
        <translation>La tapa no está cerrada.</translation>
    </message>
    <message>
        <source>The air pump closed loop is abnormal.</source>
        <translation>El control en lazo cerrado de la bomba de aire funciona de forma anómala.</translation>
    </message>
    <message>
        <source>The laser head has hit a limit. Reset it or move the head away.</source>
        <translation>El cabezal láser ha llegado a un final de carrera. Reinícielo o aleje el cabezal.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Error desconocido.</translation>
    </message>
    <message>
        <source>The air pressure is abnormal. Check the air pump pipe.</source>
        <translation>La presión de aire es anómala. Revise el tubo de la bomba de aire.</translation>
    </message>
    <message>
        <source>The laser module is overheating.</source>
        <translation>El módulo láser se está sobrecalentando.</translation>
    </message>
    <message>
        <source>The engraver is tilted and has stopped.</source>
        <translation>La grabadora está inclinada y se ha detenido.</translation>
    </message>
    <message>
        <source>The wrong field lens or laser is fitted.</source>
        <translation>La lente de campo o el láser montado no es el adecuado.</translation>
    </message>
    <message>
        <source>Insert the engraver&apos;s USB key.</source>
        <translation>Inserte la llave USB de la grabadora.</translation>
    </message>
    <message>
        <source>The engraver reported error %1.</source>
        <translation>La grabadora ha notificado el error %1.</translation>
    </message>
    <message>
        <source>Homing failed. Check that nothing blocks the laser head, then home again.</source>
        <translation>Error al volver al inicio. Compruebe que nada bloquea el cabezal láser y vuelva a llevarlo al inicio.</translation>
    </message>
    <message>
        <source>The engraver&apos;s port was not found. Check the cable.</source>
        <translation>No se ha encontrado el puerto de la grabadora. Revise el cable.</translation>
    </message>
    <message>
        <source>The engraver&apos;s port is in use by another program or not permitted.</source>
        <translation>Otro programa está usando el puerto de la grabadora o no hay permiso para abrirlo.</translation>
    </message>
    <message>
        <source>The engraver&apos;s port is already open.</source>
        <translation>El puerto de la grabadora ya está abierto.</translation>
    </message>
    <message>
        <source>The engraver was unplugged.</source>
        <translation>La grabadora se ha desconectado.</translation>
    </message>
    <message>
        <source>The engraver&apos;s port reported error %1.</source>
        <translation>El puerto de la grabadora ha notificado el error %1.</translation>
    </message>
    <message>
        <source>The engraver&apos;s report of missed places stopped before it was complete.</source>
        <translation>El informe de zonas sin cortar de la grabadora se ha interrumpido antes de completarse.</translation>
    </message>
    <message>
        <source>No place needs cutting again.</source>
        <translation>No hay ninguna zona que deba volver a cortarse.</translation>
    </message>
    <message>
        <source>The engraver gave no power or speed for cutting again.</source>
        <translation>La grabadora no ha indicado potencia ni velocidad para volver a cortar.</translation>
    </message>
    <message>
        <source>The engraver was disconnected during the report.</source>
        <translation>La grabadora se ha desconectado durante el informe.</translation>
    </message>
    <message>
        <source>No re-cut: %1</source>
        <translation>Sin nuevo corte: %1</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>No conectada</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Framing</source>
        <translation>Enmarcando</translation>
    </message>
    <message>
        <source>Engraving</source>
        <translation>Grabando</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Updating firmware</source>
        <translation>Actualizando firmware</translation>
    </message>
    <message>
        <source>Supplementary cut</source>
        <translation>Corte complementario</translation>
    </message>
    <message>
        <source>Framing paused</source>
        <translation>Marco en pausa</translation>
    </message>
    <message>
        <source>Focusing</source>
        <translation>Enfocando</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>estimating…</source>
        <translation>estimando…</translation>
    </message>
</context>
<context>
    <name>DeviceSettings</name>
    <message>
        <source>Air strong / weak</source>
        <translation>Aire fuerte / débil</translation>
    </message>
    <message>
        <source>Fan high / low</source>
        <translation>Ventilador alto / bajo</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Fan runs on (s)</source>
        <translation>Ventilador tras el trabajo (s)</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>Flame detection</source>
        <translation>Detección de llama</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivada</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Re-cut missed places</source>
        <translation>Volver a cortar zonas sin cortar</translation>
    </message>
    <message>
        <source>After a cutting job the engraver reports the places it may not have cut through, and they can be cut again</source>
        <translation>Tras un trabajo de corte, la grabadora indica las zonas que quizá no haya atravesado, y se pueden volver a cortar</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsDialog</name>
    <message>
        <source>Device settings</source>
        <translation>Ajustes del dispositivo</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Máquina</translation>
    </message>
    <message>
        <source>Work area (mm)</source>
        <translation>Área de trabajo (mm)</translation>
    </message>
    <message>
        <source>Take the work area from the engraver</source>
        <translation>Tomar el área de la grabadora</translation>
    </message>
    <message>
        <source>Laser origin</source>
        <translation>Origen del láser</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message>
        <source>Laser pointer offset (mm)</source>
        <translation>Desfase del puntero (mm)</translation>
    </message>
    <message>
        <source>Engraver</source>
        <translation>Grabadora</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>Firmware %1</translation>
    </message>
    <message>
        <source>Update the firmware</source>
        <translation>Actualizar el firmware</translation>
    </message>
    <message>
        <source>AF calibration</source>
        <translation>Calibración AF</translation>
    </message>
    <message>
        <source>Autofocus data repair</source>
        <translation>Reparar datos de autoenfoque</translation>
    </message>
    <message>
        <source>Job-time estimate</source>
        <translation>Estimación del tiempo del trabajo</translation>
    </message>
</context>
<context>
    <name>FactoryEnvironment</name>
    <message>
        <source>Test environment</source>
        <translation>Entorno de pruebas</translation>
    </message>
    <message>
        <source>Pre-release environment</source>
        <translation>Entorno de prelanzamiento</translation>
    </message>
    <message>
        <source>Production environment</source>
        <translation>Entorno de producción</translation>
    </message>
    <message>
        <source>Production environment (accelerated proxy)</source>
        <translation>Entorno de producción (proxy acelerado)</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>User feedback</source>
        <translation>Comentarios del usuario</translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>El correo electrónico no puede estar vacío</translation>
    </message>
    <message>
        <source>The specific description cannot be empty</source>
        <translation>La descripción detallada no puede estar vacía</translation>
    </message>
    <message>
        <source>The title cannot be empty</source>
        <translation>El título no puede estar vacío</translation>
    </message>
    <message>
        <source>Suggestion cannot be empty</source>
        <translation>La sugerencia no puede estar vacía</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Sugerencia</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Please fill in</source>
        <translation>Rellene este campo</translation>
    </message>
    <message>
        <source>Problem category</source>
        <translation>Tipo de problema</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Specific description</source>
        <translation>Descripción detallada</translation>
    </message>
    <message>
        <source>Upload attachments</source>
        <translation>Subir archivos adjuntos</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Tips: If you encounter file parsing errors or software and hardware operation problems during use, please upload VNX files or videos</source>
        <translation>Consejo: si encuentra errores al leer archivos o problemas de funcionamiento del software o del equipo, suba los archivos VNX o vídeos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>FeedbackReporter</name>
    <message>
        <source>Software crashed</source>
        <translation>El programa se ha cerrado inesperadamente</translation>
    </message>
    <message>
        <source>Device connection failed</source>
        <translation>Error al conectar el dispositivo</translation>
    </message>
    <message>
        <source>Device operation abnormalities</source>
        <translation>Funcionamiento anómalo del dispositivo</translation>
    </message>
    <message>
        <source>Unable to log in</source>
        <translation>No puedo iniciar sesión</translation>
    </message>
    <message>
        <source>Camera photo taking failed</source>
        <translation>La cámara no toma fotos</translation>
    </message>
    <message>
        <source>Cannot find the desired function</source>
        <translation>No encuentro la función que busco</translation>
    </message>
    <message>
        <source>Canvas interaction is not friendly</source>
        <translation>El lienzo es poco cómodo de usar</translation>
    </message>
    <message>
        <source>Software learning difficulties</source>
        <translation>El programa es difícil de aprender</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>File parsing failed</source>
        <translation>No se ha podido leer el archivo</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Subiendo</translation>
    </message>
    <message>
        <source>Submission cancelled</source>
        <translation>Envío cancelado</translation>
    </message>
    <message>
        <source>The total size of attachments cannot exceed 50MB</source>
        <translation>El tamaño total de los adjuntos no puede superar 50MB</translation>
    </message>
    <message>
        <source>Preparing to upload files:</source>
        <translation>Preparando la subida de archivos:</translation>
    </message>
    <message>
        <source>File opening failed:</source>
        <translation>No se ha podido abrir el archivo:</translation>
    </message>
    <message>
        <source>The file is empty:</source>
        <translation>El archivo está vacío:</translation>
    </message>
    <message>
        <source>Upload failed:</source>
        <translation>Error al subir:</translation>
    </message>
    <message>
        <source>File upload completed:</source>
        <translation>Archivo subido:</translation>
    </message>
    <message>
        <source>Submitting feedback information</source>
        <translation>Enviando sus comentarios</translation>
    </message>
    <message>
        <source>Submit successfully</source>
        <translation>Enviado correctamente</translation>
    </message>
    <message>
        <source>Submit failed:</source>
        <translation>Error al enviar:</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>FileChooserButton</name>
    <message>
        <source>This system offers no file chooser.</source>
        <translation>Este sistema no ofrece ningún selector de archivos.</translation>
    </message>
</context>
<context>
    <name>FirmwareFlasher</name>
    <message>
        <source>Could not get the camera calibration file: %1</source>
        <translation>No se ha podido obtener el archivo de calibración de la cámara: %1</translation>
    </message>
    <message>
        <source>Autofocus parameters are not calibrated: %1</source>
        <translation>Los parámetros del enfoque automático no están calibrados: %1</translation>
    </message>
    <message>
        <source>There is no camera calibration to flash</source>
        <translation>No hay ninguna calibración de cámara que escribir</translation>
    </message>
    <message>
        <source>Could not get the offline focus settings: %1</source>
        <translation>No se ha podido obtener la configuración de enfoque sin conexión: %1</translation>
    </message>
    <message>
        <source>Camera calibration</source>
        <translation>Calibración de la cámara</translation>
    </message>
    <message>
        <source>Camera parameters</source>
        <translation>Parámetros de la cámara</translation>
    </message>
    <message>
        <source>Focus calibration</source>
        <translation>Calibración del enfoque</translation>
    </message>
    <message>
        <source>Focus parameters</source>
        <translation>Parámetros de enfoque</translation>
    </message>
    <message>
        <source>Laser head calibration</source>
        <translation>Calibración del cabezal láser</translation>
    </message>
    <message>
        <source>Field lens calibration</source>
        <translation>Calibración de la lente de campo</translation>
    </message>
    <message>
        <source>Camera alignment</source>
        <translation>Alineación de la cámara</translation>
    </message>
    <message>
        <source>Surface calibration</source>
        <translation>Calibración de superficie</translation>
    </message>
    <message>
        <source>Only networked engravers are supported</source>
        <translation>Solo se admiten grabadoras en red</translation>
    </message>
    <message>
        <source>Could not get the device information: </source>
        <translation>No se pudo obtener la información del dispositivo: </translation>
    </message>
    <message>
        <source>Error code: %1%2</source>
        <translation>Código de error: %1%2</translation>
    </message>
    <message>
        <source>Flashing the SN failed; the focus parameters were not flashed</source>
        <translation>La grabación del SN falló; no se grabaron los parámetros de enfoque</translation>
    </message>
    <message>
        <source>Flashing the SN failed; the camera parameters were not flashed</source>
        <translation>La grabación del SN falló; no se grabaron los parámetros de la cámara</translation>
    </message>
    <message>
        <source>Flashing failed</source>
        <translation>La grabación falló</translation>
    </message>
    <message>
        <source>The camera settings file is empty</source>
        <translation>El archivo de configuración de la cámara está vacío</translation>
    </message>
    <message>
        <source>The camera calibration data has not been uploaded</source>
        <translation>Los datos de calibración de la cámara no se han subido</translation>
    </message>
    <message>
        <source>The archive could not be created</source>
        <translation>No se pudo crear el archivo comprimido</translation>
    </message>
    <message>
        <source>The archive cannot be read</source>
        <translation>No se puede leer el archivo comprimido</translation>
    </message>
    <message>
        <source>Network error while uploading the file: %1</source>
        <translation>Error de red al subir el archivo: %1</translation>
    </message>
    <message>
        <source>File upload failed: %1</source>
        <translation>La subida del archivo falló: %1</translation>
    </message>
    <message>
        <source>The file was uploaded but the server gave no address for it</source>
        <translation>El archivo se subió, pero el servidor no dio su dirección</translation>
    </message>
    <message>
        <source>Network error while reporting the file: %1</source>
        <translation>Error de red al informar del archivo: %1</translation>
    </message>
    <message>
        <source>Reporting the file failed: %1</source>
        <translation>No se pudo informar del archivo: %1</translation>
    </message>
    <message>
        <source>Flashing the camera calibration failed</source>
        <translation>La grabación de la calibración de la cámara falló</translation>
    </message>
    <message>
        <source>No offline focus settings were found</source>
        <translation>No se encontró la configuración de enfoque sin conexión</translation>
    </message>
    <message>
        <source>The offline focus settings are not valid: </source>
        <translation>La configuración de enfoque sin conexión no es válida: </translation>
    </message>
    <message>
        <source>Flashing the offline focus settings failed</source>
        <translation>La grabación de la configuración de enfoque sin conexión falló</translation>
    </message>
    <message>
        <source>Could not get the camera calibration</source>
        <translation>No se pudo obtener la calibración de la cámara</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Código de error: %1</translation>
    </message>
    <message>
        <source>Could not get the offline focus settings</source>
        <translation>No se pudo obtener la configuración de enfoque sin conexión</translation>
    </message>
    <message>
        <source>The autofocus parameters are not valid</source>
        <translation>Los parámetros de enfoque automático no son válidos</translation>
    </message>
    <message>
        <source>The QM44 focus settings could not be read (not a JSON object)</source>
        <translation>No se pudo leer la configuración de enfoque QM44 (no es un objeto JSON)</translation>
    </message>
    <message>
        <source>The QM44 focus settings are not marked as updated (updateTime empty or missing)</source>
        <translation>La configuración de enfoque QM44 no está marcada como actualizada (updateTime vacío o ausente)</translation>
    </message>
    <message>
        <source>The offline focus settings file is empty</source>
        <translation>El archivo de configuración de enfoque sin conexión está vacío</translation>
    </message>
    <message>
        <source>Could not get the IoT settings</source>
        <translation>No se pudo obtener la configuración IoT</translation>
    </message>
    <message>
        <source>Could not get the server settings</source>
        <translation>No se pudo obtener la configuración del servidor</translation>
    </message>
    <message>
        <source>IoT report failed: </source>
        <translation>El informe IoT falló: </translation>
    </message>
    <message>
        <source>Settings report failed: </source>
        <translation>El informe de la configuración falló: </translation>
    </message>
    <message>
        <source>IoT factory reset failed: </source>
        <translation>El restablecimiento IoT falló: </translation>
    </message>
    <message>
        <source>Factory reset of the device failed</source>
        <translation>El restablecimiento de fábrica del dispositivo falló</translation>
    </message>
    <message>
        <source>The YAML file is malformed; not every required parameter could be read</source>
        <translation>El archivo YAML está mal formado; no se pudieron leer todos los parámetros necesarios</translation>
    </message>
    <message>
        <source>Parameter check failed: k=%1, b=%2, initialX=%3, initialY=%4, scale=%5, dist=%6, initZ=%7, focusD=%8, RoI=[%9,%10,%11,%12], offsetX=%13, offsetY=%14</source>
        <translation>La comprobación de parámetros falló: k=%1, b=%2, initialX=%3, initialY=%4, scale=%5, dist=%6, initZ=%7, focusD=%8, RoI=[%9,%10,%11,%12], offsetX=%13, offsetY=%14</translation>
    </message>
    <message>
        <source>The focus settings file has the wrong form</source>
        <translation>El archivo de configuración de enfoque tiene un formato incorrecto</translation>
    </message>
</context>
<context>
    <name>FirmwareFlasherDialog</name>
    <message>
        <source>Firmware Flashing</source>
        <translation>Carga de firmware</translation>
    </message>
    <message>
        <source> (working)</source>
        <translation>(en curso)</translation>
    </message>
    <message>
        <source>Please connect the device first</source>
        <translation>Conecte primero el dispositivo</translation>
    </message>
    <message>
        <source>1. Flash production codes</source>
        <translation>1. Escritura de los códigos de producción</translation>
    </message>
    <message>
        <source>Barcode scanner</source>
        <translation>Lector de códigos</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>Código SN</translation>
    </message>
    <message>
        <source>Type it or scan it with the barcode scanner</source>
        <translation>Escríbalo o léalo con el lector de códigos</translation>
    </message>
    <message>
        <source>Flashed</source>
        <translation>Escrito</translation>
    </message>
    <message>
        <source>Not flashed</source>
        <translation>Sin escribir</translation>
    </message>
    <message>
        <source>DN</source>
        <translation>Código DN</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>2. Device information</source>
        <translation>2. Información del dispositivo</translation>
    </message>
    <message>
        <source>Flash SN</source>
        <translation>Escribir SN</translation>
    </message>
    <message>
        <source>Device calibration</source>
        <translation>Calibración del dispositivo</translation>
    </message>
    <message>
        <source>Cloud platform sync</source>
        <translation>Sincronización con la nube</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Dirección del servidor</translation>
    </message>
    <message>
        <source>IoT report status:</source>
        <translation>Estado del informe IoT:</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Subido</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Sin subir</translation>
    </message>
    <message>
        <source>Configuration report status:</source>
        <translation>Estado del informe de configuración:</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Restablecer de fábrica</translation>
    </message>
    <message>
        <source>Upload Data</source>
        <translation>Subir datos</translation>
    </message>
    <message>
        <source>The device and its cloud records will be reset to factory state. Continue?</source>
        <translation>El dispositivo y sus registros en la nube volverán al estado de fábrica. ¿Desea continuar?</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateDialog</name>
    <message>
        <source>Firmware update</source>
        <translation>Actualización del firmware</translation>
    </message>
    <message>
        <source>Updating the firmware. Keep the engraver connected and switched on.</source>
        <translation>Actualizando el firmware. Mantenga la grabadora conectada y encendida.</translation>
    </message>
    <message>
        <source>The firmware was updated.</source>
        <translation>El firmware se ha actualizado.</translation>
    </message>
    <message>
        <source>The firmware update failed. The engraver keeps its previous firmware.</source>
        <translation>La actualización del firmware ha fallado. La grabadora conserva el firmware anterior.</translation>
    </message>
    <message>
        <source>A new firmware is ready for your engraver (now %1). Update it now?</source>
        <translation>Hay un firmware nuevo para su grabadora (versión actual: %1). ¿Desea actualizarlo ahora?</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The downloaded firmware was changed on this computer since its download and was not sent. The engraver keeps its firmware; the package is downloaded again when the engraver next connects.</source>
        <translation>El firmware descargado se modificó en este equipo después de su descarga y no se envió. La grabadora conserva su firmware; el paquete se descargará de nuevo la próxima vez que se conecte.</translation>
    </message>
    <message>
        <source>The engraver is writing the new firmware and can no longer stop. Keep it switched on and connected; this window may be closed, the update goes on.</source>
        <translation>El grabador está escribiendo el nuevo firmware y ya no puede detenerse. Manténgalo encendido y conectado; puede cerrar esta ventana, la actualización continúa.</translation>
    </message>
    <message>
        <source>The firmware update was cancelled. The engraver keeps its previous firmware.</source>
        <translation>Se canceló la actualización del firmware. El grabador conserva su firmware anterior.</translation>
    </message>
    <message>
        <source>The engraver stopped answering while it wrote the new firmware. Switch it off and on again and connect it; if it does not start, update it over USB.</source>
        <translation>El grabador dejó de responder mientras escribía el nuevo firmware. Apáguelo y enciéndalo de nuevo y conéctelo; si no arranca, actualícelo por USB.</translation>
    </message>
    <message>
        <source>Firmware %1 is ready for your engraver, which has %2. Update it now?</source>
        <translation>El firmware %1 está listo para su grabador, que tiene %2. ¿Actualizarlo ahora?</translation>
    </message>
</context>
<context>
    <name>FocusCalibController</name>
    <message>
        <source>no details</source>
        <translation>sin detalles</translation>
    </message>
</context>
<context>
    <name>FocusErrorText</name>
    <message>
        <source>Timeout: the media service did not answer.</source>
        <translation>Tiempo agotado: el servicio multimedia no respondió.</translation>
    </message>
    <message>
        <source>Timeout: the configuration service did not answer.</source>
        <translation>Tiempo agotado: el servicio de configuración no respondió.</translation>
    </message>
    <message>
        <source>Timeout: the device management service did not answer.</source>
        <translation>Tiempo agotado: el servicio de gestión de dispositivos no respondió.</translation>
    </message>
    <message>
        <source>Timeout: the alarm service did not answer.</source>
        <translation>Tiempo agotado: el servicio de alarmas no respondió.</translation>
    </message>
    <message>
        <source>The jog move did not reach its target position.</source>
        <translation>El movimiento manual no alcanzó su posición de destino.</translation>
    </message>
    <message>
        <source>The camera exposure could not be set.</source>
        <translation>No se pudo ajustar la exposición de la cámara.</translation>
    </message>
    <message>
        <source>The focus indicator spot was not detected.</source>
        <translation>No se detectó el punto indicador de enfoque.</translation>
    </message>
    <message>
        <source>The camera could not take a photo.</source>
        <translation>La cámara no pudo tomar una foto.</translation>
    </message>
    <message>
        <source>Unknown error in the offline autofocus.</source>
        <translation>Error desconocido en el enfoque automático sin conexión.</translation>
    </message>
    <message>
        <source>Offline autofocus: the machine&apos;s lid is not closed.</source>
        <translation>Enfoque automático sin conexión: la tapa de la máquina no está cerrada.</translation>
    </message>
    <message>
        <source>A hard limit was triggered. The machine may have lost its position in the sudden stop; homing again is strongly recommended.</source>
        <translation>Se activó un límite físico. La máquina puede haber perdido su posición en la parada repentina; se recomienda encarecidamente volver al origen.</translation>
    </message>
    <message>
        <source>Reset during a move. The machine may have lost its position in the sudden stop; homing again is strongly recommended.</source>
        <translation>Reinicio durante un movimiento. La máquina puede haber perdido su posición en la parada repentina; se recomienda encarecidamente volver al origen.</translation>
    </message>
    <message>
        <source>Unknown error code: %1</source>
        <translation>Código de error desconocido: %1</translation>
    </message>
</context>
<context>
    <name>GrblAlarms</name>
    <message>
        <source>A hard limit switch was hit. The machine stopped at once and its position is probably lost; home it again.</source>
        <translation>Se activó un final de carrera. La máquina se detuvo de inmediato y probablemente perdió su posición; vuelva a hacer el homing.</translation>
    </message>
    <message>
        <source>The motion&apos;s target lies beyond the machine&apos;s travel (soft limit). The position was kept; the alarm may be unlocked.</source>
        <translation>El destino del movimiento está fuera del recorrido de la máquina (límite por software). Se conservó la posición; la alarma puede desbloquearse.</translation>
    </message>
    <message>
        <source>The controller was reset while moving. Its position cannot be trusted and steps may be lost; home it again.</source>
        <translation>El controlador se reinició en movimiento. Su posición no es fiable y pueden haberse perdido pasos; vuelva a hacer el homing.</translation>
    </message>
    <message>
        <source>Probe failed: the probe was not in the expected state before the probing cycle started.</source>
        <translation>Fallo del palpador: el palpador no estaba en el estado esperado antes de iniciar el ciclo.</translation>
    </message>
    <message>
        <source>Probe failed: the probe did not touch the workpiece within the programmed travel.</source>
        <translation>Fallo del palpador: no tocó la pieza dentro del recorrido programado.</translation>
    </message>
    <message>
        <source>Homing failed: the homing cycle was reset while it ran.</source>
        <translation>Fallo del homing: el ciclo se reinició mientras se ejecutaba.</translation>
    </message>
    <message>
        <source>Homing failed: the safety door was opened during the homing cycle.</source>
        <translation>Fallo del homing: se abrió la puerta de seguridad durante el ciclo.</translation>
    </message>
    <message>
        <source>Homing failed: pulling off did not clear the limit switch. Check the wiring or increase the pull-off distance.</source>
        <translation>Fallo del homing: al retirarse no se liberó el final de carrera. Revise el cableado o aumente la distancia de retirada.</translation>
    </message>
    <message>
        <source>Homing failed: no limit switch was found within the search distance. Check the wiring or the maximum travel.</source>
        <translation>Fallo del homing: no se encontró el final de carrera dentro de la distancia de búsqueda. Revise el cableado o el recorrido máximo.</translation>
    </message>
    <message>
        <source>Homing failed: the second limit switch of a dual-motor axis was not found.</source>
        <translation>Fallo del homing: no se encontró el segundo final de carrera de un eje de dos motores.</translation>
    </message>
    <message>
        <source>The controller raised alarm %1, whose meaning is not known.</source>
        <translation>El controlador emitió la alarma %1, de significado desconocido.</translation>
    </message>
</context>
<context>
    <name>GrblErrors</name>
    <message>
        <source>A G-code word has no letter.</source>
        <translation>A una palabra de G-code le falta la letra.</translation>
    </message>
    <message>
        <source>A G-code word&apos;s value is missing or is not a valid number.</source>
        <translation>Falta el valor de una palabra de G-code o no es un número válido.</translation>
    </message>
    <message>
        <source>The &apos;$&apos; system command is not recognised or not supported.</source>
        <translation>La orden de sistema &apos;$&apos; no se reconoce o no es compatible.</translation>
    </message>
    <message>
        <source>A negative value was given where a positive one is expected.</source>
        <translation>Se ha indicado un valor negativo donde se espera uno positivo.</translation>
    </message>
    <message>
        <source>Homing is not enabled in the controller&apos;s settings.</source>
        <translation>La vuelta al inicio no está activada en los ajustes del controlador.</translation>
    </message>
    <message>
        <source>The step pulse time must be longer than 3 microseconds.</source>
        <translation>La duración del pulso de paso debe ser superior a 3 microsegundos.</translation>
    </message>
    <message>
        <source>Reading the controller&apos;s EEPROM failed; its settings were reset to the defaults.</source>
        <translation>No se ha podido leer la EEPROM del controlador; sus ajustes se han restablecido a los valores predeterminados.</translation>
    </message>
    <message>
        <source>This &apos;$&apos; command works only while the controller is idle.</source>
        <translation>Esta orden &apos;$&apos; solo funciona mientras el controlador está inactivo.</translation>
    </message>
    <message>
        <source>G-code is locked out while the controller is in an alarm or jogging. Unlock it or home it first.</source>
        <translation>El G-code está bloqueado mientras el controlador está en alarma o en movimiento manual. Primero desbloquéelo o llévelo al inicio.</translation>
    </message>
    <message>
        <source>Soft limits need homing to be enabled.</source>
        <translation>Los límites por software requieren que la vuelta al inicio esté activada.</translation>
    </message>
    <message>
        <source>The line is longer than the controller accepts; it was not run.</source>
        <translation>La línea supera la longitud que acepta el controlador; no se ha ejecutado.</translation>
    </message>
    <message>
        <source>The setting would make the step rate exceed what the controller supports.</source>
        <translation>Este ajuste haría que la frecuencia de pasos superara la que admite el controlador.</translation>
    </message>
    <message>
        <source>The safety door was detected open.</source>
        <translation>Se ha detectado que la puerta de seguridad está abierta.</translation>
    </message>
    <message>
        <source>The build information or start-up line is too long to store.</source>
        <translation>La información de compilación o la línea de inicio es demasiado larga para guardarse.</translation>
    </message>
    <message>
        <source>The jog target lies beyond the machine&apos;s travel; the jog was ignored.</source>
        <translation>El destino del movimiento manual está fuera del recorrido de la máquina; se ha ignorado el movimiento.</translation>
    </message>
    <message>
        <source>The jog command has no &apos;=&apos; or holds G-code that a jog may not.</source>
        <translation>La orden de movimiento manual no tiene &apos;=&apos; o contiene G-code no permitido en un movimiento manual.</translation>
    </message>
    <message>
        <source>Laser mode needs PWM output.</source>
        <translation>El modo láser requiere una salida PWM.</translation>
    </message>
    <message>
        <source>The block holds an unsupported or invalid G-code command.</source>
        <translation>El bloque contiene una orden de G-code no compatible o no válida.</translation>
    </message>
    <message>
        <source>The block holds more than one G-code command of the same modal group.</source>
        <translation>El bloque contiene más de una orden de G-code del mismo grupo modal.</translation>
    </message>
    <message>
        <source>No feed rate has been set.</source>
        <translation>No se ha establecido la velocidad de avance.</translation>
    </message>
    <message>
        <source>A G-code command in the block needs an integer value.</source>
        <translation>Una orden de G-code del bloque requiere un valor entero.</translation>
    </message>
    <message>
        <source>The block holds more than one G-code command that uses axis words.</source>
        <translation>El bloque contiene más de una orden de G-code que usa palabras de eje.</translation>
    </message>
    <message>
        <source>A G-code word is repeated in the block.</source>
        <translation>Una palabra de G-code se repite en el bloque.</translation>
    </message>
    <message>
        <source>The block has no axis words for a command that needs them.</source>
        <translation>El bloque no tiene palabras de eje para una orden que las necesita.</translation>
    </message>
    <message>
        <source>The line number is invalid.</source>
        <translation>El número de línea no es válido.</translation>
    </message>
    <message>
        <source>A G-code command lacks a value word it needs.</source>
        <translation>A una orden de G-code le falta una palabra de valor necesaria.</translation>
    </message>
    <message>
        <source>The G59.x work coordinate systems are not supported.</source>
        <translation>Los sistemas de coordenadas de trabajo G59.x no son compatibles.</translation>
    </message>
    <message>
        <source>G53 is allowed only with the G0 and G1 motion modes.</source>
        <translation>G53 solo se permite con los modos de movimiento G0 y G1.</translation>
    </message>
    <message>
        <source>The block has axis words that no command or modal state uses.</source>
        <translation>El bloque tiene palabras de eje que no usa ninguna orden ni ningún estado modal.</translation>
    </message>
    <message>
        <source>G2 and G3 arcs need at least one axis word in the plane.</source>
        <translation>Los arcos G2 y G3 necesitan al menos una palabra de eje en el plano.</translation>
    </message>
    <message>
        <source>The motion command&apos;s target is invalid.</source>
        <translation>El destino de la orden de movimiento no es válido.</translation>
    </message>
    <message>
        <source>The arc radius is invalid.</source>
        <translation>El radio del arco no es válido.</translation>
    </message>
    <message>
        <source>G2 and G3 arcs need at least one offset word in the plane.</source>
        <translation>Los arcos G2 y G3 necesitan al menos una palabra de desplazamiento en el plano.</translation>
    </message>
    <message>
        <source>The block has value words that nothing uses.</source>
        <translation>El bloque tiene palabras de valor que no se usan.</translation>
    </message>
    <message>
        <source>The G43.1 tool length offset is not assigned to the tool length axis.</source>
        <translation>La compensación de longitud de herramienta G43.1 no está asignada al eje de longitud de herramienta.</translation>
    </message>
    <message>
        <source>The tool number is larger than the controller supports.</source>
        <translation>El número de herramienta es mayor que el que admite el controlador.</translation>
    </message>
    <message>
        <source>The controller gave no meaning for this number.</source>
        <translation>El controlador no ha indicado el significado de este número.</translation>
    </message>
</context>
<context>
    <name>GuideVideoDialog</name>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
</context>
<context>
    <name>GuideVideoWindow</name>
    <message>
        <source>Beginner&apos;s guide</source>
        <translation>Guía para principiantes</translation>
    </message>
    <message>
        <source>The guide video could not be downloaded. It is tried again at the next start.</source>
        <translation>No se ha podido descargar el vídeo de la guía. Se volverá a intentar en el próximo inicio.</translation>
    </message>
    <message>
        <source>Checking the guide video...</source>
        <translation>Comprobando el vídeo de la guía...</translation>
    </message>
    <message>
        <source>Downloading the guide video: %1%</source>
        <translation>Descargando el vídeo de la guía: %1%</translation>
    </message>
</context>
<context>
    <name>HttpCapture</name>
    <message>
        <source>The engraver sent no photo. Check that it is connected and switched on, then take the photo again.</source>
        <translation>El grabador no envió ninguna foto. Compruebe que está conectado y encendido y vuelva a tomar la foto.</translation>
    </message>
    <message>
        <source>The engraver&apos;s photo could not be read. Take the photo again; if it keeps failing, switch the engraver off and on.</source>
        <translation>No se pudo leer la foto del grabador. Vuelva a tomarla; si sigue fallando, apague y encienda el grabador.</translation>
    </message>
    <message>
        <source>The engraver&apos;s photo did not come in time. Check its connection, then take the photo again.</source>
        <translation>La foto del grabador no llegó a tiempo. Compruebe la conexión y vuelva a tomar la foto.</translation>
    </message>
</context>
<context>
    <name>HttpDevice</name>
    <message>
        <source>The job was not uploaded: %1</source>
        <translation>No se ha subido el trabajo: %1</translation>
    </message>
    <message>
        <source>The frame was not uploaded: %1</source>
        <translation>No se ha subido el marco: %1</translation>
    </message>
    <message>
        <source>Framing did not start: %1</source>
        <translation>El marco no se ha iniciado: %1</translation>
    </message>
    <message>
        <source>The connection to the engraver was lost during the job: the job was interrupted. Check the engraver before you start it again.</source>
        <translation>Se ha perdido la conexión con la grabadora durante el trabajo: el trabajo se ha interrumpido. Revise la grabadora antes de volver a iniciarlo.</translation>
    </message>
    <message>
        <source>The job was not paused: %1</source>
        <translation>No se ha pausado el trabajo: %1</translation>
    </message>
    <message>
        <source>The job was not resumed: %1</source>
        <translation>No se ha reanudado el trabajo: %1</translation>
    </message>
    <message>
        <source>The job was not stopped: %1</source>
        <translation>No se ha detenido el trabajo: %1</translation>
    </message>
    <message>
        <source>The laser was not switched on: %1</source>
        <translation>No se ha encendido el láser: %1</translation>
    </message>
    <message>
        <source>The laser was not switched off: %1</source>
        <translation>No se ha apagado el láser: %1</translation>
    </message>
    <message>
        <source>Framing was not stopped: %1</source>
        <translation>No se ha detenido el marco: %1</translation>
    </message>
</context>
<context>
    <name>ImageCropDialog</name>
    <message>
        <source>Image cropping</source>
        <translation>Recortar imagen</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>The cropped picture could not be added</source>
        <translation>No se ha podido añadir la imagen recortada</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Crop ratio</source>
        <translation>Proporción del recorte</translation>
    </message>
    <message>
        <source>Crop size</source>
        <translation>Tamaño del recorte</translation>
    </message>
    <message>
        <source>W</source>
        <translation>An</translation>
    </message>
    <message>
        <source>The ratio is free</source>
        <translation>La proporción es libre</translation>
    </message>
    <message>
        <source>Free the ratio</source>
        <translation>Liberar la proporción</translation>
    </message>
    <message>
        <source>H</source>
        <translation>Al</translation>
    </message>
</context>
<context>
    <name>ImageEditTool</name>
    <message>
        <source>Background removal is already running</source>
        <translation>La eliminación del fondo ya está en curso</translation>
    </message>
    <message>
        <source>No picture is loaded</source>
        <translation>No hay ninguna imagen cargada</translation>
    </message>
    <message>
        <source>Please log in to use background removal</source>
        <translation>Inicie sesión para usar la eliminación del fondo</translation>
    </message>
    <message>
        <source>Background removal failed</source>
        <translation>Error al eliminar el fondo</translation>
    </message>
</context>
<context>
    <name>ImageLibraryPanel</name>
    <message>
        <source>Image library</source>
        <translation>Biblioteca de imágenes</translation>
    </message>
    <message>
        <source>Basic shape</source>
        <translation>Formas básicas</translation>
    </message>
    <message>
        <source>Animal</source>
        <translation>Animales</translation>
    </message>
    <message>
        <source>Plant</source>
        <translation>Plantas</translation>
    </message>
    <message>
        <source>Fruit and vegetables</source>
        <translation>Frutas y verduras</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Comida</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Patrones</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Decorative frame</source>
        <translation>Marcos decorativos</translation>
    </message>
    <message>
        <source>Image import successful</source>
        <translation>Imagen importada correctamente</translation>
    </message>
    <message>
        <source>Image import failed</source>
        <translation>Error al importar la imagen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Collected</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Hottest</source>
        <translation>Más populares</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>Más recientes</translation>
    </message>
    <message>
        <source>Search by name</source>
        <translation>Buscar por nombre</translation>
    </message>
    <message>
        <source>The library has not been downloaded yet.</source>
        <translation>La biblioteca aún no se ha descargado.</translation>
    </message>
    <message>
        <source>No drawing matches.</source>
        <translation>Ningún dibujo coincide.</translation>
    </message>
    <message>
        <source>My images</source>
        <translation>Mis imágenes</translation>
    </message>
</context>
<context>
    <name>ImageTile</name>
    <message>
        <source>Import %1</source>
        <translation>Importar %1</translation>
    </message>
</context>
<context>
    <name>InfraredCalibration</name>
    <message>
        <source>Autofocus Calibration Tool</source>
        <translation>Herramienta de calibración del enfoque automático</translation>
    </message>
    <message>
        <source>The calibration parameters are wrong. Please calibrate again!</source>
        <translation>Los parámetros de calibración son incorrectos. Vuelva a calibrar.</translation>
    </message>
    <message>
        <source>Current camera type:</source>
        <translation>Tipo de cámara actual:</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>Enter 1 to 1000</source>
        <translation>Introduzca un valor de 1 a 1000</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Click &quot;Set&quot; to turn the light off, initialize initZ and set the exposure</source>
        <translation>Pulse «Aplicar» para apagar la luz, inicializar initZ y ajustar la exposición</translation>
    </message>
    <message>
        <source>The fill light stays off throughout. Keep the lid closed!</source>
        <translation>La luz auxiliar permanece apagada durante todo el proceso; mantenga la tapa cerrada.</translation>
    </message>
    <message>
        <source>1. Calibration</source>
        <translation>1. Calibración</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Grosor:</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Generate Calibration File</source>
        <translation>Generar archivo de calibración</translation>
    </message>
    <message>
        <source>2. Online focus</source>
        <translation>2. Enfoque en línea</translation>
    </message>
    <message>
        <source>Online Focus</source>
        <translation>Enfoque en línea</translation>
    </message>
    <message>
        <source>3. YML compensation</source>
        <translation>3. Compensación Yml</translation>
    </message>
    <message>
        <source>YML Compensation</source>
        <translation>Compensación Yml</translation>
    </message>
    <message>
        <source>4. Write to firmware</source>
        <translation>4. Escribir en el firmware</translation>
    </message>
    <message>
        <source>Write to Firmware</source>
        <translation>Escribir en el firmware</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>JobControls</name>
    <message>
        <source>Job not started</source>
        <translation>El trabajo no se ha iniciado</translation>
    </message>
    <message>
        <source>There is nothing to engrave: no shape lies on a layer that is output.</source>
        <translation>No hay nada que grabar: ninguna forma está en una capa que se procese.</translation>
    </message>
    <message>
        <source>No shape lies inside the work area.</source>
        <translation>No hay ninguna forma dentro del área de trabajo.</translation>
    </message>
    <message>
        <source>A layer to engrave has no power, speed or passes.</source>
        <translation>Una capa que se va a grabar no tiene potencia, velocidad o pasadas.</translation>
    </message>
    <message>
        <source>The job could not be prepared.</source>
        <translation>No se ha podido preparar el trabajo.</translation>
    </message>
    <message>
        <source>A job is being prepared already.</source>
        <translation>Ya se está preparando un trabajo.</translation>
    </message>
    <message>
        <source>The engraver did not take the job.</source>
        <translation>La grabadora no ha aceptado el trabajo.</translation>
    </message>
    <message>
        <source>Nothing to frame</source>
        <translation>Nada que enmarcar</translation>
    </message>
    <message>
        <source>Add a shape on a layer that is output, then frame again.</source>
        <translation>Añada una forma en una capa que se procese y vuelva a enmarcar.</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Hull</source>
        <translation>Envolvente</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Fixed rectangle</source>
        <translation>Rectángulo fijo</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Width × height (mm)</source>
        <translation>Ancho × alto (mm)</translation>
    </message>
    <message>
        <source>Continue frame</source>
        <translation>Continuar el marco</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Outside the work area</source>
        <translation>Fuera del área de trabajo</translation>
    </message>
    <message>
        <source>Parts of the design lie outside the work area and will be left out.
Engrave anyway?</source>
        <translation>Hay partes del diseño fuera del área de trabajo que se omitirán.
¿Grabar de todos modos?</translation>
    </message>
    <message numerus="yes">
        <source>Finished with %n error(s)</source>
        <translation>
            <numerusform>Terminado con %n error</numerusform>
            <numerusform>Terminado con %n errores</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JobPlacement</name>
    <message>
        <source>Start from</source>
        <translation>Empezar desde</translation>
    </message>
    <message>
        <source>Absolute coordinates</source>
        <translation>Coordenadas absolutas</translation>
    </message>
    <message>
        <source>Job origin</source>
        <translation>Origen del trabajo</translation>
    </message>
    <message>
        <source>The point of the design that starts where the laser head stands</source>
        <translation>El punto del diseño que empieza donde está el cabezal láser</translation>
    </message>
    <message>
        <source>Current position</source>
        <translation>Posición actual</translation>
    </message>
</context>
<context>
    <name>JogPad</name>
    <message>
        <source>Shift: five steps; Ctrl: a fifth of a step</source>
        <translation>Mayús: cinco pasos; Ctrl: un quinto de paso</translation>
    </message>
    <message>
        <source>Step (mm)</source>
        <translation>Paso (mm)</translation>
    </message>
    <message>
        <source>Feed (mm/min)</source>
        <translation>Avance (mm/min)</translation>
    </message>
    <message>
        <source>Go to the origin</source>
        <translation>Ir al origen</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Reset work frame</source>
        <translation>Restablecer coordenadas de trabajo</translation>
    </message>
    <message>
        <source>Z +</source>
        <translation>Z +</translation>
    </message>
    <message>
        <source>Z −</source>
        <translation>Z −</translation>
    </message>
    <message>
        <source>Z home</source>
        <translation>Inicio Z</translation>
    </message>
    <message>
        <source>Home the Z axis</source>
        <translation>Llevar el eje Z al inicio</translation>
    </message>
</context>
<context>
    <name>LayerPanel</name>
    <message>
        <source>Layers</source>
        <translation>Capas</translation>
    </message>
    <message>
        <source>Add a layer</source>
        <translation>Añadir una capa</translation>
    </message>
    <message>
        <source>Move the current layer up</source>
        <translation>Subir la capa actual</translation>
    </message>
    <message>
        <source>Move the current layer down</source>
        <translation>Bajar la capa actual</translation>
    </message>
    <message>
        <source>Delete the current layer and its shapes</source>
        <translation>Eliminar la capa actual y sus formas</translation>
    </message>
</context>
<context>
    <name>LayerParametersDialog</name>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Capa %1</translation>
    </message>
    <message>
        <source>Over-cut</source>
        <translation>Sobrecorte</translation>
    </message>
    <message>
        <source>Cut offset</source>
        <translation>Compensación de corte</translation>
    </message>
    <message>
        <source>Over-scan</source>
        <translation>Sobrebarrido</translation>
    </message>
    <message>
        <source>Fill interval</source>
        <translation>Intervalo de relleno</translation>
    </message>
</context>
<context>
    <name>LayerRow</name>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Corte</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Engrave this layer</source>
        <translation>Grabar esta capa</translation>
    </message>
    <message>
        <source>Show this layer on the canvas</source>
        <translation>Mostrar esta capa en el lienzo</translation>
    </message>
    <message>
        <source>Air assist while this layer is worked</source>
        <translation>Asistencia de aire mientras se trabaja esta capa</translation>
    </message>
    <message>
        <source>Over-cut, cut offset, over-scan and fill interval</source>
        <translation>Sobrecorte, compensación de corte, sobrebarrido e intervalo de relleno</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Power %</source>
        <translation>Potencia %</translation>
    </message>
    <message>
        <source>Passes</source>
        <translation>Pasadas</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Log in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Network error. Please try again later</source>
        <translation>Error de red. Inténtelo de nuevo más tarde</translation>
    </message>
    <message>
        <source>Failed to get user information: </source>
        <translation>No se pudo obtener la información del usuario: </translation>
    </message>
    <message>
        <source>Finish the login in your web browser; the program takes it over from there.</source>
        <translation>Termine el inicio de sesión en el navegador; el programa lo recogerá desde allí.</translation>
    </message>
    <message>
        <source>Log in to your account in your web browser.</source>
        <translation>Inicie sesión en su cuenta en el navegador web.</translation>
    </message>
    <message>
        <source>Web login</source>
        <translation>Iniciar sesión en la web</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>¿Olvidó la contraseña?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Registrarse</translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>The imported design is larger than the work area. Scale it down to fit?</source>
        <translation>El diseño importado es mayor que el área de trabajo. ¿Reducirlo para que quepa?</translation>
    </message>
    <message>
        <source>%1 no longer exists</source>
        <translation>%1 ya no existe</translation>
    </message>
    <message>
        <source>There is no shape to process in the work area.</source>
        <translation>No hay ninguna forma que procesar en el área de trabajo.</translation>
    </message>
    <message>
        <source>Cutting beyond the canvas boundary will be ignored. Do you want to continue?</source>
        <translation>Se omitirá lo que quede fuera del límite del lienzo. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>A G-code generation is still running; try again shortly.</source>
        <translation>Todavía se está generando un G-code; inténtelo de nuevo en unos instantes.</translation>
    </message>
    <message>
        <source>G-code saved to %1</source>
        <translation>G-code guardado en %1</translation>
    </message>
    <message>
        <source>The G-code could not be written to %1</source>
        <translation>No se ha podido escribir el G-code en %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;recientes</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Borrar lista</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>&amp;Export G-code...</source>
        <translation>&amp;Exportar G-code...</translation>
    </message>
    <message>
        <source>Export G-code</source>
        <translation>Exportar G-code</translation>
    </message>
    <message>
        <source>&amp;Preview...</source>
        <translation>&amp;Vista previa...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Se&amp;ttings...</source>
        <translation>Con&amp;figuración...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Paste in P&amp;lace</source>
        <translation>Pegar en su &amp;lugar</translation>
    </message>
    <message>
        <source>D&amp;uplicate</source>
        <translation>D&amp;uplicar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar t&amp;odo</translation>
    </message>
    <message>
        <source>Dese&amp;lect</source>
        <translation>Deseleccio&amp;nar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Beginner&apos;s &amp;Guide...</source>
        <translation>&amp;Guía para principiantes...</translation>
    </message>
    <message>
        <source>Save to &amp;Cloud...</source>
        <translation>Guardar en la &amp;nube...</translation>
    </message>
    <message>
        <source>&amp;Feedback...</source>
        <translation>&amp;Comentarios...</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>%1 %2 is available. Open its download page?</source>
        <translation>%1 %2 está disponible. ¿Abrir su página de descarga?</translation>
    </message>
    <message>
        <source>Update log:</source>
        <translation>Registro de cambios:</translation>
    </message>
    <message>
        <source>This is the latest version!</source>
        <translation>¡Esta es la versión más reciente!</translation>
    </message>
    <message>
        <source>The update check failed: the update service cannot be reached.</source>
        <translation>La búsqueda de actualizaciones falló: no se puede acceder al servicio de actualizaciones.</translation>
    </message>
    <message>
        <source>Check for &amp;Updates...</source>
        <translation>Buscar act&amp;ualizaciones...</translation>
    </message>
    <message>
        <source>G-code saved to %1. Estimated time: %2</source>
        <translation>G-code guardado en %1. Tiempo estimado: %2</translation>
    </message>
    <message>
        <source>Design saved to %1</source>
        <translation>Diseño guardado en %1</translation>
    </message>
    <message>
        <source>The design could not be saved to %1</source>
        <translation>No se pudo guardar el diseño en %1</translation>
    </message>
    <message>
        <source>%1. Estimated time: %2</source>
        <translation>%1. Tiempo estimado: %2</translation>
    </message>
</context>
<context>
    <name>MaterialCodeDialog</name>
    <message>
        <source>Automatic Material Identification</source>
        <translation>Identificación automática del material</translation>
    </message>
    <message>
        <source>The material “%1” (code %2) was found on the bed. Use its settings?</source>
        <translation>Se ha encontrado el material «%1» (código %2) en la base. ¿Usar sus ajustes?</translation>
    </message>
    <message>
        <source>For the current layer</source>
        <translation>Para la capa actual</translation>
    </message>
    <message>
        <source>For all layers</source>
        <translation>Para todas las capas</translation>
    </message>
</context>
<context>
    <name>MaterialPanel</name>
    <message>
        <source>My materials</source>
        <translation>Mis materiales</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Non-standard</source>
        <translation>No estándar</translation>
    </message>
    <message>
        <source>All layers</source>
        <translation>Todas las capas</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>New material…</source>
        <translation>Nuevo material…</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>Metal and blue light</source>
        <translation>Metal y luz azul</translation>
    </message>
    <message>
        <source>A blue (diode) laser cannot mark polished or mirrored metal, and the reflected beam can harm the laser. Use a coated or anodized surface, or spray it first.</source>
        <translation>Un láser azul (de diodo) no puede marcar metal pulido o espejado, y el haz reflejado puede dañar el láser. Use una superficie recubierta o anodizada, o píntela antes con un spray.</translation>
    </message>
    <message>
        <source>Automatically fill engraving parameters based on the current device?</source>
        <translation>¿Rellenar automáticamente los parámetros de grabado según el dispositivo actual?</translation>
    </message>
    <message>
        <source>The material could not be deleted from the cloud: %1</source>
        <translation>No se ha podido eliminar el material de la nube: %1</translation>
    </message>
    <message>
        <source>The material is updated in the cloud</source>
        <translation>El material se ha actualizado en la nube</translation>
    </message>
    <message>
        <source>The cloud refused the changed material</source>
        <translation>La nube rechazó el material modificado</translation>
    </message>
    <message>
        <source>The changed material could not reach the cloud</source>
        <translation>El material modificado no pudo llegar a la nube</translation>
    </message>
</context>
<context>
    <name>MaterialRecords</name>
    <message>
        <source>The %1 power must be 0 to 100 %.</source>
        <translation>La potencia de %1 debe estar entre 0 y 100 %.</translation>
    </message>
    <message>
        <source>The %1 speed must be above 0.</source>
        <translation>La velocidad de %1 debe ser mayor que 0.</translation>
    </message>
    <message>
        <source>The %1 passes must be a whole number from 1 to 100.</source>
        <translation>Las pasadas de %1 deben ser un número entero de 1 a 100.</translation>
    </message>
    <message>
        <source>Give the material a name.</source>
        <translation>Asigne un nombre al material.</translation>
    </message>
    <message>
        <source>Give the thickness in mm, or mark it non-standard.</source>
        <translation>Indique el grosor en mm o márquelo como no estándar.</translation>
    </message>
    <message>
        <source>Add the settings for at least one laser power.</source>
        <translation>Añada los ajustes de al menos una potencia de láser.</translation>
    </message>
    <message>
        <source>Every row needs its laser power, such as 10W.</source>
        <translation>Cada fila necesita su potencia de láser, por ejemplo 10W.</translation>
    </message>
    <message>
        <source>The laser power %1 has two rows.</source>
        <translation>La potencia de láser %1 tiene dos filas.</translation>
    </message>
    <message>
        <source>Give a cutting or an engraving setting for %1.</source>
        <translation>Indique un ajuste de corte o de grabado para %1.</translation>
    </message>
    <message>
        <source>cutting</source>
        <translation>corte</translation>
    </message>
    <message>
        <source>engraving</source>
        <translation>grabado</translation>
    </message>
</context>
<context>
    <name>MaterialTestDialog</name>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Corte</translation>
    </message>
    <message>
        <source>Material Test</source>
        <translation>Prueba de material</translation>
    </message>
    <message>
        <source>Material test</source>
        <translation>Prueba de material</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Rows (speed)</source>
        <translation>Filas (velocidad)</translation>
    </message>
    <message>
        <source>Columns (power)</source>
        <translation>Columnas (potencia)</translation>
    </message>
    <message>
        <source>Spacing (mm)</source>
        <translation>Espaciado (mm)</translation>
    </message>
    <message>
        <source>Power % from, to</source>
        <translation>Potencia % desde, hasta</translation>
    </message>
    <message>
        <source>Speed (mm/min) bottom, top</source>
        <translation>Velocidad (mm/min) abajo, arriba</translation>
    </message>
</context>
<context>
    <name>MotionSettingsTable</name>
    <message>
        <source>Idle delay after a stop (ms)</source>
        <translation>Retardo de reposo tras una parada (ms)</translation>
    </message>
    <message>
        <source>Junction deviation (mm)</source>
        <translation>Desviación en las uniones (mm)</translation>
    </message>
    <message>
        <source>Laser mode (1 on, 0 off)</source>
        <translation>Modo láser (1 activado, 0 desactivado)</translation>
    </message>
    <message>
        <source>X steps per mm</source>
        <translation>Pasos por mm en X</translation>
    </message>
    <message>
        <source>Y steps per mm</source>
        <translation>Pasos por mm en Y</translation>
    </message>
    <message>
        <source>Z steps per mm</source>
        <translation>Pasos por mm en Z</translation>
    </message>
    <message>
        <source>X maximum rate (mm/min)</source>
        <translation>Velocidad máxima en X (mm/min)</translation>
    </message>
    <message>
        <source>Y maximum rate (mm/min)</source>
        <translation>Velocidad máxima en Y (mm/min)</translation>
    </message>
    <message>
        <source>Z maximum rate (mm/min)</source>
        <translation>Velocidad máxima en Z (mm/min)</translation>
    </message>
    <message>
        <source>X acceleration (mm/s²)</source>
        <translation>Aceleración en X (mm/s²)</translation>
    </message>
    <message>
        <source>Y acceleration (mm/s²)</source>
        <translation>Aceleración en Y (mm/s²)</translation>
    </message>
    <message>
        <source>Z acceleration (mm/s²)</source>
        <translation>Aceleración en Z (mm/s²)</translation>
    </message>
    <message>
        <source>read from the engraver</source>
        <translation>leído del grabador</translation>
    </message>
    <message>
        <source>changed here</source>
        <translation>cambiado aquí</translation>
    </message>
    <message>
        <source>the model&apos;s value</source>
        <translation>valor del modelo</translation>
    </message>
</context>
<context>
    <name>MyImagesView</name>
    <message>
        <source>Delete image</source>
        <translation>Eliminar imagen</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot; from your images?</source>
        <translation>¿Eliminar «%1» de sus imágenes?</translation>
    </message>
    <message>
        <source>The image could not be deleted: %1</source>
        <translation>No se pudo eliminar la imagen: %1</translation>
    </message>
    <message>
        <source>Image import successful</source>
        <translation>Imagen importada correctamente</translation>
    </message>
    <message>
        <source>Image import failed</source>
        <translation>Error al importar la imagen</translation>
    </message>
    <message>
        <source>You have no images of your own yet.</source>
        <translation>Todavía no tiene imágenes propias.</translation>
    </message>
    <message>
        <source>Log in to see your own images.</source>
        <translation>Inicie sesión para ver sus propias imágenes.</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Eliminar %1</translation>
    </message>
</context>
<context>
    <name>OffsetDialog</name>
    <message>
        <source>Offset</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Distance (mm)</source>
        <translation>Distancia (mm)</translation>
    </message>
    <message>
        <source>Corners</source>
        <translation>Esquinas</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Redondeadas</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Rectas</translation>
    </message>
</context>
<context>
    <name>PictureDecoder</name>
    <message>
        <source>The picture is %1 × %2 pixels, more than an engraver can burn: pictures of up to %3 megapixels and %4 pixels a side can be imported</source>
        <translation>La imagen tiene %1 × %2 píxeles, más de lo que un grabador puede grabar: se pueden importar imágenes de hasta %3 megapíxeles y %4 píxeles por lado</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB</source>
        <translation>%1 es mayor que %2 MiB</translation>
    </message>
</context>
<context>
    <name>PicturePanel</name>
    <message>
        <source>Original image</source>
        <translation>Imagen original</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Escala de grises</translation>
    </message>
    <message>
        <source>Black and white</source>
        <translation>Blanco y negro</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Stucco</source>
        <translation>Estuco</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>Sharpening amount</source>
        <translation>Intensidad de enfoque</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Resolution (DPI)</source>
        <translation>Resolución (DPI)</translation>
    </message>
    <message>
        <source>Fill interval (mm)</source>
        <translation>Intervalo de relleno (mm)</translation>
    </message>
    <message>
        <source>Over-scan</source>
        <translation>Sobrebarrido</translation>
    </message>
    <message>
        <source>Minimum power (%)</source>
        <translation>Potencia mínima (%)</translation>
    </message>
    <message>
        <source>The power that white is engraved with; in the Grayscale mode only</source>
        <translation>La potencia con la que se graba el blanco; solo en el modo Escala de grises</translation>
    </message>
    <message>
        <source>Show the picture&apos;s settings</source>
        <translation>Mostrar los ajustes de la imagen</translation>
    </message>
    <message>
        <source>Fold the picture&apos;s settings away</source>
        <translation>Ocultar los ajustes de la imagen</translation>
    </message>
    <message>
        <source>How strongly the picture&apos;s edges are sharpened; 0 for none</source>
        <translation>Cuánto se realzan los bordes de la imagen; 0 para nada</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Move path</source>
        <translation>Recorridos en vacío</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Tiempo: %1</translation>
    </message>
    <message>
        <source>Play speed</source>
        <translation>Velocidad de reproducción</translation>
    </message>
    <message>
        <source>estimating…</source>
        <translation>estimando…</translation>
    </message>
    <message>
        <source>%1 in</source>
        <translation>%1 in</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>Cutting: %1, %2</source>
        <translation>Corte: %1, %2</translation>
    </message>
    <message>
        <source>Travel: %1, %2</source>
        <translation>Desplazamiento: %1, %2</translation>
    </message>
    <message>
        <source>Layer %1: %2</source>
        <translation>Capa %1: %2</translation>
    </message>
</context>
<context>
    <name>ProjectFileDialog</name>
    <message>
        <source>Export G-code</source>
        <translation>Exportar G-code</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Abrir proyecto</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <source>G-code file (.gcode)</source>
        <translation>Archivo G-code (.gcode)</translation>
    </message>
    <message>
        <source>SVG, DXF or picture file</source>
        <translation>Archivo SVG, DXF o de imagen</translation>
    </message>
    <message>
        <source>Project file (.vnx)</source>
        <translation>Archivo de proyecto (.vnx)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>G-code files (*.gcode)</source>
        <translation>Archivos G-code (*.gcode)</translation>
    </message>
    <message>
        <source>SVG, DXF and pictures (*.svg *.dxf *.png *.jpg *.jpeg *.bmp)</source>
        <translation>SVG, DXF e imágenes (*.svg *.dxf *.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Project files (*.vnx)</source>
        <translation>Archivos de proyecto (*.vnx)</translation>
    </message>
</context>
<context>
    <name>PropertyBar</name>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Those text settings are out of range</source>
        <translation>Esos ajustes de texto están fuera de rango</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pulgadas</translation>
    </message>
    <message>
        <source>Unit of lengths</source>
        <translation>Unidad de longitud</translation>
    </message>
    <message>
        <source>W</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Keep the ratio of width and height</source>
        <translation>Mantener la proporción entre ancho y alto</translation>
    </message>
    <message>
        <source>H</source>
        <translation>Al</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Corner radius in millimetres</source>
        <translation>Radio de las esquinas en milímetros</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Tamaño del texto</translation>
    </message>
    <message>
        <source>Letter spacing</source>
        <translation>Espaciado entre letras</translation>
    </message>
    <message>
        <source>Line spacing</source>
        <translation>Interlineado</translation>
    </message>
    <message>
        <source>Smart cutout</source>
        <translation>Recorte inteligente</translation>
    </message>
    <message>
        <source>Image cropping</source>
        <translation>Recortar imagen</translation>
    </message>
</context>
<context>
    <name>Q7ProFocusCalib</name>
    <message>
        <source>Autofocus failed, error code %1, </source>
        <translation>Error de enfoque automático, código de error %1,</translation>
    </message>
    <message>
        <source>Enter 1 to 1000</source>
        <translation>Introduzca de 1 a 1000</translation>
    </message>
    <message>
        <source>Exposure set</source>
        <translation>Exposición ajustada</translation>
    </message>
    <message>
        <source>Setting the exposure failed: %1 (Code: %2)</source>
        <translation>No se pudo ajustar la exposición: %1 (código: %2)</translation>
    </message>
    <message>
        <source>Light off</source>
        <translation>Luz apagada</translation>
    </message>
    <message>
        <source>Turning the light off failed: %1 (Code: %2)</source>
        <translation>No se pudo apagar la luz: %1 (código: %2)</translation>
    </message>
    <message>
        <source>Photo taken</source>
        <translation>Foto tomada</translation>
    </message>
    <message>
        <source>Taking the photo failed: %1 (Code: %2)</source>
        <translation>No se pudo tomar la foto: %1 (código: %2)</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Calibrado</translation>
    </message>
    <message>
        <source>No spot detected</source>
        <translation>No se detectó ningún punto</translation>
    </message>
    <message>
        <source>The settings file could not be read</source>
        <translation>No se pudo leer el archivo de configuración</translation>
    </message>
    <message>
        <source>Undistortion error</source>
        <translation>Error de corrección de distorsión</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Error interno</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Calibrate every thickness first</source>
        <translation>Calibre primero todos los grosores</translation>
    </message>
    <message>
        <source>Calibration file generated</source>
        <translation>Archivo de calibración generado</translation>
    </message>
    <message>
        <source>The fitting error is too large</source>
        <translation>El error de ajuste es demasiado grande</translation>
    </message>
    <message>
        <source>The settings could not be read</source>
        <translation>No se pudo leer la configuración</translation>
    </message>
    <message>
        <source>Calibration failed (Code: %1)</source>
        <translation>La calibración falló (código: %1)</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Subido</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>La subida falló</translation>
    </message>
    <message>
        <source>Move the Z axis on the machine&apos;s screen, with the multi-level focus bar, to adjust the focus!</source>
        <translation>¡Ajuste el enfoque moviendo el eje Z en la pantalla de la máquina con la barra de enfoque de varios niveles!</translation>
    </message>
    <message>
        <source>Could not read the Z value after focusing!</source>
        <translation>¡No se pudo leer el valor Z tras enfocar!</translation>
    </message>
    <message>
        <source>YML compensation done</source>
        <translation>Compensación YML realizada</translation>
    </message>
    <message>
        <source>YML compensation failed (Code: %1)</source>
        <translation>La compensación YML falló (código: %1)</translation>
    </message>
    <message>
        <source>Run the online focus first</source>
        <translation>Ejecute primero el enfoque en línea</translation>
    </message>
    <message>
        <source>Invalid calibration number</source>
        <translation>Número de calibración no válido</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Entrada no válida</translation>
    </message>
    <message>
        <source>No device is connected</source>
        <translation>No hay ningún dispositivo conectado</translation>
    </message>
    <message>
        <source>The device connection is not ready</source>
        <translation>La conexión con el dispositivo no está lista</translation>
    </message>
    <message>
        <source>The photo could not be read</source>
        <translation>No se pudo leer la foto</translation>
    </message>
    <message>
        <source>The picture %1 could not be saved</source>
        <translation>No se pudo guardar la imagen %1</translation>
    </message>
    <message>
        <source>The calibration file offlineAutoFocus.yml does not exist</source>
        <translation>El archivo de calibración offlineAutoFocus.yml no existe</translation>
    </message>
    <message>
        <source>The calibration file offlineAutoFocus.yml cannot be opened</source>
        <translation>No se puede abrir el archivo de calibración offlineAutoFocus.yml</translation>
    </message>
    <message>
        <source>Focusing is running, please wait...</source>
        <translation>El enfoque está en curso, espere...</translation>
    </message>
    <message>
        <source>Could not read the current Z value!</source>
        <translation>¡No se pudo leer el valor Z actual!</translation>
    </message>
</context>
<context>
    <name>QM44Calib</name>
    <message>
        <source>Laser head calibration step %1 succeeded</source>
        <translation>Paso %1 de la calibración del cabezal láser completado</translation>
    </message>
    <message>
        <source>Laser head calibration step %1 failed, error code %2, error message: %3</source>
        <translation>Error en el paso %1 de la calibración del cabezal láser; código de error %2, mensaje: %3</translation>
    </message>
    <message>
        <source>Autofocus calibration succeeded!</source>
        <translation>Calibración del enfoque automático completada.</translation>
    </message>
    <message>
        <source>Autofocus calibration failed!</source>
        <translation>Error en la calibración del enfoque automático.</translation>
    </message>
    <message>
        <source>Autofocus succeeded!</source>
        <translation>Enfoque automático completado.</translation>
    </message>
    <message>
        <source>Autofocus failed!</source>
        <translation>Error en el enfoque automático.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>QM44CalibrationDlg</name>
    <message>
        <source>QM44 Calibration</source>
        <translation>Calibración QM44</translation>
    </message>
    <message>
        <source>Choose the calibration to run</source>
        <translation>Elija la calibración que desea realizar</translation>
    </message>
    <message>
        <source>Starting calibration...</source>
        <translation>Iniciando la calibración...</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>En curso...</translation>
    </message>
    <message>
        <source>Start Calibration</source>
        <translation>Iniciar calibración</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Calibrating...</source>
        <translation>Calibrando...</translation>
    </message>
    <message>
        <source>Focusing...</source>
        <translation>Enfocando...</translation>
    </message>
    <message>
        <source>Autofocus Calibration</source>
        <translation>Calibración del enfoque automático</translation>
    </message>
    <message>
        <source>Autofocus</source>
        <translation>Enfoque automático</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Live progress</source>
        <translation>Progreso en tiempo real</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Home</source>
        <translation>Ir a inicio</translation>
    </message>
    <message>
        <source>Task End </source>
        <translation>Fin del trabajo </translation>
    </message>
    <message>
        <source>Task Error!!! </source>
        <translation>¡Error en el trabajo! </translation>
    </message>
    <message>
        <source>openPathComplement</source>
        <translation>Activar corte complementario</translation>
    </message>
    <message>
        <source>closePathComplement</source>
        <translation>Desactivar corte complementario</translation>
    </message>
    <message>
        <source>SupCut End </source>
        <translation>Fin del corte complementario </translation>
    </message>
    <message>
        <source>The engraver did not report its position</source>
        <translation>La grabadora no ha informado de su posición</translation>
    </message>
    <message>
        <source>The engraver reported a position that could not be read</source>
        <translation>La grabadora ha informado de una posición que no se ha podido leer</translation>
    </message>
    <message>
        <source>The A axis cannot be moved on this engraver</source>
        <translation>El eje A no se puede mover en esta grabadora</translation>
    </message>
    <message>
        <source>The engraver did not take the move</source>
        <translation>La grabadora no ha aceptado el movimiento</translation>
    </message>
    <message>
        <source>The engraver did not home</source>
        <translation>La grabadora no ha vuelto al inicio</translation>
    </message>
    <message>
        <source>the engraver did not answer</source>
        <translation>la grabadora no ha respondido</translation>
    </message>
    <message>
        <source>the engraver refused it (error %1, result %2)</source>
        <translation>la grabadora lo ha rechazado (error %1, resultado %2)</translation>
    </message>
    <message>
        <source>The job did not start: %1</source>
        <translation>El trabajo no se ha iniciado: %1</translation>
    </message>
    <message>
        <source>Task finished with 1 error </source>
        <translation>Trabajo terminado con 1 error </translation>
    </message>
    <message>
        <source>Task finished with %1 errors </source>
        <translation>Trabajo terminado con %1 errores </translation>
    </message>
    <message>
        <source>The engraver is not responding.</source>
        <translation>El grabador no responde.</translation>
    </message>
    <message>
        <source>took %1</source>
        <translation>tardó %1</translation>
    </message>
    <message>
        <source>took %1, estimated %2</source>
        <translation>tardó %1, estimado %2</translation>
    </message>
</context>
<context>
    <name>QmlMediaPlayer</name>
    <message>
        <source>Loading failed: </source>
        <translation>La carga falló: </translation>
    </message>
    <message>
        <source>The video decoder could not be opened</source>
        <translation>No se pudo abrir el decodificador de vídeo</translation>
    </message>
    <message>
        <source>The audio decoder could not be opened</source>
        <translation>No se pudo abrir el decodificador de audio</translation>
    </message>
    <message>
        <source>The audio resampler could not be set up</source>
        <translation>No se pudo configurar el remuestreador de audio</translation>
    </message>
</context>
<context>
    <name>SaveOfferDialog</name>
    <message>
        <source>Unsaved changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>The design has changes that are not saved. Save them first?</source>
        <translation>El diseño tiene cambios sin guardar. ¿Desea guardarlos primero?</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Millimetres</source>
        <translation>Milímetros</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pulgadas</translation>
    </message>
    <message>
        <source>Grid interval (mm)</source>
        <translation>Intervalo de la cuadrícula (mm)</translation>
    </message>
    <message>
        <source>Click tolerance (pixels)</source>
        <translation>Tolerancia de clic (píxeles)</translation>
    </message>
    <message>
        <source>Arrow key step (mm)</source>
        <translation>Paso de las teclas de flecha (mm)</translation>
    </message>
    <message>
        <source>Arrow key alone</source>
        <translation>Solo la flecha</translation>
    </message>
    <message>
        <source>With Ctrl</source>
        <translation>Con Ctrl</translation>
    </message>
    <message>
        <source>With Shift</source>
        <translation>Con Mayús</translation>
    </message>
    <message>
        <source>Path planning</source>
        <translation>Planificación de trayectorias</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automática</translation>
    </message>
    <message>
        <source>Near to far</source>
        <translation>De cerca a lejos</translation>
    </message>
    <message>
        <source>Inside to outside</source>
        <translation>De dentro hacia fuera</translation>
    </message>
    <message>
        <source>By layers</source>
        <translation>Por capas</translation>
    </message>
    <message>
        <source>Engrave the selection only</source>
        <translation>Grabar solo la selección</translation>
    </message>
    <message>
        <source>When enabled, the selected shape will be processed individually</source>
        <translation>Si se activa, la forma seleccionada se procesará por separado</translation>
    </message>
    <message>
        <source>Keep drawing with the same tool</source>
        <translation>Seguir dibujando con la misma herramienta</translation>
    </message>
    <message>
        <source>Keep program logs</source>
        <translation>Guardar los registros del programa</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>Enviar informes de errores</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>ShapeMenu</name>
    <message>
        <source>S&amp;hape</source>
        <translation>&amp;Forma</translation>
    </message>
    <message>
        <source>&amp;Group</source>
        <translation>&amp;Agrupar</translation>
    </message>
    <message>
        <source>&amp;Ungroup</source>
        <translation>&amp;Desagrupar</translation>
    </message>
    <message>
        <source>U&amp;nite</source>
        <translation>&amp;Unir</translation>
    </message>
    <message>
        <source>Subtract the &amp;Top</source>
        <translation>Restar la de &amp;arriba</translation>
    </message>
    <message>
        <source>Subtract the &amp;Bottom</source>
        <translation>Restar la de a&amp;bajo</translation>
    </message>
    <message>
        <source>&amp;Intersect</source>
        <translation>&amp;Intersecar</translation>
    </message>
    <message>
        <source>E&amp;xclude</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>&amp;Close Open Outlines</source>
        <translation>&amp;Cerrar contornos abiertos</translation>
    </message>
    <message>
        <source>&amp;Split Into Segments</source>
        <translation>Di&amp;vidir en segmentos</translation>
    </message>
    <message>
        <source>&amp;Edit Nodes</source>
        <translation>Editar n&amp;odos</translation>
    </message>
    <message>
        <source>&amp;Offset...</source>
        <translation>Des&amp;plazamiento...</translation>
    </message>
    <message>
        <source>&amp;Array...</source>
        <translation>&amp;Matriz...</translation>
    </message>
    <message>
        <source>&amp;Material Test...</source>
        <translation>Prueba de ma&amp;terial...</translation>
    </message>
</context>
<context>
    <name>SmartCutoutDialog</name>
    <message>
        <source>Smart cutout</source>
        <translation>Recorte inteligente</translation>
    </message>
    <message>
        <source>The cut-out picture could not be added</source>
        <translation>No se ha podido añadir la imagen sin fondo</translation>
    </message>
    <message>
        <source>The background could not be removed: %1</source>
        <translation>No se ha podido eliminar el fondo: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Magic wand</source>
        <translation>Varita mágica</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>Eraser size</source>
        <translation>Tamaño del borrador</translation>
    </message>
    <message>
        <source>Color tolerance</source>
        <translation>Tolerancia de color</translation>
    </message>
    <message>
        <source>AI automatic cutout</source>
        <translation>Recorte automático con IA</translation>
    </message>
    <message>
        <source>Log in to have the background removed</source>
        <translation>Inicie sesión para que se elimine el fondo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Original image</source>
        <translation>Imagen original</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
</context>
<context>
    <name>SmartFill</name>
    <message>
        <source>Please connect the camera first</source>
        <translation>Conecte primero la cámara</translation>
    </message>
    <message>
        <source>Please select a template first!</source>
        <translation>¡Seleccione primero una plantilla!</translation>
    </message>
    <message>
        <source>The selected area is out of range!</source>
        <translation>¡El área seleccionada está fuera de rango!</translation>
    </message>
    <message>
        <source>The selected area does not contain the complete filled shape!</source>
        <translation>¡El área seleccionada no contiene la forma de relleno completa!</translation>
    </message>
    <message>
        <source>Please take a photo first!</source>
        <translation>¡Tome primero una foto!</translation>
    </message>
    <message>
        <source>The filling service found no workpieces like the sample. Check the network connection and the framed sample, then try again.</source>
        <translation>El servicio de relleno no encontró piezas como la muestra. Compruebe la conexión de red y la muestra enmarcada y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Matching result error. Please ensure adequate lighting and maintain a distance between different objects!</source>
        <translation>Error en el resultado de la coincidencia. ¡Asegure una iluminación adecuada y mantenga distancia entre los distintos objetos!</translation>
    </message>
    <message>
        <source>Object not found in the template, please check the selection position!</source>
        <translation>No se encontró el objeto en la plantilla. ¡Compruebe la posición de la selección!</translation>
    </message>
    <message>
        <source>Match failed, please check if the background color is too similar!</source>
        <translation>La coincidencia falló. ¡Compruebe si el color de fondo es demasiado parecido!</translation>
    </message>
    <message>
        <source>Smart fill</source>
        <translation>Relleno inteligente</translation>
    </message>
    <message>
        <source>Take a photo</source>
        <translation>Tomar una foto</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Siguiente paso</translation>
    </message>
    <message>
        <source>I have added a graphic, select it directly</source>
        <translation>Ya he añadido un gráfico, seleccionarlo directamente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cloud model</source>
        <translation>Modelo en la nube</translation>
    </message>
    <message>
        <source>Local model</source>
        <translation>Modelo local</translation>
    </message>
    <message>
        <source>Smart Fill in progress, please wait...</source>
        <translation>Relleno inteligente en curso, espere...</translation>
    </message>
    <message>
        <source>Step 1: Put the workpieces on the bed and take a photo</source>
        <translation>Paso 1: coloque las piezas en la cama y tome una foto</translation>
    </message>
    <message>
        <source>Step 2: Place the design on one of the workpieces in the photo</source>
        <translation>Paso 2: coloque el diseño sobre una de las piezas de la foto</translation>
    </message>
    <message>
        <source>Step 3: Select the sample material and fill it</source>
        <translation>Paso 3: seleccione el material de muestra y rellénelo</translation>
    </message>
</context>
<context>
    <name>SupCutDialog</name>
    <message>
        <source>Re-cut missed places</source>
        <translation>Volver a cortar zonas sin cortar</translation>
    </message>
    <message>
        <source>The re-cut program is ready. Leave the work in place and start it.</source>
        <translation>El programa de nuevo corte está listo. Deje la pieza en su sitio e inícielo.</translation>
    </message>
    <message>
        <source>The engraver reports the places it may not have cut through…</source>
        <translation>La grabadora está indicando las zonas que quizá no haya atravesado…</translation>
    </message>
    <message>
        <source>Cut again</source>
        <translation>Volver a cortar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
</context>
<context>
    <name>TraceImageDialog</name>
    <message>
        <source>Trace Image</source>
        <translation>Vectorizar imagen</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>Noise ignore</source>
        <translation>Ignorar ruido</translation>
    </message>
</context>
<context>
    <name>TracePreviewDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>UserFirmwareFlasher</name>
    <message>
        <source>File upload failed: %1</source>
        <translation>No se ha podido subir el archivo: %1</translation>
    </message>
    <message>
        <source>Only networked engravers are supported</source>
        <translation>Solo se admiten grabadoras en red</translation>
    </message>
    <message>
        <source>Could not get the device information: %1</source>
        <translation>No se pudo obtener la información del dispositivo: %1</translation>
    </message>
    <message>
        <source>Could not get the device information, error code: %1</source>
        <translation>No se pudo obtener la información del dispositivo, código de error: %1</translation>
    </message>
    <message>
        <source>The device has no address</source>
        <translation>El dispositivo no tiene dirección</translation>
    </message>
    <message>
        <source>The camera settings file could not be downloaded</source>
        <translation>No se pudo descargar el archivo de configuración de la cámara</translation>
    </message>
    <message>
        <source>The camera settings file is empty</source>
        <translation>El archivo de configuración de la cámara está vacío</translation>
    </message>
    <message>
        <source>The camera calibration data has not been uploaded</source>
        <translation>Los datos de calibración de la cámara no se han subido</translation>
    </message>
    <message>
        <source>The ZIP file could not be created</source>
        <translation>No se pudo crear el archivo ZIP</translation>
    </message>
    <message>
        <source>The ZIP file cannot be read</source>
        <translation>No se puede leer el archivo ZIP</translation>
    </message>
    <message>
        <source>The upload answer is not valid JSON</source>
        <translation>La respuesta de la subida no es JSON válido</translation>
    </message>
    <message>
        <source>The upload answer has the wrong form</source>
        <translation>La respuesta de la subida tiene un formato incorrecto</translation>
    </message>
    <message>
        <source>The upload answer has no address</source>
        <translation>La respuesta de la subida no tiene dirección</translation>
    </message>
    <message>
        <source>Network error while reporting the file: %1</source>
        <translation>Error de red al informar del archivo: %1</translation>
    </message>
    <message>
        <source>Reporting the file failed: %1</source>
        <translation>No se pudo informar del archivo: %1</translation>
    </message>
    <message>
        <source>The focus settings file could not be downloaded</source>
        <translation>No se pudo descargar el archivo de configuración de enfoque</translation>
    </message>
    <message>
        <source>The focus settings file is empty</source>
        <translation>El archivo de configuración de enfoque está vacío</translation>
    </message>
    <message>
        <source>The focus file could not be downloaded</source>
        <translation>No se pudo descargar el archivo de enfoque</translation>
    </message>
    <message>
        <source>The focus file could not be reported</source>
        <translation>No se pudo informar del archivo de enfoque</translation>
    </message>
</context>
<context>
    <name>UserInfraredCalibration</name>
    <message>
        <source>Autofocus Data Repair</source>
        <translation>Reparación de datos del enfoque automático</translation>
    </message>
    <message>
        <source>Please enter the correct thickness.</source>
        <translation>Introduzca el grosor correcto.</translation>
    </message>
    <message>
        <source>The engraver must be ready with its lid closed.</source>
        <translation>La grabadora debe estar lista y con la tapa cerrada.</translation>
    </message>
    <message>
        <source>Calibration parameters are incorrect. Please recalibrate</source>
        <translation>Los parámetros de calibración son incorrectos. Vuelva a calibrar</translation>
    </message>
    <message>
        <source>Online focus failed</source>
        <translation>Error en el enfoque en línea</translation>
    </message>
    <message>
        <source>Online Focus</source>
        <translation>Enfoque en línea</translation>
    </message>
    <message>
        <source>Distance Compensation</source>
        <translation>Compensación de distancia</translation>
    </message>
    <message>
        <source>Update Parameters</source>
        <translation>Actualizar parámetros</translation>
    </message>
    <message>
        <source>Place the board of each thickness under the laser head in turn and calibrate it.</source>
        <translation>Coloque una a una las placas de cada grosor bajo el cabezal láser y calíbrelas.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Move the Z axis on the engraver&apos;s screen until the focusing bar engraves sharpest, then apply the compensation.</source>
        <translation>Mueva el eje Z desde la pantalla de la grabadora hasta que la barra de enfoque se grabe con la máxima nitidez y aplique la compensación.</translation>
    </message>
    <message>
        <source>Send the corrected parameters to the engraver.</source>
        <translation>Envíe los parámetros corregidos a la grabadora.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>UserQ7ProFocusCalib</name>
    <message>
        <source>Autofocus failed, error code is</source>
        <translation>Error de enfoque automático, código de error</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Please enter an exposure from 1 to 1000.</source>
        <translation>Introduzca una exposición de 1 a 1000.</translation>
    </message>
    <message>
        <source>Current ambient light is too strong.</source>
        <translation>La luz ambiental es demasiado intensa.</translation>
    </message>
    <message>
        <source>Light strip shutdown failed.</source>
        <translation>No se ha podido apagar la tira de luz.</translation>
    </message>
    <message>
        <source>Calibration successful</source>
        <translation>Calibración completada</translation>
    </message>
    <message>
        <source>No spot detected</source>
        <translation>No se ha detectado ningún punto</translation>
    </message>
    <message>
        <source>Autofocus data read error</source>
        <translation>Error al leer los datos del enfoque automático</translation>
    </message>
    <message>
        <source>Image correction error</source>
        <translation>Error en la corrección de la imagen</translation>
    </message>
    <message>
        <source>Visual calculation error</source>
        <translation>Error en el cálculo visual</translation>
    </message>
    <message>
        <source>Autofocus calibration parameter error</source>
        <translation>Error en los parámetros de calibración del enfoque automático</translation>
    </message>
    <message>
        <source>Please calibrate every thickness first.</source>
        <translation>Calibre primero todos los grosores.</translation>
    </message>
    <message>
        <source>Calibration file generated successfully.</source>
        <translation>El archivo de calibración se ha generado correctamente.</translation>
    </message>
    <message>
        <source>Calibration height error is too large.</source>
        <translation>El error de altura de la calibración es demasiado grande.</translation>
    </message>
    <message>
        <source>Calibration failed</source>
        <translation>Error de calibración</translation>
    </message>
    <message>
        <source>Upload successful</source>
        <translation>Subida completada</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>Error al subir</translation>
    </message>
    <message>
        <source>Please adjust the focusing effect by moving along the Z-axis on the machine screen, together with the multi-level focusing bar!</source>
        <translation>Ajuste el enfoque moviendo el eje Z desde la pantalla de la máquina, guiándose por la barra de enfoque de varios niveles.</translation>
    </message>
    <message>
        <source>Failed to retrieve the Z-axis value after focusing!</source>
        <translation>No se ha podido obtener el valor del eje Z tras el enfoque.</translation>
    </message>
    <message>
        <source>Distance compensation successful, please click &quot;Next&quot;</source>
        <translation>Compensación de distancia completada; haga clic en «Siguiente»</translation>
    </message>
    <message>
        <source>Distance compensation failed (Code: %1)</source>
        <translation>Error en la compensación de distancia (código: %1)</translation>
    </message>
    <message>
        <source>Please run the online focus first.</source>
        <translation>Realice primero el enfoque en línea.</translation>
    </message>
    <message>
        <source>the engraver&apos;s own services did not answer in time. Switch it off and on, then try again.</source>
        <translation>los servicios propios del grabador no respondieron a tiempo. Apáguelo y enciéndalo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>the head did not reach its place. Check that nothing blocks it.</source>
        <translation>el cabezal no llegó a su posición. Compruebe que nada lo bloquea.</translation>
    </message>
    <message>
        <source>the camera&apos;s exposure could not be set.</source>
        <translation>no se pudo ajustar la exposición de la cámara.</translation>
    </message>
    <message>
        <source>no focus spot was seen. Check that the board lies under the head and the lid is shut.</source>
        <translation>no se vio ningún punto de enfoque. Compruebe que la placa está bajo el cabezal y la tapa cerrada.</translation>
    </message>
    <message>
        <source>the camera took no photo.</source>
        <translation>la cámara no tomó ninguna foto.</translation>
    </message>
    <message>
        <source>the lid is open. Close it, then try again.</source>
        <translation>la tapa está abierta. Ciérrela e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>a limit switch was hit; the head&apos;s position may be lost. Home the engraver.</source>
        <translation>se activó un final de carrera; la posición del cabezal puede haberse perdido. Lleve el grabador al origen.</translation>
    </message>
    <message>
        <source>the engraver was reset while moving; the head&apos;s position may be lost. Home the engraver.</source>
        <translation>el grabador se reinició mientras se movía; la posición del cabezal puede haberse perdido. Lleve el grabador al origen.</translation>
    </message>
    <message>
        <source>an unknown error (%1).</source>
        <translation>un error desconocido (%1).</translation>
    </message>
    <message>
        <source>The engraver&apos;s camera did not take the photo. Check that the engraver is connected, then try again.</source>
        <translation>La cámara del grabador no tomó la foto. Compruebe que el grabador está conectado e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>This board is not one of the calibration&apos;s.</source>
        <translation>Esta placa no forma parte de la calibración.</translation>
    </message>
    <message>
        <source>Please enter the board&apos;s thickness in millimetres.</source>
        <translation>Introduzca el grosor de la placa en milímetros.</translation>
    </message>
    <message>
        <source>Connect the engraver over the network first.</source>
        <translation>Conecte primero el grabador por la red.</translation>
    </message>
    <message>
        <source>The engraver&apos;s connection is not ready yet. Wait a moment, then try again.</source>
        <translation>La conexión del grabador aún no está lista. Espere un momento e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The engraver&apos;s photo could not be read. Check that nothing covers its camera, then try again.</source>
        <translation>No se pudo leer la foto del grabador. Compruebe que nada tapa su cámara e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The photo could not be kept on this computer (%1). Check the free disk space.</source>
        <translation>No se pudo guardar la foto en este equipo (%1). Compruebe el espacio libre en disco.</translation>
    </message>
    <message>
        <source>The focus data is missing on this computer. Start the repair again.</source>
        <translation>Faltan los datos de enfoque en este equipo. Vuelva a iniciar la reparación.</translation>
    </message>
    <message>
        <source>The focus data on this computer could not be read. Start the repair again.</source>
        <translation>No se pudieron leer los datos de enfoque de este equipo. Vuelva a iniciar la reparación.</translation>
    </message>
    <message>
        <source>Focusing is still running; please wait.</source>
        <translation>El enfoque sigue en curso; espere.</translation>
    </message>
    <message>
        <source>The engraver&apos;s Z position could not be read. Try again.</source>
        <translation>No se pudo leer la posición Z del grabador. Inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>VgApplication</name>
    <message>
        <source>%1 could not be saved</source>
        <translation>No se ha podido guardar %1</translation>
    </message>
    <message>
        <source>SVG Generator</source>
        <translation>Generador SVG</translation>
    </message>
    <message>
        <source>%1 cannot be imported</source>
        <translation>No se puede importar %1</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>The name may not contain / or ..</source>
        <translation>El nombre no puede contener / ni ..</translation>
    </message>
    <message>
        <source>A file of that name already exists</source>
        <translation>Ya existe un archivo con ese nombre</translation>
    </message>
    <message>
        <source>Vektan exception</source>
        <translation>Excepción de Vektan</translation>
    </message>
    <message>
        <source>The user interface could not be loaded. Please reinstall the program.</source>
        <translation>No se ha podido cargar la interfaz de usuario. Vuelva a instalar el programa.</translation>
    </message>
    <message>
        <source>Basswood boards</source>
        <translation>Tableros de tilo</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation>Radio de las esquinas</translation>
    </message>
    <message>
        <source>Successful deletion</source>
        <translation>Eliminado correctamente</translation>
    </message>
    <message>
        <source>The drawing has more colours than an import makes layers: %1 of them went to the layer of the nearest colour</source>
        <translation>El dibujo tiene más colores de las capas que crea una importación: %1 de ellos fueron a la capa del color más cercano</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>No se puede leer %1</translation>
    </message>
    <message>
        <source>%1 was not found</source>
        <translation>No se encontró %1</translation>
    </message>
</context>
<context>
    <name>VgApplicationMaterials</name>
    <message>
        <source>The code on the bed is not a material code.</source>
        <translation>El código de la base no es un código de material.</translation>
    </message>
    <message>
        <source>No material is known for the code %1.</source>
        <translation>No se conoce ningún material con el código %1.</translation>
    </message>
    <message>
        <source>The material service sent an unreadable answer for the code %1.</source>
        <translation>El servicio de materiales envió una respuesta ilegible para el código %1.</translation>
    </message>
    <message>
        <source>The material service did not answer in time for the code %1.</source>
        <translation>El servicio de materiales no respondió a tiempo para el código %1.</translation>
    </message>
    <message>
        <source>The material for the code %1 could not be fetched: %2</source>
        <translation>No se pudo obtener el material del código %1: %2</translation>
    </message>
</context>
<context>
    <name>VgCameraArgumentSetting</name>
    <message>
        <source>Camera Settings</source>
        <translation>Ajustes de la cámara</translation>
    </message>
    <message>
        <source>At most five plates can be kept</source>
        <translation>Se pueden tener como máximo cinco placas</translation>
    </message>
    <message>
        <source>Please enter a plate name</source>
        <translation>Introduzca un nombre de placa</translation>
    </message>
    <message>
        <source>This plate exists already</source>
        <translation>Esta placa ya existe</translation>
    </message>
    <message>
        <source>Failed to import parameters. Please check the file format</source>
        <translation>No se pudieron importar los parámetros. Compruebe el formato del archivo</translation>
    </message>
    <message>
        <source>Calibration parameters imported</source>
        <translation>Parámetros de calibración importados</translation>
    </message>
    <message>
        <source>Calibration parameters exported</source>
        <translation>Parámetros de calibración exportados</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Plates…</source>
        <translation>Placas…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Material thickness ranges (mm)</source>
        <translation>Rangos de grosor del material (mm)</translation>
    </message>
    <message>
        <source>The thickness range overlaps, please re-enter.</source>
        <translation>El rango de grosor se solapa, vuelva a introducirlo.</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Calibrada</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>Sin calibrar</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Superada</translation>
    </message>
    <message>
        <source>Not passed</source>
        <translation>No superada</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Validar</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Write to Engraver</source>
        <translation>Escribir en la grabadora</translation>
    </message>
    <message>
        <source>Read from Engraver</source>
        <translation>Leer de la grabadora</translation>
    </message>
    <message>
        <source>Plates</source>
        <translation>Placas</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>New plate name</source>
        <translation>Nombre de la nueva placa</translation>
    </message>
    <message>
        <source>This record is not calibrated yet: calibrate its lens and its alignment first.</source>
        <translation>Este registro aún no está calibrado: calibre primero la lente y la alineación.</translation>
    </message>
    <message>
        <source>Camera calibration (*.txt *.json)</source>
        <translation>Calibración de la cámara (*.txt *.json)</translation>
    </message>
    <message>
        <source>Write complete: %1</source>
        <translation>Escritura completada: %1</translation>
    </message>
    <message>
        <source>Writing failed: please check that the calibration parameters have passed</source>
        <translation>Error de escritura: compruebe que los parámetros de calibración estén validados</translation>
    </message>
    <message>
        <source>Firmware injection failed, please check whether the printer is connected</source>
        <translation>Error al escribir en la grabadora, compruebe que esté conectada</translation>
    </message>
    <message>
        <source>Reading the calibration from the engraver failed</source>
        <translation>No se pudo leer la calibración de la grabadora</translation>
    </message>
    <message>
        <source>The calibration was read from the engraver</source>
        <translation>Se leyó la calibración de la grabadora</translation>
    </message>
</context>
<context>
    <name>VgCameraCalibrationDlg</name>
    <message>
        <source>Camera Calibration (Firmware)</source>
        <translation>Calibración de la cámara (firmware)</translation>
    </message>
    <message>
        <source>Camera Calibration</source>
        <translation>Calibración de la cámara</translation>
    </message>
    <message>
        <source>Please connect the camera first</source>
        <translation>Conecte primero la cámara</translation>
    </message>
    <message>
        <source>The calibration card was not found in photo %1</source>
        <translation>No se ha encontrado la tarjeta de calibración en la foto %1</translation>
    </message>
    <message>
        <source>Lens calibration done</source>
        <translation>Calibración de la lente completada</translation>
    </message>
    <message>
        <source>Lens calibration failed</source>
        <translation>Error en la calibración de la lente</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Puntuación %1</translation>
    </message>
    <message>
        <source>Get Image</source>
        <translation>Obtener imagen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Write to Engraver</source>
        <translation>Escribir en la grabadora</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Obtener imagen</translation>
    </message>
    <message>
        <source>Writing the calibration to the engraver failed</source>
        <translation>No se ha podido escribir la calibración en la grabadora</translation>
    </message>
    <message>
        <source>Reading the calibration back from the engraver failed</source>
        <translation>No se ha podido volver a leer la calibración de la grabadora</translation>
    </message>
    <message>
        <source>The calibration is stored on the engraver</source>
        <translation>La calibración está guardada en la grabadora</translation>
    </message>
    <message>
        <source>Please connect the camera and the device for use!</source>
        <translation>Conecte la cámara y el dispositivo para usar esta función.</translation>
    </message>
    <message>
        <source>Coordinates were not clicked in order, please reset the coordinates and click again</source>
        <translation>Los puntos no se marcaron en orden; restablézcalos y vuelva a marcarlos</translation>
    </message>
    <message>
        <source>The alignment could not be computed, please take the photo again</source>
        <translation>No se pudo calcular la alineación, vuelva a tomar la foto</translation>
    </message>
    <message>
        <source>Camera calibration complete</source>
        <translation>Calibración de la cámara completada</translation>
    </message>
    <message>
        <source>1. Lens</source>
        <translation>1. Lente</translation>
    </message>
    <message>
        <source>2. Alignment</source>
        <translation>2. Alineación</translation>
    </message>
    <message>
        <source>Download Calibration Card</source>
        <translation>Descargar la tarjeta de calibración</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>Paso siguiente</translation>
    </message>
    <message>
        <source>Engrave the pattern, take its photo, then double-click its four marks in order: 1 top left, 2 top right, 3 bottom right, 4 bottom left. A right click takes the last mark back.</source>
        <translation>Grabe el patrón, fotografíelo y haga doble clic en sus cuatro marcas en orden: 1 arriba a la izquierda, 2 arriba a la derecha, 3 abajo a la derecha, 4 abajo a la izquierda. Un clic derecho deshace la última marca.</translation>
    </message>
    <message>
        <source>Engrave Pattern</source>
        <translation>Grabar patrón</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Alignment height (mm)</source>
        <translation>Altura de alineación (mm)</translation>
    </message>
    <message>
        <source>Marks: %1 of 4</source>
        <translation>Marcas: %1 de 4</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Pdf (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>VgCameraControl</name>
    <message>
        <source>Camera connection failed: please choose a camera</source>
        <translation>Error al conectar la cámara: elija una cámara</translation>
    </message>
    <message>
        <source>The camera failed to load. This might be due to insufficient permissions. Please check that the program may use the camera and that no other program holds it.</source>
        <translation>No se ha podido cargar la cámara. Puede deberse a falta de permisos. Compruebe que el programa tiene permiso para usar la cámara y que ningún otro programa la está usando.</translation>
    </message>
    <message>
        <source>Please connect the camera first</source>
        <translation>Conecte primero la cámara</translation>
    </message>
    <message>
        <source>Please connect the camera and the device for use!</source>
        <translation>Conecte la cámara y el dispositivo para usar esta función.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectada</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectada</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Calibrada</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>Sin calibrar</translation>
    </message>
    <message>
        <source>Take Photo</source>
        <translation>Tomar foto</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Camera Calibration</source>
        <translation>Calibración de la cámara</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Failed to obtain the photo, please refer to the camera calibration guide and recalibrate!</source>
        <translation>No se pudo obtener la foto; consulte la guía de calibración de la cámara y vuelva a calibrar.</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Ajustes de la cámara</translation>
    </message>
</context>
<context>
    <name>VgCloudUploader</name>
    <message>
        <source>Uploading cloud file...</source>
        <translation>Subiendo el archivo a la nube...</translation>
    </message>
    <message>
        <source>The total size of the project file and G-code exceeds the limit (50 MB). Current total: %1, project: %2, G-code: %3.</source>
        <translation>El tamaño total del archivo de proyecto y del G-code supera el límite (50 MB). Total actual: %1; proyecto: %2; G-code: %3.</translation>
    </message>
    <message>
        <source>The project file does not exist or its size is 0.</source>
        <translation>El archivo de proyecto no existe o su tamaño es 0.</translation>
    </message>
    <message>
        <source>Network request failed</source>
        <translation>Error en la solicitud de red</translation>
    </message>
    <message>
        <source>The file name already exists,please change the file name</source>
        <translation>Ese nombre de archivo ya existe; elija otro nombre</translation>
    </message>
    <message>
        <source>Cloud file upload failed.</source>
        <translation>No se ha podido subir el archivo a la nube.</translation>
    </message>
    <message>
        <source>Saved to the cloud</source>
        <translation>Guardado en la nube</translation>
    </message>
    <message>
        <source>The file does not exist: </source>
        <translation>El archivo no existe: </translation>
    </message>
    <message>
        <source>The file cannot be opened</source>
        <translation>No se puede abrir el archivo</translation>
    </message>
    <message>
        <source>Not logged in</source>
        <translation>No ha iniciado sesión</translation>
    </message>
    <message>
        <source>The file to upload cannot be opened</source>
        <translation>No se puede abrir el archivo que se va a subir</translation>
    </message>
    <message>
        <source>Network error: </source>
        <translation>Error de red: </translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read</source>
        <translation>No se pudo leer la respuesta del servidor</translation>
    </message>
    <message>
        <source>File upload failed: </source>
        <translation>La subida del archivo falló: </translation>
    </message>
    <message>
        <source>The file was uploaded but the server gave no address for it</source>
        <translation>El archivo se subió, pero el servidor no dio su dirección</translation>
    </message>
    <message>
        <source>File uploaded</source>
        <translation>Archivo subido</translation>
    </message>
    <message>
        <source>There is no design to make a thumbnail of</source>
        <translation>No hay ningún diseño del que crear una miniatura</translation>
    </message>
    <message>
        <source>The thumbnail could not be made</source>
        <translation>No se pudo crear la miniatura</translation>
    </message>
    <message>
        <source>The thumbnail&apos;s temporary file could not be created</source>
        <translation>No se pudo crear el archivo temporal de la miniatura</translation>
    </message>
    <message>
        <source>The thumbnail file cannot be opened: </source>
        <translation>No se puede abrir el archivo de la miniatura: </translation>
    </message>
    <message>
        <source>Network error while uploading the thumbnail: </source>
        <translation>Error de red al subir la miniatura: </translation>
    </message>
    <message>
        <source>Thumbnail uploaded, address: </source>
        <translation>Miniatura subida, dirección: </translation>
    </message>
    <message>
        <source>Thumbnail upload failed: </source>
        <translation>No se pudo subir la miniatura: </translation>
    </message>
    <message>
        <source>G-code upload failed: there is no design</source>
        <translation>La subida del código G falló: no hay diseño</translation>
    </message>
    <message>
        <source>The G-code could not be generated</source>
        <translation>No se pudo generar el código G</translation>
    </message>
    <message>
        <source>G-code generation failed: the G-code is empty</source>
        <translation>La generación del código G falló: el código G está vacío</translation>
    </message>
    <message>
        <source>G-code upload failed: the temporary G-code file could not be created</source>
        <translation>La subida del código G falló: no se pudo crear el archivo temporal de código G</translation>
    </message>
    <message>
        <source>G-code upload failed: not logged in</source>
        <translation>La subida del código G falló: no ha iniciado sesión</translation>
    </message>
    <message>
        <source>G-code upload failed: the G-code file cannot be opened</source>
        <translation>La subida del código G falló: no se puede abrir el archivo de código G</translation>
    </message>
    <message>
        <source>Network error while uploading the G-code: </source>
        <translation>Error de red al subir el código G: </translation>
    </message>
    <message>
        <source>G-code uploaded</source>
        <translation>Código G subido</translation>
    </message>
    <message>
        <source>G-code upload failed: </source>
        <translation>La subida del código G falló: </translation>
    </message>
    <message>
        <source>Network error while saving to the cloud: </source>
        <translation>Error de red al guardar en la nube: </translation>
    </message>
    <message>
        <source>The cloud&apos;s answer to the save could not be read: </source>
        <translation>No se pudo leer la respuesta de la nube al guardado: </translation>
    </message>
    <message>
        <source>Saving to the cloud failed: </source>
        <translation>No se pudo guardar en la nube: </translation>
    </message>
    <message>
        <source>Network error while recording the recent file: </source>
        <translation>Error de red al registrar el archivo reciente: </translation>
    </message>
    <message>
        <source>The cloud&apos;s answer for the recent file could not be read: </source>
        <translation>No se pudo leer la respuesta de la nube sobre el archivo reciente: </translation>
    </message>
    <message>
        <source>Recording the recent file failed: </source>
        <translation>No se pudo registrar el archivo reciente: </translation>
    </message>
    <message>
        <source>Recent file recorded, file id: </source>
        <translation>Archivo reciente registrado, id del archivo: </translation>
    </message>
    <message>
        <source>Saving to the cloud failed: a file address is missing</source>
        <translation>No se pudo guardar en la nube: falta la dirección de un archivo</translation>
    </message>
    <message>
        <source>Not logged in: the design cannot be saved to the cloud</source>
        <translation>No ha iniciado sesión: el diseño no se puede guardar en la nube</translation>
    </message>
    <message>
        <source>Not logged in: the recent file cannot be recorded</source>
        <translation>No ha iniciado sesión: no se puede registrar el archivo reciente</translation>
    </message>
</context>
<context>
    <name>VgEditNode</name>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Convertir en esquina</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Convertir en curva</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>VgPreviewArray</name>
    <message>
        <source>Line engraving</source>
        <translation>Grabado de líneas</translation>
    </message>
</context>
<context>
    <name>VgUser</name>
    <message>
        <source>Not logged in</source>
        <translation>No ha iniciado sesión</translation>
    </message>
    <message>
        <source>Network error while getting the account: %1</source>
        <translation>Error de red al obtener la cuenta: %1</translation>
    </message>
    <message>
        <source>The account information could not be read: %1</source>
        <translation>No se pudo leer la información de la cuenta: %1</translation>
    </message>
    <message>
        <source>Getting the account failed: %1 - %2</source>
        <translation>No se pudo obtener la cuenta: %1 - %2</translation>
    </message>
</context>
<context>
    <name>WebCommon</name>
    <message>
        <source>User is not logged in</source>
        <translation>No ha iniciado sesión</translation>
    </message>
    <message>
        <source>Network error. Please try again later</source>
        <translation>Error de red. Inténtelo de nuevo más tarde</translation>
    </message>
    <message>
        <source>Response data parsing failed</source>
        <translation>No se ha podido interpretar la respuesta</translation>
    </message>
    <message>
        <source>Collect operation failed</source>
        <translation>No se ha podido añadir a favoritos</translation>
    </message>
    <message>
        <source>User is not logged in, please log in first and try again</source>
        <translation>No ha iniciado sesión; inicie sesión y vuelva a intentarlo</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>El archivo no existe</translation>
    </message>
    <message>
        <source>File processing failed</source>
        <translation>No se ha podido procesar el archivo</translation>
    </message>
    <message>
        <source>Unable to open Open file</source>
        <translation>No se puede abrir el archivo</translation>
    </message>
    <message>
        <source>Uploading the material picture to the cloud failed</source>
        <translation>No se ha podido subir la imagen del material a la nube</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Failed to delete</source>
        <translation>No se ha podido eliminar</translation>
    </message>
    <message>
        <source>Failed to obtain</source>
        <translation>No se ha podido obtener</translation>
    </message>
    <message>
        <source>User information is incomplete</source>
        <translation>La información del usuario está incompleta</translation>
    </message>
    <message>
        <source>Unable to create user directory</source>
        <translation>No se puede crear la carpeta del usuario</translation>
    </message>
    <message>
        <source>Some images failed to download</source>
        <translation>No se han podido descargar algunas imágenes</translation>
    </message>
    <message>
        <source>Unable to save image data</source>
        <translation>No se pueden guardar los datos de la imagen</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read</source>
        <translation>No se pudo leer la respuesta del servidor</translation>
    </message>
    <message>
        <source>File upload failed: %1</source>
        <translation>La subida del archivo falló: %1</translation>
    </message>
    <message>
        <source>The file was uploaded but the server gave no address for it</source>
        <translation>El archivo se subió, pero el servidor no dio su dirección</translation>
    </message>
    <message>
        <source>The image library&apos;s answer could not be read</source>
        <translation>No se pudo leer la respuesta de la biblioteca de imágenes</translation>
    </message>
    <message>
        <source>The image could not be added to the library: %1</source>
        <translation>No se pudo añadir la imagen a la biblioteca: %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>The file does not exist: %1</source>
        <translation>El archivo no existe: %1</translation>
    </message>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>No se puede abrir el archivo: %1</translation>
    </message>
    <message>
        <source>Network request failed: %1</source>
        <translation>La solicitud de red falló: %1</translation>
    </message>
    <message>
        <source>Deleting, please wait</source>
        <translation>Eliminando, espere</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Eliminado</translation>
    </message>
    <message>
        <source>Saving failed</source>
        <translation>No se pudo guardar</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Actualizado</translation>
    </message>
    <message>
        <source>Updating failed</source>
        <translation>No se pudo actualizar</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>Saved, but the list could not be refreshed</source>
        <translation>Guardado, pero no se pudo actualizar la lista</translation>
    </message>
    <message>
        <source>The image id is not valid</source>
        <translation>El id de la imagen no es válido</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>La descarga falló: %1</translation>
    </message>
    <message>
        <source>The local file could not be created</source>
        <translation>No se pudo crear el archivo local</translation>
    </message>
    <message>
        <source>The image could not be saved</source>
        <translation>No se pudo guardar la imagen</translation>
    </message>
    <message>
        <source>The image could not be imported</source>
        <translation>No se pudo importar la imagen</translation>
    </message>
</context>
<context>
    <name>WindowTitleBar</name>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximize or restore</source>
        <translation>Maximizar o restaurar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ZoomToolBar</name>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Recover</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Your last file was not saved. Do you wish to recover it?</source>
        <translation>Su último archivo no se guardó. ¿Desea recuperarlo?</translation>
    </message>
    <message>
        <source>Scorvane</source>
        <translation>Scorvane</translation>
    </message>
    <message>
        <source>Image added successfully</source>
        <translation>Imagen añadida correctamente</translation>
    </message>
    <message>
        <source>Downloading the file…</source>
        <translation>Descargando el archivo…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
