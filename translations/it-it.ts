<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AccountButton</name>
    <message>
        <source>Log in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>AfCalibrationDialog</name>
    <message>
        <source>AF calibration</source>
        <translation>Calibrazione AF</translation>
    </message>
    <message>
        <source>The focus probe is calibrated.</source>
        <translation>La sonda di messa a fuoco è calibrata.</translation>
    </message>
    <message>
        <source>The calibration of the focus probe failed. Check the board under the laser head and the lid, then try again.</source>
        <translation>La calibrazione della sonda di messa a fuoco non è riuscita. Controllare la tavola sotto la testa laser e il coperchio, quindi riprovare.</translation>
    </message>
    <message>
        <source>Place a flat board under the laser head and close the lid. The engraver then calibrates its focus probe.</source>
        <translation>Posizionare una tavola piana sotto la testa laser e chiudere il coperchio. L&apos;incisore calibrerà quindi la sua sonda di messa a fuoco.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Calibrating the focus probe… The engraver finishes it by itself and it cannot be stopped from here; this window may be closed.</source>
        <translation>Calibrazione della sonda di messa a fuoco… L’incisore la completa da solo e non può essere fermata da qui; questa finestra può essere chiusa.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ArrangeMenu</name>
    <message>
        <source>&amp;Arrange</source>
        <translation>&amp;Disponi</translation>
    </message>
    <message>
        <source>Align &amp;Left</source>
        <translation>Allinea a &amp;sinistra</translation>
    </message>
    <message>
        <source>Align Centres &amp;Horizontally</source>
        <translation>Allinea i centri &amp;orizzontalmente</translation>
    </message>
    <message>
        <source>Align &amp;Right</source>
        <translation>Allinea a &amp;destra</translation>
    </message>
    <message>
        <source>Align &amp;Top</source>
        <translation>Allinea in &amp;alto</translation>
    </message>
    <message>
        <source>Align Centres &amp;Vertically</source>
        <translation>Allinea i centri &amp;verticalmente</translation>
    </message>
    <message>
        <source>Align &amp;Bottom</source>
        <translation>Allinea in &amp;basso</translation>
    </message>
    <message>
        <source>Align &amp;Centres</source>
        <translation>Allinea i &amp;centri</translation>
    </message>
    <message>
        <source>Spread Hori&amp;zontally</source>
        <translation>Distribuisci oriz&amp;zontalmente</translation>
    </message>
    <message>
        <source>Spread V&amp;ertically</source>
        <translation>Distribuisci v&amp;erticalmente</translation>
    </message>
    <message>
        <source>&amp;Mirror Horizontally</source>
        <translation>&amp;Rifletti orizzontalmente</translation>
    </message>
    <message>
        <source>Mirror Verticall&amp;y</source>
        <translation>Rifletti verticalmen&amp;te</translation>
    </message>
    <message>
        <source>Turn 90° Clock&amp;wise</source>
        <translation>Ruota di 90° in senso orar&amp;io</translation>
    </message>
    <message>
        <source>Turn 90° C&amp;ounter-clockwise</source>
        <translation>Ruota di 90° in senso a&amp;ntiorario</translation>
    </message>
</context>
<context>
    <name>ArrayDialog</name>
    <message>
        <source>Array</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>Circolare</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Righe</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Row spacing (mm)</source>
        <translation>Distanza tra le righe (mm)</translation>
    </message>
    <message>
        <source>Column spacing (mm)</source>
        <translation>Distanza tra le colonne (mm)</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copie</translation>
    </message>
    <message>
        <source>First angle</source>
        <translation>Angolo iniziale</translation>
    </message>
    <message>
        <source>Angle between copies</source>
        <translation>Angolo tra le copie</translation>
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
        <translation>Autofocus</translation>
    </message>
</context>
<context>
    <name>AutoFocusDialog</name>
    <message>
        <source>Autofocus</source>
        <translation>Autofocus</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Dispositivo disconnesso</translation>
    </message>
    <message>
        <source>The fitted laser module has no focus probe position.</source>
        <translation>Il modulo laser montato non ha una posizione per la sonda di messa a fuoco.</translation>
    </message>
    <message>
        <source>The engraver refused a command of the focus run. Check that the lid is closed.</source>
        <translation>L&apos;incisore ha rifiutato un comando della messa a fuoco. Verificare che il coperchio sia chiuso.</translation>
    </message>
    <message>
        <source>Client request response timeout</source>
        <translation>Timeout della risposta alla richiesta</translation>
    </message>
    <message>
        <source>Auto focus failure algorithm exception</source>
        <translation>Autofocus non riuscito: eccezione dell&apos;algoritmo</translation>
    </message>
    <message>
        <source>Auto focus failure The light spot is not detected or the focusing plane is out of range</source>
        <translation>Autofocus non riuscito: il punto luminoso non è rilevato o il piano di messa a fuoco è fuori portata</translation>
    </message>
    <message>
        <source>Auto focus failure input parameter exception</source>
        <translation>Autofocus non riuscito: eccezione nei parametri di ingresso</translation>
    </message>
    <message>
        <source>Auto focus failure The focusing plane is out of range</source>
        <translation>Autofocus non riuscito: il piano di messa a fuoco è fuori portata</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Auto-focus successful</source>
        <translation>Autofocus riuscito</translation>
    </message>
    <message>
        <source>Auto-focus failed</source>
        <translation>Autofocus non riuscito</translation>
    </message>
    <message>
        <source>The laser head is focusing. Keep the lid closed.</source>
        <translation>La testa laser sta mettendo a fuoco. Tenere il coperchio chiuso.</translation>
    </message>
    <message>
        <source>This window closes in %1 s.</source>
        <translation>Questa finestra si chiude tra %1 s.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>CameraFileDialog</name>
    <message>
        <source>Browse…</source>
        <translation>Sfoglia…</translation>
    </message>
</context>
<context>
    <name>CameraPanelButton</name>
    <message>
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>Please connect the camera and the device for use!</source>
        <translation>Collega la fotocamera e il dispositivo per usare questa funzione.</translation>
    </message>
    <message>
        <source>The current camera calibration parameter version is outdated, which may cause deviations during use. Please recalibrate</source>
        <translation>La versione attuale dei parametri di calibrazione della fotocamera è obsoleta e può causare scostamenti durante l&apos;uso. Ricalibrare</translation>
    </message>
    <message>
        <source>The engraver reports neither its serial number nor its device number, so its camera calibration may go wrong. Please have them written to the engraver.</source>
        <translation>L&apos;incisore non riporta né il numero di serie né il numero del dispositivo, quindi la calibrazione della fotocamera potrebbe non riuscire. Farli scrivere sull&apos;incisore.</translation>
    </message>
</context>
<context>
    <name>CanvasContextMenu</name>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy and paste</source>
        <translation>Copia e incolla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Merge group</source>
        <translation>Unisci in un gruppo</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Separa</translation>
    </message>
    <message>
        <source>Edit nodes</source>
        <translation>Modifica nodi</translation>
    </message>
    <message>
        <source>Add to image library</source>
        <translation>Aggiungi alla libreria di immagini</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Extract contours</source>
        <translation>Estrai contorni</translation>
    </message>
    <message>
        <source>Image added successfully</source>
        <translation>Immagine aggiunta</translation>
    </message>
    <message>
        <source>The image could not be added: %1</source>
        <translation>Impossibile aggiungere l&apos;immagine: %1</translation>
    </message>
    <message>
        <source>Trace image</source>
        <translation>Traccia immagine</translation>
    </message>
</context>
<context>
    <name>CloudSaveDialog</name>
    <message>
        <source>Save to cloud</source>
        <translation>Salva nel cloud</translation>
    </message>
    <message>
        <source>A cloud save is still running</source>
        <translation>Un salvataggio nel cloud è ancora in corso</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>Preparing the design…</source>
        <translation>Preparazione del progetto…</translation>
    </message>
    <message>
        <source>The design could not be written for the upload</source>
        <translation>Impossibile scrivere il progetto per il caricamento</translation>
    </message>
    <message>
        <source>The design was not saved to the cloud</source>
        <translation>Il progetto non è stato salvato nel cloud</translation>
    </message>
    <message>
        <source>Name in the cloud</source>
        <translation>Nome nel cloud</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ConnectPanel</name>
    <message>
        <source>Engraver</source>
        <translation>Incisore</translation>
    </message>
    <message>
        <source>Looking for the %1…</source>
        <translation>Ricerca di %1…</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Connessione a %1…</translation>
    </message>
    <message>
        <source>Stop looking</source>
        <translation>Interrompi la ricerca</translation>
    </message>
    <message>
        <source>Find engravers on the network</source>
        <translation>Cerca incisori in rete</translation>
    </message>
    <message>
        <source>Looking for engravers…</source>
        <translation>Ricerca degli incisori…</translation>
    </message>
    <message>
        <source>Laser power</source>
        <translation>Potenza del laser</translation>
    </message>
    <message>
        <source>No engraver answered at %1.</source>
        <translation>Nessun incisore ha risposto all&apos;indirizzo %1.</translation>
    </message>
    <message>
        <source>Connected to %1.</source>
        <translation>Connesso a %1.</translation>
    </message>
    <message>
        <source>Engraver plugged in</source>
        <translation>Incisore collegato via USB</translation>
    </message>
    <message>
        <source>The engraver is connected over the network and now also by USB.
Switch to the USB connection?</source>
        <translation>L&apos;incisore è connesso in rete e ora anche via USB.
Passare alla connessione USB?</translation>
    </message>
</context>
<context>
    <name>ContourDialog</name>
    <message>
        <source>Threshold</source>
        <translation>Soglia</translation>
    </message>
    <message>
        <source>High Threshold</source>
        <translation>Soglia alta</translation>
    </message>
    <message>
        <source>Noise ignore</source>
        <translation>Ignora rumore</translation>
    </message>
    <message>
        <source>Smoothness</source>
        <translation>Levigatezza</translation>
    </message>
    <message>
        <source>Extract contours</source>
        <translation>Estrai contorni</translation>
    </message>
</context>
<context>
    <name>CustomMaterialDialog</name>
    <message>
        <source>Edit material</source>
        <translation>Modifica materiale</translation>
    </message>
    <message>
        <source>New material</source>
        <translation>Nuovo materiale</translation>
    </message>
    <message>
        <source>The material could not be saved.</source>
        <translation>Impossibile salvare il materiale.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Thickness (mm)</source>
        <translation>Spessore (mm)</translation>
    </message>
    <message>
        <source>Non-standard</source>
        <translation>Non standard</translation>
    </message>
    <message>
        <source>Per laser power: power %, speed mm/min and passes</source>
        <translation>Per potenza del laser: potenza %, velocità mm/min e passate</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglio</translation>
    </message>
    <message>
        <source>Engrave</source>
        <translation>Incisione</translation>
    </message>
    <message>
        <source>Add a laser power</source>
        <translation>Aggiungi una potenza del laser</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete material</source>
        <translation>Elimina materiale</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>Eliminare «%1»?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The picture could not be copied; try again.</source>
        <translation>Impossibile copiare l&apos;immagine; riprova.</translation>
    </message>
    <message>
        <source>The picture upload timed out; try again.</source>
        <translation>Tempo scaduto durante il caricamento dell&apos;immagine; riprova.</translation>
    </message>
    <message>
        <source>The picture is uploaded.</source>
        <translation>L&apos;immagine è stata caricata.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>Caricamento in corso…</translation>
    </message>
    <message>
        <source>Choose a picture</source>
        <translation>Scegli un&apos;immagine</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.svg)</source>
        <translation>Immagini (*.png *.jpg *.jpeg *.bmp *.gif *.svg)</translation>
    </message>
</context>
<context>
    <name>DesignToolBar</name>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Select and transform shapes</source>
        <translation>Seleziona e trasforma le forme</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Trascina</translation>
    </message>
    <message>
        <source>Move the view</source>
        <translation>Sposta la vista</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Draw a line</source>
        <translation>Disegna una linea</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Draw a rectangle</source>
        <translation>Disegna un rettangolo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellisse</translation>
    </message>
    <message>
        <source>Draw an ellipse</source>
        <translation>Disegna un&apos;ellisse</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Poligono</translation>
    </message>
    <message>
        <source>Draw a polygon</source>
        <translation>Disegna un poligono</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Penna</translation>
    </message>
    <message>
        <source>Draw a path point by point</source>
        <translation>Disegna un tracciato punto per punto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Place a text</source>
        <translation>Inserisci un testo</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>Measure a distance</source>
        <translation>Misura una distanza</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividi</translation>
    </message>
    <message>
        <source>Split an outline along a line</source>
        <translation>Dividi un contorno lungo una linea</translation>
    </message>
    <message>
        <source>Edges of the polygon</source>
        <translation>Lati del poligono</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Adatta</translation>
    </message>
    <message>
        <source>Show the whole work area</source>
        <translation>Mostra l&apos;intera area di lavoro</translation>
    </message>
    <message>
        <source>Firmware Flashing</source>
        <translation>Scrittura del firmware</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Libreria</translation>
    </message>
    <message>
        <source>Drawings of the image library</source>
        <translation>Disegni della libreria di immagini</translation>
    </message>
    <message>
        <source>Smart fill</source>
        <translation>Riempimento intelligente</translation>
    </message>
    <message>
        <source>Put a copy of the design on every workpiece like it in the camera photo</source>
        <translation>Posiziona una copia del disegno su ogni pezzo uguale nella foto della fotocamera</translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>Task Start </source>
        <translation>Inizio lavoro </translation>
    </message>
    <message>
        <source>Border Start </source>
        <translation>Inizio perimetro </translation>
    </message>
    <message>
        <source>Task Pause</source>
        <translation>Lavoro in pausa</translation>
    </message>
    <message>
        <source>Task Resume</source>
        <translation>Ripresa del lavoro</translation>
    </message>
    <message>
        <source>Border Resume</source>
        <translation>Ripresa del perimetro</translation>
    </message>
    <message>
        <source>Task Stop</source>
        <translation>Arresto del lavoro</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Homing</translation>
    </message>
    <message>
        <source>Query re-cut switch state:</source>
        <translation>Richiesta dello stato del taglio supplementare:</translation>
    </message>
    <message>
        <source>Query re-cut speed and power:</source>
        <translation>Richiesta di velocità e potenza del taglio supplementare:</translation>
    </message>
    <message>
        <source>Task End </source>
        <translation>Fine del lavoro </translation>
    </message>
</context>
<context>
    <name>DeviceCtl</name>
    <message>
        <source>Please input material perimeter or diameter</source>
        <translation>Inserisci la circonferenza o il diametro del materiale</translation>
    </message>
</context>
<context>
    <name>DeviceDialogs</name>
    <message>
        <source>Lid open</source>
        <translation>Coperchio aperto</translation>
    </message>
    <message>
        <source>The lid is open. The engraver holds the job until it is closed.</source>
        <translation>Il coperchio è aperto. L&apos;incisore sospende il lavoro finché non viene chiuso.</translation>
    </message>
    <message>
        <source>Engraver error</source>
        <translation>Errore dell&apos;incisore</translation>
    </message>
    <message>
        <source>Engraver alarm</source>
        <translation>Allarme dell&apos;incisore</translation>
    </message>
    <message>
        <source>Homing failed</source>
        <translation>Homing non riuscito</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Errore di connessione</translation>
    </message>
    <message>
        <source>The engraver refused a line of the job with error %1: %2
Further errors of this job are counted and told when it ends.</source>
        <translation>L&apos;incisore ha rifiutato una riga del lavoro con l&apos;errore %1: %2
Gli altri errori di questo lavoro verranno contati e segnalati al termine.</translation>
    </message>
    <message>
        <source>The engraver refused a command with error %1: %2</source>
        <translation>L&apos;incisore ha rifiutato un comando con l&apos;errore %1: %2</translation>
    </message>
    <message>
        <source>Job finished with errors</source>
        <translation>Lavoro terminato con errori</translation>
    </message>
    <message>
        <source>The job finished with 1 error.</source>
        <translation>Il lavoro è terminato con 1 errore.</translation>
    </message>
    <message>
        <source>The job finished with %1 errors.</source>
        <translation>Il lavoro è terminato con %1 errori.</translation>
    </message>
    <message>
        <source>Engraver not responding</source>
        <translation>L&apos;incisore non risponde</translation>
    </message>
    <message>
        <source>The engraver stopped answering, so it was disconnected; a running job was held. Check its cable and power, then connect again.</source>
        <translation>L&apos;incisore ha smesso di rispondere ed è stato disconnesso; un lavoro in corso è stato sospeso. Controllare cavo e alimentazione, poi riconnettere.</translation>
    </message>
    <message>
        <source>It took %1.</source>
        <translation>Ha richiesto %1.</translation>
    </message>
    <message>
        <source>It took %1, estimated %2.</source>
        <translation>Ha richiesto %1, stimato %2.</translation>
    </message>
    <message>
        <source>The job is done.</source>
        <translation>Il lavoro è terminato.</translation>
    </message>
</context>
<context>
    <name>DevicePanel</name>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Position (mm)</source>
        <translation>Posizione (mm)</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Click to place</source>
        <translation>Posiziona con un clic</translation>
    </message>
    <message>
        <source>Click on the canvas to move the laser head there</source>
        <translation>Fai clic sull&apos;area di disegno per spostarvi la testa laser</translation>
    </message>
    <message>
        <source>Laser off</source>
        <translation>Spegni il laser</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Accendi</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Luce</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Impostazioni del dispositivo</translation>
    </message>
</context>
<context>
    <name>DeviceRules</name>
    <message>
        <source>The angle data is abnormal: the engraver was moved or shaken.</source>
        <translation>I dati di inclinazione sono anomali: l&apos;incisore è stato spostato o urtato.</translation>
    </message>
    <message>
        <source>There is no G-code file on the memory card.</source>
        <translation>Sulla scheda di memoria non c&apos;è alcun file G-code.</translation>
    </message>
    <message>
        <source>No airflow was detected.</source>
        <translation>Nessun flusso d&apos;aria rilevato.</translation>
    </message>
    <message>
        <source>A flame was detected.</source>
        <translation>È stata rilevata una fiamma.</translation>
    </message>
    <message>
        <source>The lens is contaminated.</source>
        <translation>La lente è sporca.</translation>
    </message>
    <message>
        <source>The laser module temperature is high.</source>
        <translation>La temperatura del modulo laser è alta.</translation>
    </message>
    <message>
        <source>The air pressure sensor is abnormal.</source>
        <translation>Il sensore di pressione dell&apos;aria non funziona correttamente.</translation>
    </message>
    <message>
        <source>The flame sensor is abnormal.</source>
        <translation>Il sensore di fiamma non funziona correttamente.</translation>
    </message>
    <message>
        <source>The lens sensor is abnormal.</source>
        <translation>Il sensore della lente non funziona correttamente.</translation>
    </message>
    <message>
        <source>The laser module has no LD temperature sensor.</source>
        <translation>Il modulo laser non ha il sensore di temperatura del LD.</translation>
    </message>
    <message>
        <source>The LD sensor is short-circuited.</source>
        <translation>Il sensore del LD è in cortocircuito.</translation>
    </message>
    <message>
        <source>The laser module CPU temperature is too high.</source>
        <translation>La temperatura della CPU del modulo laser è troppo alta.</translation>
    </message>
    <message>
        <source>The host CPU temperature is too high.</source>
        <translation>La temperatura della CPU principale è troppo alta.</translation>
    </message>
    <message>
        <source>The lid is open. Close it before starting, framing or moving the head.</source>
        <translation>Il coperchio è aperto. Chiudilo prima di avviare, tracciare il perimetro o spostare la testa.</translation>
    </message>
    <message>
        <source>The lid is not closed.</source>
        <translation>Il coperchio non è chiuso.</translation>
    </message>
    <message>
        <source>The air pump closed loop is abnormal.</source>
        <translation>Il controllo ad anello chiuso della pompa dell&apos;aria non funziona correttamente.</translation>
    </message>
    <message>
        <source>The laser head has hit a limit. Reset it or move the head away.</source>
        <translation>La testa laser ha raggiunto un finecorsa. Reimpostala o allontana la testa.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Errore sconosciuto.</translation>
    </message>
    <message>
        <source>The air pressure is abnormal. Check the air pump pipe.</source>
        <translation>La pressione dell&apos;aria è anomala. Controlla il tubo della pompa dell&apos;aria.</translation>
    </message>
    <message>
        <source>The laser module is overheating.</source>
        <translation>Il modulo laser si sta surriscaldando.</translation>
    </message>
    <message>
        <source>The engraver is tilted and has stopped.</source>
        <translation>L&apos;incisore è inclinato e si è fermato.</translation>
    </message>
    <message>
        <source>The wrong field lens or laser is fitted.</source>
        <translation>La lente di campo o il laser montato non è quello giusto.</translation>
    </message>
    <message>
        <source>Insert the engraver&apos;s USB key.</source>
        <translation>Inserisci la chiave USB dell&apos;incisore.</translation>
    </message>
    <message>
        <source>The engraver reported error %1.</source>
        <translation>L&apos;incisore ha segnalato l&apos;errore %1.</translation>
    </message>
    <message>
        <source>Homing failed. Check that nothing blocks the laser head, then home again.</source>
        <translation>Homing non riuscito. Controlla che nulla blocchi la testa laser, poi ripeti l&apos;homing.</translation>
    </message>
    <message>
        <source>The engraver&apos;s port was not found. Check the cable.</source>
        <translation>Porta dell&apos;incisore non trovata. Controlla il cavo.</translation>
    </message>
    <message>
        <source>The engraver&apos;s port is in use by another program or not permitted.</source>
        <translation>La porta dell&apos;incisore è usata da un altro programma o non si hanno i permessi per aprirla.</translation>
    </message>
    <message>
        <source>The engraver&apos;s port is already open.</source>
        <translation>La porta dell&apos;incisore è già aperta.</translation>
    </message>
    <message>
        <source>The engraver was unplugged.</source>
        <translation>L&apos;incisore è stato scollegato.</translation>
    </message>
    <message>
        <source>The engraver&apos;s port reported error %1.</source>
        <translation>La porta dell&apos;incisore ha segnalato l&apos;errore %1.</translation>
    </message>
    <message>
        <source>The engraver&apos;s report of missed places stopped before it was complete.</source>
        <translation>Il rapporto dell&apos;incisore sui punti non tagliati si è interrotto prima di essere completo.</translation>
    </message>
    <message>
        <source>No place needs cutting again.</source>
        <translation>Nessun punto deve essere tagliato di nuovo.</translation>
    </message>
    <message>
        <source>The engraver gave no power or speed for cutting again.</source>
        <translation>L&apos;incisore non ha indicato potenza o velocità per il nuovo taglio.</translation>
    </message>
    <message>
        <source>The engraver was disconnected during the report.</source>
        <translation>L&apos;incisore si è disconnesso durante il rapporto.</translation>
    </message>
    <message>
        <source>No re-cut: %1</source>
        <translation>Nessun nuovo taglio: %1</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Framing</source>
        <translation>Tracciamento perimetro</translation>
    </message>
    <message>
        <source>Engraving</source>
        <translation>Incisione in corso</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Updating firmware</source>
        <translation>Aggiornamento del firmware</translation>
    </message>
    <message>
        <source>Supplementary cut</source>
        <translation>Taglio supplementare</translation>
    </message>
    <message>
        <source>Framing paused</source>
        <translation>Perimetro in pausa</translation>
    </message>
    <message>
        <source>Focusing</source>
        <translation>Messa a fuoco</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>estimating…</source>
        <translation>stima in corso…</translation>
    </message>
</context>
<context>
    <name>DeviceSettings</name>
    <message>
        <source>Air strong / weak</source>
        <translation>Aria forte / debole</translation>
    </message>
    <message>
        <source>Fan high / low</source>
        <translation>Ventola alta / bassa</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Fan runs on (s)</source>
        <translation>Ventola dopo il lavoro (s)</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Imposta</translation>
    </message>
    <message>
        <source>Flame detection</source>
        <translation>Rilevamento fiamma</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Re-cut missed places</source>
        <translation>Taglia di nuovo i punti mancati</translation>
    </message>
    <message>
        <source>After a cutting job the engraver reports the places it may not have cut through, and they can be cut again</source>
        <translation>Dopo un lavoro di taglio l&apos;incisore segnala i punti che potrebbe non aver tagliato del tutto, e questi possono essere tagliati di nuovo</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsDialog</name>
    <message>
        <source>Device settings</source>
        <translation>Impostazioni del dispositivo</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Macchina</translation>
    </message>
    <message>
        <source>Work area (mm)</source>
        <translation>Area di lavoro (mm)</translation>
    </message>
    <message>
        <source>Take the work area from the engraver</source>
        <translation>Usa l&apos;area dell&apos;incisore</translation>
    </message>
    <message>
        <source>Laser origin</source>
        <translation>Origine del laser</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>In alto a sinistra</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>In alto a destra</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>In basso a sinistra</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>In basso a destra</translation>
    </message>
    <message>
        <source>Laser pointer offset (mm)</source>
        <translation>Offset del puntatore (mm)</translation>
    </message>
    <message>
        <source>Engraver</source>
        <translation>Incisore</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>Firmware %1</translation>
    </message>
    <message>
        <source>Update the firmware</source>
        <translation>Aggiorna il firmware</translation>
    </message>
    <message>
        <source>AF calibration</source>
        <translation>Calibrazione AF</translation>
    </message>
    <message>
        <source>Autofocus data repair</source>
        <translation>Ripara i dati dell&apos;autofocus</translation>
    </message>
    <message>
        <source>Job-time estimate</source>
        <translation>Stima della durata del lavoro</translation>
    </message>
</context>
<context>
    <name>FactoryEnvironment</name>
    <message>
        <source>Test environment</source>
        <translation>Ambiente di prova</translation>
    </message>
    <message>
        <source>Pre-release environment</source>
        <translation>Ambiente di pre-rilascio</translation>
    </message>
    <message>
        <source>Production environment</source>
        <translation>Ambiente di produzione</translation>
    </message>
    <message>
        <source>Production environment (accelerated proxy)</source>
        <translation>Ambiente di produzione (proxy accelerato)</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>User feedback</source>
        <translation>Feedback degli utenti</translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>L&apos;e-mail non può essere vuota</translation>
    </message>
    <message>
        <source>The specific description cannot be empty</source>
        <translation>La descrizione dettagliata non può essere vuota</translation>
    </message>
    <message>
        <source>The title cannot be empty</source>
        <translation>Il titolo non può essere vuoto</translation>
    </message>
    <message>
        <source>Suggestion cannot be empty</source>
        <translation>Il suggerimento non può essere vuoto</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Please fill in</source>
        <translation>Compila questo campo</translation>
    </message>
    <message>
        <source>Problem category</source>
        <translation>Categoria del problema</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Specific description</source>
        <translation>Descrizione dettagliata</translation>
    </message>
    <message>
        <source>Upload attachments</source>
        <translation>Carica allegati</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Tips: If you encounter file parsing errors or software and hardware operation problems during use, please upload VNX files or videos</source>
        <translation>Suggerimento: se riscontri errori nella lettura dei file o problemi di funzionamento del software o del dispositivo, carica i file VNX o dei video</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
</context>
<context>
    <name>FeedbackReporter</name>
    <message>
        <source>Software crashed</source>
        <translation>Il programma si è chiuso inaspettatamente</translation>
    </message>
    <message>
        <source>Device connection failed</source>
        <translation>Connessione al dispositivo non riuscita</translation>
    </message>
    <message>
        <source>Device operation abnormalities</source>
        <translation>Funzionamento anomalo del dispositivo</translation>
    </message>
    <message>
        <source>Unable to log in</source>
        <translation>Impossibile accedere</translation>
    </message>
    <message>
        <source>Camera photo taking failed</source>
        <translation>La fotocamera non scatta le foto</translation>
    </message>
    <message>
        <source>Cannot find the desired function</source>
        <translation>Non trovo la funzione che cerco</translation>
    </message>
    <message>
        <source>Canvas interaction is not friendly</source>
        <translation>L&apos;area di disegno è scomoda da usare</translation>
    </message>
    <message>
        <source>Software learning difficulties</source>
        <translation>Il programma è difficile da imparare</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>File parsing failed</source>
        <translation>Impossibile leggere il file</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Caricamento in corso</translation>
    </message>
    <message>
        <source>Submission cancelled</source>
        <translation>Invio annullato</translation>
    </message>
    <message>
        <source>The total size of attachments cannot exceed 50MB</source>
        <translation>La dimensione totale degli allegati non può superare 50MB</translation>
    </message>
    <message>
        <source>Preparing to upload files:</source>
        <translation>Preparazione del caricamento dei file:</translation>
    </message>
    <message>
        <source>File opening failed:</source>
        <translation>Impossibile aprire il file:</translation>
    </message>
    <message>
        <source>The file is empty:</source>
        <translation>Il file è vuoto:</translation>
    </message>
    <message>
        <source>Upload failed:</source>
        <translation>Caricamento non riuscito:</translation>
    </message>
    <message>
        <source>File upload completed:</source>
        <translation>File caricato:</translation>
    </message>
    <message>
        <source>Submitting feedback information</source>
        <translation>Invio del feedback in corso</translation>
    </message>
    <message>
        <source>Submit successfully</source>
        <translation>Inviato correttamente</translation>
    </message>
    <message>
        <source>Submit failed:</source>
        <translation>Invio non riuscito:</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>FileChooserButton</name>
    <message>
        <source>This system offers no file chooser.</source>
        <translation>Questo sistema non offre un selettore di file.</translation>
    </message>
</context>
<context>
    <name>FirmwareFlasher</name>
    <message>
        <source>Could not get the camera calibration file: %1</source>
        <translation>Impossibile ottenere il file di calibrazione della fotocamera: %1</translation>
    </message>
    <message>
        <source>Autofocus parameters are not calibrated: %1</source>
        <translation>I parametri della messa a fuoco automatica non sono calibrati: %1</translation>
    </message>
    <message>
        <source>There is no camera calibration to flash</source>
        <translation>Nessuna calibrazione della fotocamera da scrivere</translation>
    </message>
    <message>
        <source>Could not get the offline focus settings: %1</source>
        <translation>Impossibile ottenere la configurazione della messa a fuoco offline: %1</translation>
    </message>
    <message>
        <source>Camera calibration</source>
        <translation>Calibrazione della fotocamera</translation>
    </message>
    <message>
        <source>Camera parameters</source>
        <translation>Parametri della fotocamera</translation>
    </message>
    <message>
        <source>Focus calibration</source>
        <translation>Calibrazione della messa a fuoco</translation>
    </message>
    <message>
        <source>Focus parameters</source>
        <translation>Parametri di messa a fuoco</translation>
    </message>
    <message>
        <source>Laser head calibration</source>
        <translation>Calibrazione della testa laser</translation>
    </message>
    <message>
        <source>Field lens calibration</source>
        <translation>Calibrazione della lente di campo</translation>
    </message>
    <message>
        <source>Camera alignment</source>
        <translation>Allineamento della fotocamera</translation>
    </message>
    <message>
        <source>Surface calibration</source>
        <translation>Calibrazione della superficie</translation>
    </message>
    <message>
        <source>Only networked engravers are supported</source>
        <translation>Sono supportati solo gli incisori in rete</translation>
    </message>
    <message>
        <source>Could not get the device information: </source>
        <translation>Impossibile ottenere le informazioni del dispositivo: </translation>
    </message>
    <message>
        <source>Error code: %1%2</source>
        <translation>Codice di errore: %1%2</translation>
    </message>
    <message>
        <source>Flashing the SN failed; the focus parameters were not flashed</source>
        <translation>Scrittura del SN non riuscita; i parametri di messa a fuoco non sono stati scritti</translation>
    </message>
    <message>
        <source>Flashing the SN failed; the camera parameters were not flashed</source>
        <translation>Scrittura del SN non riuscita; i parametri della fotocamera non sono stati scritti</translation>
    </message>
    <message>
        <source>Flashing failed</source>
        <translation>Scrittura non riuscita</translation>
    </message>
    <message>
        <source>The camera settings file is empty</source>
        <translation>Il file delle impostazioni della fotocamera è vuoto</translation>
    </message>
    <message>
        <source>The camera calibration data has not been uploaded</source>
        <translation>I dati di calibrazione della fotocamera non sono stati caricati</translation>
    </message>
    <message>
        <source>The archive could not be created</source>
        <translation>Impossibile creare l’archivio</translation>
    </message>
    <message>
        <source>The archive cannot be read</source>
        <translation>Impossibile leggere l’archivio</translation>
    </message>
    <message>
        <source>Network error while uploading the file: %1</source>
        <translation>Errore di rete durante il caricamento del file: %1</translation>
    </message>
    <message>
        <source>File upload failed: %1</source>
        <translation>Caricamento del file non riuscito: %1</translation>
    </message>
    <message>
        <source>The file was uploaded but the server gave no address for it</source>
        <translation>Il file è stato caricato, ma il server non ha fornito il suo indirizzo</translation>
    </message>
    <message>
        <source>Network error while reporting the file: %1</source>
        <translation>Errore di rete durante la segnalazione del file: %1</translation>
    </message>
    <message>
        <source>Reporting the file failed: %1</source>
        <translation>Segnalazione del file non riuscita: %1</translation>
    </message>
    <message>
        <source>Flashing the camera calibration failed</source>
        <translation>Scrittura della calibrazione della fotocamera non riuscita</translation>
    </message>
    <message>
        <source>No offline focus settings were found</source>
        <translation>Nessuna impostazione di messa a fuoco offline trovata</translation>
    </message>
    <message>
        <source>The offline focus settings are not valid: </source>
        <translation>Le impostazioni di messa a fuoco offline non sono valide: </translation>
    </message>
    <message>
        <source>Flashing the offline focus settings failed</source>
        <translation>Scrittura delle impostazioni di messa a fuoco offline non riuscita</translation>
    </message>
    <message>
        <source>Could not get the camera calibration</source>
        <translation>Impossibile ottenere la calibrazione della fotocamera</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Codice di errore: %1</translation>
    </message>
    <message>
        <source>Could not get the offline focus settings</source>
        <translation>Impossibile ottenere le impostazioni di messa a fuoco offline</translation>
    </message>
    <message>
        <source>The autofocus parameters are not valid</source>
        <translation>I parametri dell’autofocus non sono validi</translation>
    </message>
    <message>
        <source>The QM44 focus settings could not be read (not a JSON object)</source>
        <translation>Impossibile leggere le impostazioni di messa a fuoco QM44 (non è un oggetto JSON)</translation>
    </message>
    <message>
        <source>The QM44 focus settings are not marked as updated (updateTime empty or missing)</source>
        <translation>Le impostazioni di messa a fuoco QM44 non risultano aggiornate (updateTime vuoto o mancante)</translation>
    </message>
    <message>
        <source>The offline focus settings file is empty</source>
        <translation>Il file delle impostazioni di messa a fuoco offline è vuoto</translation>
    </message>
    <message>
        <source>Could not get the IoT settings</source>
        <translation>Impossibile ottenere le impostazioni IoT</translation>
    </message>
    <message>
        <source>Could not get the server settings</source>
        <translation>Impossibile ottenere le impostazioni del server</translation>
    </message>
    <message>
        <source>IoT report failed: </source>
        <translation>Segnalazione IoT non riuscita: </translation>
    </message>
    <message>
        <source>Settings report failed: </source>
        <translation>Segnalazione delle impostazioni non riuscita: </translation>
    </message>
    <message>
        <source>IoT factory reset failed: </source>
        <translation>Ripristino IoT non riuscito: </translation>
    </message>
    <message>
        <source>Factory reset of the device failed</source>
        <translation>Ripristino di fabbrica del dispositivo non riuscito</translation>
    </message>
    <message>
        <source>The YAML file is malformed; not every required parameter could be read</source>
        <translation>Il file YAML non è valido; non tutti i parametri richiesti sono stati letti</translation>
    </message>
    <message>
        <source>Parameter check failed: k=%1, b=%2, initialX=%3, initialY=%4, scale=%5, dist=%6, initZ=%7, focusD=%8, RoI=[%9,%10,%11,%12], offsetX=%13, offsetY=%14</source>
        <translation>Controllo dei parametri non riuscito: k=%1, b=%2, initialX=%3, initialY=%4, scale=%5, dist=%6, initZ=%7, focusD=%8, RoI=[%9,%10,%11,%12], offsetX=%13, offsetY=%14</translation>
    </message>
    <message>
        <source>The focus settings file has the wrong form</source>
        <translation>Il file delle impostazioni di messa a fuoco ha un formato errato</translation>
    </message>
</context>
<context>
    <name>FirmwareFlasherDialog</name>
    <message>
        <source>Firmware Flashing</source>
        <translation>Scrittura del firmware</translation>
    </message>
    <message>
        <source> (working)</source>
        <translation>(in corso)</translation>
    </message>
    <message>
        <source>Please connect the device first</source>
        <translation>Collega prima il dispositivo</translation>
    </message>
    <message>
        <source>1. Flash production codes</source>
        <translation>1. Scrittura dei codici di produzione</translation>
    </message>
    <message>
        <source>Barcode scanner</source>
        <translation>Lettore di codici</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>Codice SN</translation>
    </message>
    <message>
        <source>Type it or scan it with the barcode scanner</source>
        <translation>Digitalo o leggilo con il lettore di codici</translation>
    </message>
    <message>
        <source>Flashed</source>
        <translation>Scritto</translation>
    </message>
    <message>
        <source>Not flashed</source>
        <translation>Non scritto</translation>
    </message>
    <message>
        <source>DN</source>
        <translation>Codice DN</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>2. Device information</source>
        <translation>2. Informazioni sul dispositivo</translation>
    </message>
    <message>
        <source>Flash SN</source>
        <translation>Scrivi SN</translation>
    </message>
    <message>
        <source>Device calibration</source>
        <translation>Calibrazione del dispositivo</translation>
    </message>
    <message>
        <source>Cloud platform sync</source>
        <translation>Sincronizzazione con il cloud</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Indirizzo del server</translation>
    </message>
    <message>
        <source>IoT report status:</source>
        <translation>Stato della segnalazione IoT:</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Caricato</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Non caricato</translation>
    </message>
    <message>
        <source>Configuration report status:</source>
        <translation>Stato della segnalazione della configurazione:</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Ripristino di fabbrica</translation>
    </message>
    <message>
        <source>Upload Data</source>
        <translation>Carica i dati</translation>
    </message>
    <message>
        <source>The device and its cloud records will be reset to factory state. Continue?</source>
        <translation>Il dispositivo e i suoi dati nel cloud torneranno allo stato di fabbrica. Continuare?</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateDialog</name>
    <message>
        <source>Firmware update</source>
        <translation>Aggiornamento del firmware</translation>
    </message>
    <message>
        <source>Updating the firmware. Keep the engraver connected and switched on.</source>
        <translation>Aggiornamento del firmware in corso. Tieni l&apos;incisore collegato e acceso.</translation>
    </message>
    <message>
        <source>The firmware was updated.</source>
        <translation>Il firmware è stato aggiornato.</translation>
    </message>
    <message>
        <source>The firmware update failed. The engraver keeps its previous firmware.</source>
        <translation>L&apos;aggiornamento del firmware non è riuscito. L&apos;incisore mantiene il firmware precedente.</translation>
    </message>
    <message>
        <source>A new firmware is ready for your engraver (now %1). Update it now?</source>
        <translation>È disponibile un nuovo firmware per il tuo incisore (versione attuale: %1). Aggiornarlo ora?</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The downloaded firmware was changed on this computer since its download and was not sent. The engraver keeps its firmware; the package is downloaded again when the engraver next connects.</source>
        <translation>Il firmware scaricato è stato modificato su questo computer dopo il download e non è stato inviato. L&apos;incisore mantiene il suo firmware; il pacchetto verrà scaricato di nuovo alla prossima connessione.</translation>
    </message>
    <message>
        <source>The engraver is writing the new firmware and can no longer stop. Keep it switched on and connected; this window may be closed, the update goes on.</source>
        <translation>L’incisore sta scrivendo il nuovo firmware e non può più fermarsi. Tenetelo acceso e collegato; questa finestra può essere chiusa, l’aggiornamento prosegue.</translation>
    </message>
    <message>
        <source>The firmware update was cancelled. The engraver keeps its previous firmware.</source>
        <translation>L’aggiornamento del firmware è stato annullato. L’incisore mantiene il firmware precedente.</translation>
    </message>
    <message>
        <source>The engraver stopped answering while it wrote the new firmware. Switch it off and on again and connect it; if it does not start, update it over USB.</source>
        <translation>L’incisore ha smesso di rispondere mentre scriveva il nuovo firmware. Spegnetelo, riaccendetelo e collegatelo; se non si avvia, aggiornatelo via USB.</translation>
    </message>
    <message>
        <source>Firmware %1 is ready for your engraver, which has %2. Update it now?</source>
        <translation>Il firmware %1 è pronto per il vostro incisore, che ha %2. Aggiornarlo ora?</translation>
    </message>
</context>
<context>
    <name>FocusCalibController</name>
    <message>
        <source>no details</source>
        <translation>nessun dettaglio</translation>
    </message>
</context>
<context>
    <name>FocusErrorText</name>
    <message>
        <source>Timeout: the media service did not answer.</source>
        <translation>Timeout: il servizio multimediale non ha risposto.</translation>
    </message>
    <message>
        <source>Timeout: the configuration service did not answer.</source>
        <translation>Timeout: il servizio di configurazione non ha risposto.</translation>
    </message>
    <message>
        <source>Timeout: the device management service did not answer.</source>
        <translation>Timeout: il servizio di gestione dispositivi non ha risposto.</translation>
    </message>
    <message>
        <source>Timeout: the alarm service did not answer.</source>
        <translation>Timeout: il servizio allarmi non ha risposto.</translation>
    </message>
    <message>
        <source>The jog move did not reach its target position.</source>
        <translation>Il movimento manuale non ha raggiunto la posizione di destinazione.</translation>
    </message>
    <message>
        <source>The camera exposure could not be set.</source>
        <translation>Impossibile impostare l&apos;esposizione della fotocamera.</translation>
    </message>
    <message>
        <source>The focus indicator spot was not detected.</source>
        <translation>Il punto indicatore di messa a fuoco non è stato rilevato.</translation>
    </message>
    <message>
        <source>The camera could not take a photo.</source>
        <translation>La fotocamera non ha potuto scattare una foto.</translation>
    </message>
    <message>
        <source>Unknown error in the offline autofocus.</source>
        <translation>Errore sconosciuto nella messa a fuoco automatica offline.</translation>
    </message>
    <message>
        <source>Offline autofocus: the machine&apos;s lid is not closed.</source>
        <translation>Messa a fuoco automatica offline: il coperchio della macchina non è chiuso.</translation>
    </message>
    <message>
        <source>A hard limit was triggered. The machine may have lost its position in the sudden stop; homing again is strongly recommended.</source>
        <translation>È scattato un finecorsa hardware. La macchina potrebbe aver perso la posizione nell&apos;arresto improvviso; si consiglia vivamente di rifare l&apos;azzeramento.</translation>
    </message>
    <message>
        <source>Reset during a move. The machine may have lost its position in the sudden stop; homing again is strongly recommended.</source>
        <translation>Ripristino durante un movimento. La macchina potrebbe aver perso la posizione nell&apos;arresto improvviso; si consiglia vivamente di rifare l&apos;azzeramento.</translation>
    </message>
    <message>
        <source>Unknown error code: %1</source>
        <translation>Codice di errore sconosciuto: %1</translation>
    </message>
</context>
<context>
    <name>GrblAlarms</name>
    <message>
        <source>A hard limit switch was hit. The machine stopped at once and its position is probably lost; home it again.</source>
        <translation>È scattato un finecorsa hardware. La macchina si è fermata subito e probabilmente ha perso la posizione; eseguire di nuovo l&apos;homing.</translation>
    </message>
    <message>
        <source>The motion&apos;s target lies beyond the machine&apos;s travel (soft limit). The position was kept; the alarm may be unlocked.</source>
        <translation>La destinazione del movimento è oltre la corsa della macchina (limite software). La posizione è stata mantenuta; l&apos;allarme può essere sbloccato.</translation>
    </message>
    <message>
        <source>The controller was reset while moving. Its position cannot be trusted and steps may be lost; home it again.</source>
        <translation>Il controller è stato resettato durante il movimento. La posizione non è affidabile e potrebbero essere stati persi passi; eseguire di nuovo l&apos;homing.</translation>
    </message>
    <message>
        <source>Probe failed: the probe was not in the expected state before the probing cycle started.</source>
        <translation>Tastatura non riuscita: la sonda non era nello stato previsto prima dell&apos;inizio del ciclo.</translation>
    </message>
    <message>
        <source>Probe failed: the probe did not touch the workpiece within the programmed travel.</source>
        <translation>Tastatura non riuscita: la sonda non ha toccato il pezzo entro la corsa programmata.</translation>
    </message>
    <message>
        <source>Homing failed: the homing cycle was reset while it ran.</source>
        <translation>Homing non riuscito: il ciclo è stato resettato durante l&apos;esecuzione.</translation>
    </message>
    <message>
        <source>Homing failed: the safety door was opened during the homing cycle.</source>
        <translation>Homing non riuscito: lo sportello di sicurezza è stato aperto durante il ciclo.</translation>
    </message>
    <message>
        <source>Homing failed: pulling off did not clear the limit switch. Check the wiring or increase the pull-off distance.</source>
        <translation>Homing non riuscito: l&apos;allontanamento non ha liberato il finecorsa. Controllare il cablaggio o aumentare la distanza di allontanamento.</translation>
    </message>
    <message>
        <source>Homing failed: no limit switch was found within the search distance. Check the wiring or the maximum travel.</source>
        <translation>Homing non riuscito: nessun finecorsa trovato entro la distanza di ricerca. Controllare il cablaggio o la corsa massima.</translation>
    </message>
    <message>
        <source>Homing failed: the second limit switch of a dual-motor axis was not found.</source>
        <translation>Homing non riuscito: non è stato trovato il secondo finecorsa di un asse a due motori.</translation>
    </message>
    <message>
        <source>The controller raised alarm %1, whose meaning is not known.</source>
        <translation>Il controller ha segnalato l&apos;allarme %1, di significato sconosciuto.</translation>
    </message>
</context>
<context>
    <name>GrblErrors</name>
    <message>
        <source>A G-code word has no letter.</source>
        <translation>Una parola G-code non ha la lettera.</translation>
    </message>
    <message>
        <source>A G-code word&apos;s value is missing or is not a valid number.</source>
        <translation>Il valore di una parola G-code manca o non è un numero valido.</translation>
    </message>
    <message>
        <source>The &apos;$&apos; system command is not recognised or not supported.</source>
        <translation>Il comando di sistema &apos;$&apos; non è riconosciuto o non è supportato.</translation>
    </message>
    <message>
        <source>A negative value was given where a positive one is expected.</source>
        <translation>È stato indicato un valore negativo dove ne è previsto uno positivo.</translation>
    </message>
    <message>
        <source>Homing is not enabled in the controller&apos;s settings.</source>
        <translation>L&apos;homing non è abilitato nelle impostazioni del controller.</translation>
    </message>
    <message>
        <source>The step pulse time must be longer than 3 microseconds.</source>
        <translation>La durata dell&apos;impulso di passo deve essere superiore a 3 microsecondi.</translation>
    </message>
    <message>
        <source>Reading the controller&apos;s EEPROM failed; its settings were reset to the defaults.</source>
        <translation>Lettura della EEPROM del controller non riuscita; le sue impostazioni sono state ripristinate ai valori predefiniti.</translation>
    </message>
    <message>
        <source>This &apos;$&apos; command works only while the controller is idle.</source>
        <translation>Questo comando &apos;$&apos; funziona solo quando il controller è inattivo.</translation>
    </message>
    <message>
        <source>G-code is locked out while the controller is in an alarm or jogging. Unlock it or home it first.</source>
        <translation>Il G-code è bloccato mentre il controller è in allarme o in jog. Sbloccalo o esegui prima l&apos;homing.</translation>
    </message>
    <message>
        <source>Soft limits need homing to be enabled.</source>
        <translation>I finecorsa software richiedono che l&apos;homing sia abilitato.</translation>
    </message>
    <message>
        <source>The line is longer than the controller accepts; it was not run.</source>
        <translation>La riga è più lunga di quanto accetti il controller; non è stata eseguita.</translation>
    </message>
    <message>
        <source>The setting would make the step rate exceed what the controller supports.</source>
        <translation>Con questa impostazione la frequenza di passo supererebbe quella supportata dal controller.</translation>
    </message>
    <message>
        <source>The safety door was detected open.</source>
        <translation>È stata rilevata l&apos;apertura della porta di sicurezza.</translation>
    </message>
    <message>
        <source>The build information or start-up line is too long to store.</source>
        <translation>Le informazioni di build o la riga di avvio sono troppo lunghe per essere salvate.</translation>
    </message>
    <message>
        <source>The jog target lies beyond the machine&apos;s travel; the jog was ignored.</source>
        <translation>La destinazione del jog è oltre la corsa della macchina; il jog è stato ignorato.</translation>
    </message>
    <message>
        <source>The jog command has no &apos;=&apos; or holds G-code that a jog may not.</source>
        <translation>Il comando di jog non ha &apos;=&apos; o contiene G-code non consentito in un jog.</translation>
    </message>
    <message>
        <source>Laser mode needs PWM output.</source>
        <translation>La modalità laser richiede un&apos;uscita PWM.</translation>
    </message>
    <message>
        <source>The block holds an unsupported or invalid G-code command.</source>
        <translation>Il blocco contiene un comando G-code non supportato o non valido.</translation>
    </message>
    <message>
        <source>The block holds more than one G-code command of the same modal group.</source>
        <translation>Il blocco contiene più di un comando G-code dello stesso gruppo modale.</translation>
    </message>
    <message>
        <source>No feed rate has been set.</source>
        <translation>Non è stata impostata alcuna velocità di avanzamento.</translation>
    </message>
    <message>
        <source>A G-code command in the block needs an integer value.</source>
        <translation>Un comando G-code nel blocco richiede un valore intero.</translation>
    </message>
    <message>
        <source>The block holds more than one G-code command that uses axis words.</source>
        <translation>Il blocco contiene più di un comando G-code che usa parole d&apos;asse.</translation>
    </message>
    <message>
        <source>A G-code word is repeated in the block.</source>
        <translation>Una parola G-code è ripetuta nel blocco.</translation>
    </message>
    <message>
        <source>The block has no axis words for a command that needs them.</source>
        <translation>Il blocco non ha parole d&apos;asse per un comando che le richiede.</translation>
    </message>
    <message>
        <source>The line number is invalid.</source>
        <translation>Il numero di riga non è valido.</translation>
    </message>
    <message>
        <source>A G-code command lacks a value word it needs.</source>
        <translation>A un comando G-code manca una parola di valore necessaria.</translation>
    </message>
    <message>
        <source>The G59.x work coordinate systems are not supported.</source>
        <translation>I sistemi di coordinate di lavoro G59.x non sono supportati.</translation>
    </message>
    <message>
        <source>G53 is allowed only with the G0 and G1 motion modes.</source>
        <translation>G53 è consentito solo con le modalità di movimento G0 e G1.</translation>
    </message>
    <message>
        <source>The block has axis words that no command or modal state uses.</source>
        <translation>Il blocco contiene parole d&apos;asse non usate da alcun comando o stato modale.</translation>
    </message>
    <message>
        <source>G2 and G3 arcs need at least one axis word in the plane.</source>
        <translation>Gli archi G2 e G3 richiedono almeno una parola d&apos;asse nel piano.</translation>
    </message>
    <message>
        <source>The motion command&apos;s target is invalid.</source>
        <translation>La destinazione del comando di movimento non è valida.</translation>
    </message>
    <message>
        <source>The arc radius is invalid.</source>
        <translation>Il raggio dell&apos;arco non è valido.</translation>
    </message>
    <message>
        <source>G2 and G3 arcs need at least one offset word in the plane.</source>
        <translation>Gli archi G2 e G3 richiedono almeno una parola di offset nel piano.</translation>
    </message>
    <message>
        <source>The block has value words that nothing uses.</source>
        <translation>Il blocco contiene parole di valore non utilizzate.</translation>
    </message>
    <message>
        <source>The G43.1 tool length offset is not assigned to the tool length axis.</source>
        <translation>La compensazione della lunghezza utensile G43.1 non è assegnata all&apos;asse della lunghezza utensile.</translation>
    </message>
    <message>
        <source>The tool number is larger than the controller supports.</source>
        <translation>Il numero dell&apos;utensile è superiore a quello supportato dal controller.</translation>
    </message>
    <message>
        <source>The controller gave no meaning for this number.</source>
        <translation>Il controller non ha fornito alcun significato per questo numero.</translation>
    </message>
</context>
<context>
    <name>GuideVideoDialog</name>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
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
        <translation>Guida per principianti</translation>
    </message>
    <message>
        <source>The guide video could not be downloaded. It is tried again at the next start.</source>
        <translation>Impossibile scaricare il video della guida. Si riproverà al prossimo avvio.</translation>
    </message>
    <message>
        <source>Checking the guide video...</source>
        <translation>Verifica del video della guida...</translation>
    </message>
    <message>
        <source>Downloading the guide video: %1%</source>
        <translation>Download del video della guida: %1%</translation>
    </message>
</context>
<context>
    <name>HttpCapture</name>
    <message>
        <source>The engraver sent no photo. Check that it is connected and switched on, then take the photo again.</source>
        <translation>L’incisore non ha inviato alcuna foto. Verificate che sia collegato e acceso, poi scattate di nuovo la foto.</translation>
    </message>
    <message>
        <source>The engraver&apos;s photo could not be read. Take the photo again; if it keeps failing, switch the engraver off and on.</source>
        <translation>Impossibile leggere la foto dell’incisore. Scattatela di nuovo; se continua a non riuscire, spegnete e riaccendete l’incisore.</translation>
    </message>
    <message>
        <source>The engraver&apos;s photo did not come in time. Check its connection, then take the photo again.</source>
        <translation>La foto dell’incisore non è arrivata in tempo. Verificate il collegamento, poi scattate di nuovo la foto.</translation>
    </message>
</context>
<context>
    <name>HttpDevice</name>
    <message>
        <source>The job was not uploaded: %1</source>
        <translation>Il lavoro non è stato caricato: %1</translation>
    </message>
    <message>
        <source>The frame was not uploaded: %1</source>
        <translation>Il perimetro non è stato caricato: %1</translation>
    </message>
    <message>
        <source>Framing did not start: %1</source>
        <translation>Il tracciamento del perimetro non è partito: %1</translation>
    </message>
    <message>
        <source>The connection to the engraver was lost during the job: the job was interrupted. Check the engraver before you start it again.</source>
        <translation>La connessione con l&apos;incisore è stata persa durante il lavoro: il lavoro è stato interrotto. Controlla l&apos;incisore prima di riavviarlo.</translation>
    </message>
    <message>
        <source>The job was not paused: %1</source>
        <translation>Il lavoro non è stato messo in pausa: %1</translation>
    </message>
    <message>
        <source>The job was not resumed: %1</source>
        <translation>Il lavoro non è stato ripreso: %1</translation>
    </message>
    <message>
        <source>The job was not stopped: %1</source>
        <translation>Il lavoro non è stato arrestato: %1</translation>
    </message>
    <message>
        <source>The laser was not switched on: %1</source>
        <translation>Il laser non è stato acceso: %1</translation>
    </message>
    <message>
        <source>The laser was not switched off: %1</source>
        <translation>Il laser non è stato spento: %1</translation>
    </message>
    <message>
        <source>Framing was not stopped: %1</source>
        <translation>Il tracciamento del perimetro non è stato arrestato: %1</translation>
    </message>
</context>
<context>
    <name>ImageCropDialog</name>
    <message>
        <source>Image cropping</source>
        <translation>Ritaglia immagine</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libero</translation>
    </message>
    <message>
        <source>The cropped picture could not be added</source>
        <translation>Impossibile aggiungere l&apos;immagine ritagliata</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Crop ratio</source>
        <translation>Proporzioni del ritaglio</translation>
    </message>
    <message>
        <source>Crop size</source>
        <translation>Dimensioni del ritaglio</translation>
    </message>
    <message>
        <source>W</source>
        <translation>L</translation>
    </message>
    <message>
        <source>The ratio is free</source>
        <translation>Le proporzioni sono libere</translation>
    </message>
    <message>
        <source>Free the ratio</source>
        <translation>Sblocca le proporzioni</translation>
    </message>
    <message>
        <source>H</source>
        <translation>A</translation>
    </message>
</context>
<context>
    <name>ImageEditTool</name>
    <message>
        <source>Background removal is already running</source>
        <translation>La rimozione dello sfondo è già in corso</translation>
    </message>
    <message>
        <source>No picture is loaded</source>
        <translation>Nessuna immagine caricata</translation>
    </message>
    <message>
        <source>Please log in to use background removal</source>
        <translation>Accedi per usare la rimozione dello sfondo</translation>
    </message>
    <message>
        <source>Background removal failed</source>
        <translation>Rimozione dello sfondo non riuscita</translation>
    </message>
</context>
<context>
    <name>ImageLibraryPanel</name>
    <message>
        <source>Image library</source>
        <translation>Libreria di immagini</translation>
    </message>
    <message>
        <source>Basic shape</source>
        <translation>Forme di base</translation>
    </message>
    <message>
        <source>Animal</source>
        <translation>Animali</translation>
    </message>
    <message>
        <source>Plant</source>
        <translation>Piante</translation>
    </message>
    <message>
        <source>Fruit and vegetables</source>
        <translation>Frutta e verdura</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Cibo</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Motivi</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Decorative frame</source>
        <translation>Cornici decorative</translation>
    </message>
    <message>
        <source>Image import successful</source>
        <translation>Importazione dell&apos;immagine riuscita</translation>
    </message>
    <message>
        <source>Image import failed</source>
        <translation>Importazione dell&apos;immagine non riuscita</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Collected</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Hottest</source>
        <translation>Più popolari</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>Più recenti</translation>
    </message>
    <message>
        <source>Search by name</source>
        <translation>Cerca per nome</translation>
    </message>
    <message>
        <source>The library has not been downloaded yet.</source>
        <translation>La libreria non è ancora stata scaricata.</translation>
    </message>
    <message>
        <source>No drawing matches.</source>
        <translation>Nessun disegno corrispondente.</translation>
    </message>
    <message>
        <source>My images</source>
        <translation>Le mie immagini</translation>
    </message>
</context>
<context>
    <name>ImageTile</name>
    <message>
        <source>Import %1</source>
        <translation>Importa %1</translation>
    </message>
</context>
<context>
    <name>InfraredCalibration</name>
    <message>
        <source>Autofocus Calibration Tool</source>
        <translation>Strumento di calibrazione della messa a fuoco automatica</translation>
    </message>
    <message>
        <source>The calibration parameters are wrong. Please calibrate again!</source>
        <translation>I parametri di calibrazione sono errati. Ripeti la calibrazione.</translation>
    </message>
    <message>
        <source>Current camera type:</source>
        <translation>Tipo di fotocamera attuale:</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Esposizione</translation>
    </message>
    <message>
        <source>Enter 1 to 1000</source>
        <translation>Inserisci un valore da 1 a 1000</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Imposta</translation>
    </message>
    <message>
        <source>Click &quot;Set&quot; to turn the light off, initialize initZ and set the exposure</source>
        <translation>Premi «Imposta» per spegnere la luce, inizializzare initZ e impostare l&apos;esposizione</translation>
    </message>
    <message>
        <source>The fill light stays off throughout. Keep the lid closed!</source>
        <translation>La luce ausiliaria resta spenta per tutto il tempo: tieni il coperchio chiuso.</translation>
    </message>
    <message>
        <source>1. Calibration</source>
        <translation>1. Calibrazione</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Spessore:</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibra</translation>
    </message>
    <message>
        <source>Generate Calibration File</source>
        <translation>Genera il file di calibrazione</translation>
    </message>
    <message>
        <source>2. Online focus</source>
        <translation>2. Messa a fuoco online</translation>
    </message>
    <message>
        <source>Online Focus</source>
        <translation>Messa a fuoco online</translation>
    </message>
    <message>
        <source>3. YML compensation</source>
        <translation>3. Compensazione Yml</translation>
    </message>
    <message>
        <source>YML Compensation</source>
        <translation>Compensazione Yml</translation>
    </message>
    <message>
        <source>4. Write to firmware</source>
        <translation>4. Scrittura nel firmware</translation>
    </message>
    <message>
        <source>Write to Firmware</source>
        <translation>Scrivi nel firmware</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Avviso</translation>
    </message>
</context>
<context>
    <name>JobControls</name>
    <message>
        <source>Job not started</source>
        <translation>Lavoro non avviato</translation>
    </message>
    <message>
        <source>There is nothing to engrave: no shape lies on a layer that is output.</source>
        <translation>Non c&apos;è nulla da incidere: nessuna forma si trova su un livello da lavorare.</translation>
    </message>
    <message>
        <source>No shape lies inside the work area.</source>
        <translation>Nessuna forma si trova all&apos;interno dell&apos;area di lavoro.</translation>
    </message>
    <message>
        <source>A layer to engrave has no power, speed or passes.</source>
        <translation>Un livello da incidere non ha potenza, velocità o passate.</translation>
    </message>
    <message>
        <source>The job could not be prepared.</source>
        <translation>Impossibile preparare il lavoro.</translation>
    </message>
    <message>
        <source>A job is being prepared already.</source>
        <translation>È già in preparazione un lavoro.</translation>
    </message>
    <message>
        <source>The engraver did not take the job.</source>
        <translation>L&apos;incisore non ha accettato il lavoro.</translation>
    </message>
    <message>
        <source>Nothing to frame</source>
        <translation>Nessun perimetro da tracciare</translation>
    </message>
    <message>
        <source>Add a shape on a layer that is output, then frame again.</source>
        <translation>Aggiungi una forma su un livello da lavorare, poi traccia di nuovo il perimetro.</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Perimetro</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Hull</source>
        <translation>Inviluppo</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Fixed rectangle</source>
        <translation>Rettangolo fisso</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Width × height (mm)</source>
        <translation>Larghezza × altezza (mm)</translation>
    </message>
    <message>
        <source>Continue frame</source>
        <translation>Continua il perimetro</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Lavoro</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Outside the work area</source>
        <translation>Fuori dall&apos;area di lavoro</translation>
    </message>
    <message>
        <source>Parts of the design lie outside the work area and will be left out.
Engrave anyway?</source>
        <translation>Alcune parti del disegno sono fuori dall&apos;area di lavoro e verranno tralasciate.
Incidere comunque?</translation>
    </message>
    <message numerus="yes">
        <source>Finished with %n error(s)</source>
        <translation>
            <numerusform>Terminato con %n errore</numerusform>
            <numerusform>Terminato con %n errori</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JobPlacement</name>
    <message>
        <source>Start from</source>
        <translation>Inizia da</translation>
    </message>
    <message>
        <source>Absolute coordinates</source>
        <translation>Coordinate assolute</translation>
    </message>
    <message>
        <source>Job origin</source>
        <translation>Origine del lavoro</translation>
    </message>
    <message>
        <source>The point of the design that starts where the laser head stands</source>
        <translation>Il punto del disegno che parte dove si trova la testa laser</translation>
    </message>
    <message>
        <source>Current position</source>
        <translation>Posizione attuale</translation>
    </message>
</context>
<context>
    <name>JogPad</name>
    <message>
        <source>Shift: five steps; Ctrl: a fifth of a step</source>
        <translation>Maiusc: cinque passi; Ctrl: un quinto di passo</translation>
    </message>
    <message>
        <source>Step (mm)</source>
        <translation>Passo (mm)</translation>
    </message>
    <message>
        <source>Feed (mm/min)</source>
        <translation>Avanzamento (mm/min)</translation>
    </message>
    <message>
        <source>Go to the origin</source>
        <translation>Vai all&apos;origine</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Reset work frame</source>
        <translation>Reimposta le coordinate di lavoro</translation>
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
        <translation>Home Z</translation>
    </message>
    <message>
        <source>Home the Z axis</source>
        <translation>Esegui l&apos;homing dell&apos;asse Z</translation>
    </message>
</context>
<context>
    <name>LayerPanel</name>
    <message>
        <source>Layers</source>
        <translation>Livelli</translation>
    </message>
    <message>
        <source>Add a layer</source>
        <translation>Aggiungi un livello</translation>
    </message>
    <message>
        <source>Move the current layer up</source>
        <translation>Sposta su il livello corrente</translation>
    </message>
    <message>
        <source>Move the current layer down</source>
        <translation>Sposta giù il livello corrente</translation>
    </message>
    <message>
        <source>Delete the current layer and its shapes</source>
        <translation>Elimina il livello corrente e le sue forme</translation>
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
        <translation>Livello %1</translation>
    </message>
    <message>
        <source>Over-cut</source>
        <translation>Sovrataglio</translation>
    </message>
    <message>
        <source>Cut offset</source>
        <translation>Compensazione del taglio</translation>
    </message>
    <message>
        <source>Over-scan</source>
        <translation>Overscan</translation>
    </message>
    <message>
        <source>Fill interval</source>
        <translation>Intervallo di riempimento</translation>
    </message>
</context>
<context>
    <name>LayerRow</name>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Riempimento</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglio</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Engrave this layer</source>
        <translation>Lavora questo livello</translation>
    </message>
    <message>
        <source>Show this layer on the canvas</source>
        <translation>Mostra questo livello nell&apos;area di disegno</translation>
    </message>
    <message>
        <source>Air assist while this layer is worked</source>
        <translation>Assistenza aria durante la lavorazione di questo livello</translation>
    </message>
    <message>
        <source>Over-cut, cut offset, over-scan and fill interval</source>
        <translation>Sovrataglio, compensazione del taglio, overscan e intervallo di riempimento</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Power %</source>
        <translation>Potenza %</translation>
    </message>
    <message>
        <source>Passes</source>
        <translation>Passate</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Log in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Network error. Please try again later</source>
        <translation>Errore di rete. Riprova più tardi</translation>
    </message>
    <message>
        <source>Failed to get user information: </source>
        <translation>Impossibile ottenere le informazioni dell&apos;utente: </translation>
    </message>
    <message>
        <source>Finish the login in your web browser; the program takes it over from there.</source>
        <translation>Completa l&apos;accesso nel browser; il programma lo riprende da lì.</translation>
    </message>
    <message>
        <source>Log in to your account in your web browser.</source>
        <translation>Accedi al tuo account nel browser.</translation>
    </message>
    <message>
        <source>Web login</source>
        <translation>Accesso web</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Password dimenticata?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Registrati</translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>The imported design is larger than the work area. Scale it down to fit?</source>
        <translation>Il disegno importato è più grande dell&apos;area di lavoro. Ridurlo per adattarlo?</translation>
    </message>
    <message>
        <source>%1 no longer exists</source>
        <translation>%1 non esiste più</translation>
    </message>
    <message>
        <source>There is no shape to process in the work area.</source>
        <translation>Nell&apos;area di lavoro non ci sono forme da lavorare.</translation>
    </message>
    <message>
        <source>Cutting beyond the canvas boundary will be ignored. Do you want to continue?</source>
        <translation>Le parti oltre il bordo dell&apos;area di disegno verranno ignorate. Continuare?</translation>
    </message>
    <message>
        <source>A G-code generation is still running; try again shortly.</source>
        <translation>È ancora in corso la generazione di un G-code; riprova tra poco.</translation>
    </message>
    <message>
        <source>G-code saved to %1</source>
        <translation>G-code salvato in %1</translation>
    </message>
    <message>
        <source>The G-code could not be written to %1</source>
        <translation>Impossibile scrivere il G-code in %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Apri &amp;recenti</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Cancella elenco</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva &amp;come...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importa...</translation>
    </message>
    <message>
        <source>&amp;Export G-code...</source>
        <translation>&amp;Esporta G-code...</translation>
    </message>
    <message>
        <source>Export G-code</source>
        <translation>Esporta G-code</translation>
    </message>
    <message>
        <source>&amp;Preview...</source>
        <translation>Ante&amp;prima...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Se&amp;ttings...</source>
        <translation>Imposta&amp;zioni...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Paste in P&amp;lace</source>
        <translation>Incolla sul &amp;posto</translation>
    </message>
    <message>
        <source>D&amp;uplicate</source>
        <translation>&amp;Duplica</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleziona t&amp;utto</translation>
    </message>
    <message>
        <source>Dese&amp;lect</source>
        <translation>Desele&amp;ziona</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Beginner&apos;s &amp;Guide...</source>
        <translation>&amp;Guida per principianti...</translation>
    </message>
    <message>
        <source>Save to &amp;Cloud...</source>
        <translation>Salva nel &amp;cloud...</translation>
    </message>
    <message>
        <source>&amp;Feedback...</source>
        <translation>&amp;Feedback...</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>%1 %2 is available. Open its download page?</source>
        <translation>%1 %2 è disponibile. Aprire la pagina di download?</translation>
    </message>
    <message>
        <source>Update log:</source>
        <translation>Novità:</translation>
    </message>
    <message>
        <source>This is the latest version!</source>
        <translation>Questa è l&apos;ultima versione!</translation>
    </message>
    <message>
        <source>The update check failed: the update service cannot be reached.</source>
        <translation>Verifica aggiornamenti non riuscita: il servizio di aggiornamento non è raggiungibile.</translation>
    </message>
    <message>
        <source>Check for &amp;Updates...</source>
        <translation>Verifica &amp;aggiornamenti...</translation>
    </message>
    <message>
        <source>G-code saved to %1. Estimated time: %2</source>
        <translation>G-code salvato in %1. Tempo stimato: %2</translation>
    </message>
    <message>
        <source>Design saved to %1</source>
        <translation>Progetto salvato in %1</translation>
    </message>
    <message>
        <source>The design could not be saved to %1</source>
        <translation>Impossibile salvare il progetto in %1</translation>
    </message>
    <message>
        <source>%1. Estimated time: %2</source>
        <translation>%1. Tempo stimato: %2</translation>
    </message>
</context>
<context>
    <name>MaterialCodeDialog</name>
    <message>
        <source>Automatic Material Identification</source>
        <translation>Identificazione automatica del materiale</translation>
    </message>
    <message>
        <source>The material “%1” (code %2) was found on the bed. Use its settings?</source>
        <translation>Sul piano è stato trovato il materiale «%1» (codice %2). Usare le sue impostazioni?</translation>
    </message>
    <message>
        <source>For the current layer</source>
        <translation>Per il livello attuale</translation>
    </message>
    <message>
        <source>For all layers</source>
        <translation>Per tutti i livelli</translation>
    </message>
</context>
<context>
    <name>MaterialPanel</name>
    <message>
        <source>My materials</source>
        <translation>I miei materiali</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Non-standard</source>
        <translation>Non standard</translation>
    </message>
    <message>
        <source>All layers</source>
        <translation>Tutti i livelli</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usa</translation>
    </message>
    <message>
        <source>New material…</source>
        <translation>Nuovo materiale…</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Modifica…</translation>
    </message>
    <message>
        <source>Metal and blue light</source>
        <translation>Metallo e luce blu</translation>
    </message>
    <message>
        <source>A blue (diode) laser cannot mark polished or mirrored metal, and the reflected beam can harm the laser. Use a coated or anodized surface, or spray it first.</source>
        <translation>Un laser blu (a diodo) non può marcare metallo lucidato o a specchio, e il raggio riflesso può danneggiare il laser. Usa una superficie verniciata o anodizzata, oppure trattala prima con uno spray.</translation>
    </message>
    <message>
        <source>Automatically fill engraving parameters based on the current device?</source>
        <translation>Compilare automaticamente i parametri di incisione in base al dispositivo attuale?</translation>
    </message>
    <message>
        <source>The material could not be deleted from the cloud: %1</source>
        <translation>Impossibile eliminare il materiale dal cloud: %1</translation>
    </message>
    <message>
        <source>The material is updated in the cloud</source>
        <translation>Il materiale è aggiornato nel cloud</translation>
    </message>
    <message>
        <source>The cloud refused the changed material</source>
        <translation>Il cloud ha rifiutato il materiale modificato</translation>
    </message>
    <message>
        <source>The changed material could not reach the cloud</source>
        <translation>Il materiale modificato non ha raggiunto il cloud</translation>
    </message>
</context>
<context>
    <name>MaterialRecords</name>
    <message>
        <source>The %1 power must be 0 to 100 %.</source>
        <translation>La potenza di %1 deve essere compresa tra 0 e 100 %.</translation>
    </message>
    <message>
        <source>The %1 speed must be above 0.</source>
        <translation>La velocità di %1 deve essere maggiore di 0.</translation>
    </message>
    <message>
        <source>The %1 passes must be a whole number from 1 to 100.</source>
        <translation>Le passate di %1 devono essere un numero intero da 1 a 100.</translation>
    </message>
    <message>
        <source>Give the material a name.</source>
        <translation>Dai un nome al materiale.</translation>
    </message>
    <message>
        <source>Give the thickness in mm, or mark it non-standard.</source>
        <translation>Indica lo spessore in mm o segnalo come non standard.</translation>
    </message>
    <message>
        <source>Add the settings for at least one laser power.</source>
        <translation>Aggiungi le impostazioni per almeno una potenza del laser.</translation>
    </message>
    <message>
        <source>Every row needs its laser power, such as 10W.</source>
        <translation>Ogni riga richiede la sua potenza del laser, ad esempio 10W.</translation>
    </message>
    <message>
        <source>The laser power %1 has two rows.</source>
        <translation>La potenza del laser %1 ha due righe.</translation>
    </message>
    <message>
        <source>Give a cutting or an engraving setting for %1.</source>
        <translation>Indica un&apos;impostazione di taglio o di incisione per %1.</translation>
    </message>
    <message>
        <source>cutting</source>
        <translation>taglio</translation>
    </message>
    <message>
        <source>engraving</source>
        <translation>incisione</translation>
    </message>
</context>
<context>
    <name>MaterialTestDialog</name>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Riempimento</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglio</translation>
    </message>
    <message>
        <source>Material Test</source>
        <translation>Test del materiale</translation>
    </message>
    <message>
        <source>Material test</source>
        <translation>Test del materiale</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Rows (speed)</source>
        <translation>Righe (velocità)</translation>
    </message>
    <message>
        <source>Columns (power)</source>
        <translation>Colonne (potenza)</translation>
    </message>
    <message>
        <source>Spacing (mm)</source>
        <translation>Distanza (mm)</translation>
    </message>
    <message>
        <source>Power % from, to</source>
        <translation>Potenza % da, a</translation>
    </message>
    <message>
        <source>Speed (mm/min) bottom, top</source>
        <translation>Velocità (mm/min) in basso, in alto</translation>
    </message>
</context>
<context>
    <name>MotionSettingsTable</name>
    <message>
        <source>Idle delay after a stop (ms)</source>
        <translation>Ritardo a riposo dopo un arresto (ms)</translation>
    </message>
    <message>
        <source>Junction deviation (mm)</source>
        <translation>Deviazione agli spigoli (mm)</translation>
    </message>
    <message>
        <source>Laser mode (1 on, 0 off)</source>
        <translation>Modalità laser (1 attiva, 0 disattiva)</translation>
    </message>
    <message>
        <source>X steps per mm</source>
        <translation>Passi per mm in X</translation>
    </message>
    <message>
        <source>Y steps per mm</source>
        <translation>Passi per mm in Y</translation>
    </message>
    <message>
        <source>Z steps per mm</source>
        <translation>Passi per mm in Z</translation>
    </message>
    <message>
        <source>X maximum rate (mm/min)</source>
        <translation>Velocità massima in X (mm/min)</translation>
    </message>
    <message>
        <source>Y maximum rate (mm/min)</source>
        <translation>Velocità massima in Y (mm/min)</translation>
    </message>
    <message>
        <source>Z maximum rate (mm/min)</source>
        <translation>Velocità massima in Z (mm/min)</translation>
    </message>
    <message>
        <source>X acceleration (mm/s²)</source>
        <translation>Accelerazione in X (mm/s²)</translation>
    </message>
    <message>
        <source>Y acceleration (mm/s²)</source>
        <translation>Accelerazione in Y (mm/s²)</translation>
    </message>
    <message>
        <source>Z acceleration (mm/s²)</source>
        <translation>Accelerazione in Z (mm/s²)</translation>
    </message>
    <message>
        <source>read from the engraver</source>
        <translation>letto dall&apos;incisore</translation>
    </message>
    <message>
        <source>changed here</source>
        <translation>modificato qui</translation>
    </message>
    <message>
        <source>the model&apos;s value</source>
        <translation>valore del modello</translation>
    </message>
</context>
<context>
    <name>MyImagesView</name>
    <message>
        <source>Delete image</source>
        <translation>Elimina immagine</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot; from your images?</source>
        <translation>Eliminare «%1» dalle tue immagini?</translation>
    </message>
    <message>
        <source>The image could not be deleted: %1</source>
        <translation>Impossibile eliminare l&apos;immagine: %1</translation>
    </message>
    <message>
        <source>Image import successful</source>
        <translation>Importazione dell&apos;immagine riuscita</translation>
    </message>
    <message>
        <source>Image import failed</source>
        <translation>Importazione dell&apos;immagine non riuscita</translation>
    </message>
    <message>
        <source>You have no images of your own yet.</source>
        <translation>Non hai ancora immagini tue.</translation>
    </message>
    <message>
        <source>Log in to see your own images.</source>
        <translation>Accedi per vedere le tue immagini.</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Elimina %1</translation>
    </message>
</context>
<context>
    <name>OffsetDialog</name>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Distance (mm)</source>
        <translation>Distanza (mm)</translation>
    </message>
    <message>
        <source>Corners</source>
        <translation>Angoli</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Arrotondati</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Vivi</translation>
    </message>
</context>
<context>
    <name>PictureDecoder</name>
    <message>
        <source>The picture is %1 × %2 pixels, more than an engraver can burn: pictures of up to %3 megapixels and %4 pixels a side can be imported</source>
        <translation>L&apos;immagine è di %1 × %2 pixel, più di quanto un incisore possa incidere: si possono importare immagini fino a %3 megapixel e %4 pixel per lato</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB</source>
        <translation>%1 è più grande di %2 MiB</translation>
    </message>
</context>
<context>
    <name>PicturePanel</name>
    <message>
        <source>Original image</source>
        <translation>Immagine originale</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Scala di grigi</translation>
    </message>
    <message>
        <source>Black and white</source>
        <translation>Bianco e nero</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Stucco</source>
        <translation>Stucco</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Nitidezza</translation>
    </message>
    <message>
        <source>Sharpening amount</source>
        <translation>Intensità di nitidezza</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverti</translation>
    </message>
    <message>
        <source>Resolution (DPI)</source>
        <translation>Risoluzione (DPI)</translation>
    </message>
    <message>
        <source>Fill interval (mm)</source>
        <translation>Intervallo di riempimento (mm)</translation>
    </message>
    <message>
        <source>Over-scan</source>
        <translation>Overscan</translation>
    </message>
    <message>
        <source>Minimum power (%)</source>
        <translation>Potenza minima (%)</translation>
    </message>
    <message>
        <source>The power that white is engraved with; in the Grayscale mode only</source>
        <translation>La potenza con cui viene inciso il bianco; solo in modalità Scala di grigi</translation>
    </message>
    <message>
        <source>Show the picture&apos;s settings</source>
        <translation>Mostra le impostazioni dell&apos;immagine</translation>
    </message>
    <message>
        <source>Fold the picture&apos;s settings away</source>
        <translation>Comprimi le impostazioni dell&apos;immagine</translation>
    </message>
    <message>
        <source>How strongly the picture&apos;s edges are sharpened; 0 for none</source>
        <translation>Quanto vengono accentuati i bordi dell&apos;immagine; 0 per nessuna</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Move path</source>
        <translation>Spostamenti a vuoto</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Tempo: %1</translation>
    </message>
    <message>
        <source>Play speed</source>
        <translation>Velocità di riproduzione</translation>
    </message>
    <message>
        <source>estimating…</source>
        <translation>stima in corso…</translation>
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
        <translation>Taglio: %1, %2</translation>
    </message>
    <message>
        <source>Travel: %1, %2</source>
        <translation>Spostamento: %1, %2</translation>
    </message>
    <message>
        <source>Layer %1: %2</source>
        <translation>Livello %1: %2</translation>
    </message>
</context>
<context>
    <name>ProjectFileDialog</name>
    <message>
        <source>Export G-code</source>
        <translation>Esporta G-code</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Apri progetto</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Salva progetto</translation>
    </message>
    <message>
        <source>G-code file (.gcode)</source>
        <translation>File G-code (.gcode)</translation>
    </message>
    <message>
        <source>SVG, DXF or picture file</source>
        <translation>File SVG, DXF o immagine</translation>
    </message>
    <message>
        <source>Project file (.vnx)</source>
        <translation>File di progetto (.vnx)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Sfoglia…</translation>
    </message>
    <message>
        <source>G-code files (*.gcode)</source>
        <translation>File G-code (*.gcode)</translation>
    </message>
    <message>
        <source>SVG, DXF and pictures (*.svg *.dxf *.png *.jpg *.jpeg *.bmp)</source>
        <translation>SVG, DXF e immagini (*.svg *.dxf *.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Project files (*.vnx)</source>
        <translation>File di progetto (*.vnx)</translation>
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
        <translation>Queste impostazioni del testo sono fuori intervallo</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pollici</translation>
    </message>
    <message>
        <source>Unit of lengths</source>
        <translation>Unità di lunghezza</translation>
    </message>
    <message>
        <source>W</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Keep the ratio of width and height</source>
        <translation>Mantieni le proporzioni tra larghezza e altezza</translation>
    </message>
    <message>
        <source>H</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raggio</translation>
    </message>
    <message>
        <source>Corner radius in millimetres</source>
        <translation>Raggio degli angoli in millimetri</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Dimensione del testo</translation>
    </message>
    <message>
        <source>Letter spacing</source>
        <translation>Spaziatura tra le lettere</translation>
    </message>
    <message>
        <source>Line spacing</source>
        <translation>Interlinea</translation>
    </message>
    <message>
        <source>Smart cutout</source>
        <translation>Scontorno intelligente</translation>
    </message>
    <message>
        <source>Image cropping</source>
        <translation>Ritaglia immagine</translation>
    </message>
</context>
<context>
    <name>Q7ProFocusCalib</name>
    <message>
        <source>Autofocus failed, error code %1, </source>
        <translation>Messa a fuoco automatica non riuscita, codice di errore %1,</translation>
    </message>
    <message>
        <source>Enter 1 to 1000</source>
        <translation>Inserire da 1 a 1000</translation>
    </message>
    <message>
        <source>Exposure set</source>
        <translation>Esposizione impostata</translation>
    </message>
    <message>
        <source>Setting the exposure failed: %1 (Code: %2)</source>
        <translation>Impostazione dell’esposizione non riuscita: %1 (codice: %2)</translation>
    </message>
    <message>
        <source>Light off</source>
        <translation>Luce spenta</translation>
    </message>
    <message>
        <source>Turning the light off failed: %1 (Code: %2)</source>
        <translation>Spegnimento della luce non riuscito: %1 (codice: %2)</translation>
    </message>
    <message>
        <source>Photo taken</source>
        <translation>Foto scattata</translation>
    </message>
    <message>
        <source>Taking the photo failed: %1 (Code: %2)</source>
        <translation>Scatto della foto non riuscito: %1 (codice: %2)</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Calibrato</translation>
    </message>
    <message>
        <source>No spot detected</source>
        <translation>Nessun punto rilevato</translation>
    </message>
    <message>
        <source>The settings file could not be read</source>
        <translation>Impossibile leggere il file delle impostazioni</translation>
    </message>
    <message>
        <source>Undistortion error</source>
        <translation>Errore di correzione della distorsione</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Errore interno</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Calibrate every thickness first</source>
        <translation>Calibrare prima tutti gli spessori</translation>
    </message>
    <message>
        <source>Calibration file generated</source>
        <translation>File di calibrazione generato</translation>
    </message>
    <message>
        <source>The fitting error is too large</source>
        <translation>L’errore di adattamento è troppo grande</translation>
    </message>
    <message>
        <source>The settings could not be read</source>
        <translation>Impossibile leggere le impostazioni</translation>
    </message>
    <message>
        <source>Calibration failed (Code: %1)</source>
        <translation>Calibrazione non riuscita (codice: %1)</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Caricato</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>Caricamento non riuscito</translation>
    </message>
    <message>
        <source>Move the Z axis on the machine&apos;s screen, with the multi-level focus bar, to adjust the focus!</source>
        <translation>Regolare la messa a fuoco muovendo l’asse Z sullo schermo della macchina con la barra di messa a fuoco multilivello!</translation>
    </message>
    <message>
        <source>Could not read the Z value after focusing!</source>
        <translation>Impossibile leggere il valore Z dopo la messa a fuoco!</translation>
    </message>
    <message>
        <source>YML compensation done</source>
        <translation>Compensazione YML eseguita</translation>
    </message>
    <message>
        <source>YML compensation failed (Code: %1)</source>
        <translation>Compensazione YML non riuscita (codice: %1)</translation>
    </message>
    <message>
        <source>Run the online focus first</source>
        <translation>Eseguire prima la messa a fuoco online</translation>
    </message>
    <message>
        <source>Invalid calibration number</source>
        <translation>Numero di calibrazione non valido</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Valore non valido</translation>
    </message>
    <message>
        <source>No device is connected</source>
        <translation>Nessun dispositivo collegato</translation>
    </message>
    <message>
        <source>The device connection is not ready</source>
        <translation>La connessione al dispositivo non è pronta</translation>
    </message>
    <message>
        <source>The photo could not be read</source>
        <translation>Impossibile leggere la foto</translation>
    </message>
    <message>
        <source>The picture %1 could not be saved</source>
        <translation>Impossibile salvare l’immagine %1</translation>
    </message>
    <message>
        <source>The calibration file offlineAutoFocus.yml does not exist</source>
        <translation>Il file di calibrazione offlineAutoFocus.yml non esiste</translation>
    </message>
    <message>
        <source>The calibration file offlineAutoFocus.yml cannot be opened</source>
        <translation>Impossibile aprire il file di calibrazione offlineAutoFocus.yml</translation>
    </message>
    <message>
        <source>Focusing is running, please wait...</source>
        <translation>Messa a fuoco in corso, attendere...</translation>
    </message>
    <message>
        <source>Could not read the current Z value!</source>
        <translation>Impossibile leggere il valore Z attuale!</translation>
    </message>
</context>
<context>
    <name>QM44Calib</name>
    <message>
        <source>Laser head calibration step %1 succeeded</source>
        <translation>Passo %1 della calibrazione della testa laser riuscito</translation>
    </message>
    <message>
        <source>Laser head calibration step %1 failed, error code %2, error message: %3</source>
        <translation>Passo %1 della calibrazione della testa laser non riuscito; codice di errore %2, messaggio: %3</translation>
    </message>
    <message>
        <source>Autofocus calibration succeeded!</source>
        <translation>Calibrazione della messa a fuoco automatica riuscita.</translation>
    </message>
    <message>
        <source>Autofocus calibration failed!</source>
        <translation>Calibrazione della messa a fuoco automatica non riuscita.</translation>
    </message>
    <message>
        <source>Autofocus succeeded!</source>
        <translation>Messa a fuoco automatica riuscita.</translation>
    </message>
    <message>
        <source>Autofocus failed!</source>
        <translation>Messa a fuoco automatica non riuscita.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>QM44CalibrationDlg</name>
    <message>
        <source>QM44 Calibration</source>
        <translation>Calibrazione QM44</translation>
    </message>
    <message>
        <source>Choose the calibration to run</source>
        <translation>Scegli la calibrazione da eseguire</translation>
    </message>
    <message>
        <source>Starting calibration...</source>
        <translation>Avvio della calibrazione...</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>In corso...</translation>
    </message>
    <message>
        <source>Start Calibration</source>
        <translation>Avvia la calibrazione</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Calibrating...</source>
        <translation>Calibrazione in corso...</translation>
    </message>
    <message>
        <source>Focusing...</source>
        <translation>Messa a fuoco in corso...</translation>
    </message>
    <message>
        <source>Autofocus Calibration</source>
        <translation>Calibrazione della messa a fuoco automatica</translation>
    </message>
    <message>
        <source>Autofocus</source>
        <translation>Messa a fuoco automatica</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Live progress</source>
        <translation>Avanzamento in tempo reale</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Home</source>
        <translation>Homing</translation>
    </message>
    <message>
        <source>Task End </source>
        <translation>Fine del lavoro </translation>
    </message>
    <message>
        <source>Task Error!!! </source>
        <translation>Errore nel lavoro! </translation>
    </message>
    <message>
        <source>openPathComplement</source>
        <translation>Attiva il taglio supplementare</translation>
    </message>
    <message>
        <source>closePathComplement</source>
        <translation>Disattiva il taglio supplementare</translation>
    </message>
    <message>
        <source>SupCut End </source>
        <translation>Fine del taglio supplementare </translation>
    </message>
    <message>
        <source>The engraver did not report its position</source>
        <translation>L&apos;incisore non ha comunicato la sua posizione</translation>
    </message>
    <message>
        <source>The engraver reported a position that could not be read</source>
        <translation>L&apos;incisore ha comunicato una posizione illeggibile</translation>
    </message>
    <message>
        <source>The A axis cannot be moved on this engraver</source>
        <translation>Su questo incisore l&apos;asse A non può essere spostato</translation>
    </message>
    <message>
        <source>The engraver did not take the move</source>
        <translation>L&apos;incisore non ha accettato lo spostamento</translation>
    </message>
    <message>
        <source>The engraver did not home</source>
        <translation>L&apos;incisore non ha eseguito l&apos;homing</translation>
    </message>
    <message>
        <source>the engraver did not answer</source>
        <translation>l&apos;incisore non ha risposto</translation>
    </message>
    <message>
        <source>the engraver refused it (error %1, result %2)</source>
        <translation>l&apos;incisore l&apos;ha rifiutato (errore %1, risultato %2)</translation>
    </message>
    <message>
        <source>The job did not start: %1</source>
        <translation>Il lavoro non è partito: %1</translation>
    </message>
    <message>
        <source>Task finished with 1 error </source>
        <translation>Lavoro terminato con 1 errore </translation>
    </message>
    <message>
        <source>Task finished with %1 errors </source>
        <translation>Lavoro terminato con %1 errori </translation>
    </message>
    <message>
        <source>The engraver is not responding.</source>
        <translation>L&apos;incisore non risponde.</translation>
    </message>
    <message>
        <source>took %1</source>
        <translation>ha richiesto %1</translation>
    </message>
    <message>
        <source>took %1, estimated %2</source>
        <translation>ha richiesto %1, stimato %2</translation>
    </message>
</context>
<context>
    <name>QmlMediaPlayer</name>
    <message>
        <source>Loading failed: </source>
        <translation>Caricamento non riuscito: </translation>
    </message>
    <message>
        <source>The video decoder could not be opened</source>
        <translation>Impossibile aprire il decodificatore video</translation>
    </message>
    <message>
        <source>The audio decoder could not be opened</source>
        <translation>Impossibile aprire il decodificatore audio</translation>
    </message>
    <message>
        <source>The audio resampler could not be set up</source>
        <translation>Impossibile configurare il ricampionatore audio</translation>
    </message>
</context>
<context>
    <name>SaveOfferDialog</name>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifiche non salvate</translation>
    </message>
    <message>
        <source>The design has changes that are not saved. Save them first?</source>
        <translation>Il disegno ha modifiche non salvate. Salvarle prima?</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Millimetres</source>
        <translation>Millimetri</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pollici</translation>
    </message>
    <message>
        <source>Grid interval (mm)</source>
        <translation>Passo della griglia (mm)</translation>
    </message>
    <message>
        <source>Click tolerance (pixels)</source>
        <translation>Tolleranza del clic (pixel)</translation>
    </message>
    <message>
        <source>Arrow key step (mm)</source>
        <translation>Passo dei tasti freccia (mm)</translation>
    </message>
    <message>
        <source>Arrow key alone</source>
        <translation>Solo freccia</translation>
    </message>
    <message>
        <source>With Ctrl</source>
        <translation>Con Ctrl</translation>
    </message>
    <message>
        <source>With Shift</source>
        <translation>Con Maiusc</translation>
    </message>
    <message>
        <source>Path planning</source>
        <translation>Pianificazione del percorso</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatica</translation>
    </message>
    <message>
        <source>Near to far</source>
        <translation>Dal più vicino al più lontano</translation>
    </message>
    <message>
        <source>Inside to outside</source>
        <translation>Dall&apos;interno verso l&apos;esterno</translation>
    </message>
    <message>
        <source>By layers</source>
        <translation>Per livelli</translation>
    </message>
    <message>
        <source>Engrave the selection only</source>
        <translation>Lavora solo la selezione</translation>
    </message>
    <message>
        <source>When enabled, the selected shape will be processed individually</source>
        <translation>Se attivato, la forma selezionata verrà lavorata singolarmente</translation>
    </message>
    <message>
        <source>Keep drawing with the same tool</source>
        <translation>Continua a disegnare con lo stesso strumento</translation>
    </message>
    <message>
        <source>Keep program logs</source>
        <translation>Conserva i log del programma</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>Invia le segnalazioni di arresto anomalo</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
</context>
<context>
    <name>ShapeMenu</name>
    <message>
        <source>S&amp;hape</source>
        <translation>F&amp;orma</translation>
    </message>
    <message>
        <source>&amp;Group</source>
        <translation>&amp;Raggruppa</translation>
    </message>
    <message>
        <source>&amp;Ungroup</source>
        <translation>&amp;Separa</translation>
    </message>
    <message>
        <source>U&amp;nite</source>
        <translation>&amp;Unisci</translation>
    </message>
    <message>
        <source>Subtract the &amp;Top</source>
        <translation>Sottrai quella in &amp;alto</translation>
    </message>
    <message>
        <source>Subtract the &amp;Bottom</source>
        <translation>Sottrai quella in &amp;basso</translation>
    </message>
    <message>
        <source>&amp;Intersect</source>
        <translation>&amp;Interseca</translation>
    </message>
    <message>
        <source>E&amp;xclude</source>
        <translation>Es&amp;cludi</translation>
    </message>
    <message>
        <source>&amp;Close Open Outlines</source>
        <translation>C&amp;hiudi i contorni aperti</translation>
    </message>
    <message>
        <source>&amp;Split Into Segments</source>
        <translation>Dividi in se&amp;gmenti</translation>
    </message>
    <message>
        <source>&amp;Edit Nodes</source>
        <translation>Modifica &amp;nodi</translation>
    </message>
    <message>
        <source>&amp;Offset...</source>
        <translation>&amp;Offset...</translation>
    </message>
    <message>
        <source>&amp;Array...</source>
        <translation>Seri&amp;e...</translation>
    </message>
    <message>
        <source>&amp;Material Test...</source>
        <translation>Test del &amp;materiale...</translation>
    </message>
</context>
<context>
    <name>SmartCutoutDialog</name>
    <message>
        <source>Smart cutout</source>
        <translation>Scontorno intelligente</translation>
    </message>
    <message>
        <source>The cut-out picture could not be added</source>
        <translation>Impossibile aggiungere l&apos;immagine scontornata</translation>
    </message>
    <message>
        <source>The background could not be removed: %1</source>
        <translation>Impossibile rimuovere lo sfondo: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Magic wand</source>
        <translation>Bacchetta magica</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomma</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Mantieni</translation>
    </message>
    <message>
        <source>Eraser size</source>
        <translation>Dimensione della gomma</translation>
    </message>
    <message>
        <source>Color tolerance</source>
        <translation>Tolleranza del colore</translation>
    </message>
    <message>
        <source>AI automatic cutout</source>
        <translation>Scontorno automatico con IA</translation>
    </message>
    <message>
        <source>Log in to have the background removed</source>
        <translation>Accedi per far rimuovere lo sfondo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Original image</source>
        <translation>Immagine originale</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
</context>
<context>
    <name>SmartFill</name>
    <message>
        <source>Please connect the camera first</source>
        <translation>Collega prima la fotocamera</translation>
    </message>
    <message>
        <source>Please select a template first!</source>
        <translation>Seleziona prima un modello!</translation>
    </message>
    <message>
        <source>The selected area is out of range!</source>
        <translation>L&apos;area selezionata è fuori dall&apos;intervallo!</translation>
    </message>
    <message>
        <source>The selected area does not contain the complete filled shape!</source>
        <translation>L&apos;area selezionata non contiene l&apos;intera forma da riempire!</translation>
    </message>
    <message>
        <source>Please take a photo first!</source>
        <translation>Scatta prima una foto!</translation>
    </message>
    <message>
        <source>The filling service found no workpieces like the sample. Check the network connection and the framed sample, then try again.</source>
        <translation>Il servizio di riempimento non ha trovato pezzi come il campione. Controlla la connessione di rete e il campione inquadrato, poi riprova.</translation>
    </message>
    <message>
        <source>Matching result error. Please ensure adequate lighting and maintain a distance between different objects!</source>
        <translation>Errore nel risultato della corrispondenza. Assicurati di avere un&apos;illuminazione adeguata e mantieni una distanza tra gli oggetti!</translation>
    </message>
    <message>
        <source>Object not found in the template, please check the selection position!</source>
        <translation>Oggetto non trovato nel modello, controlla la posizione della selezione!</translation>
    </message>
    <message>
        <source>Match failed, please check if the background color is too similar!</source>
        <translation>Corrispondenza non riuscita, controlla se il colore di sfondo è troppo simile!</translation>
    </message>
    <message>
        <source>Smart fill</source>
        <translation>Riempimento intelligente</translation>
    </message>
    <message>
        <source>Take a photo</source>
        <translation>Scatta una foto</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Passo successivo</translation>
    </message>
    <message>
        <source>I have added a graphic, select it directly</source>
        <translation>Ho già aggiunto una grafica, selezionala direttamente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cloud model</source>
        <translation>Modello cloud</translation>
    </message>
    <message>
        <source>Local model</source>
        <translation>Modello locale</translation>
    </message>
    <message>
        <source>Smart Fill in progress, please wait...</source>
        <translation>Riempimento intelligente in corso, attendere...</translation>
    </message>
    <message>
        <source>Step 1: Put the workpieces on the bed and take a photo</source>
        <translation>Passo 1: metti i pezzi sul piano e scatta una foto</translation>
    </message>
    <message>
        <source>Step 2: Place the design on one of the workpieces in the photo</source>
        <translation>Passo 2: posiziona il disegno su uno dei pezzi nella foto</translation>
    </message>
    <message>
        <source>Step 3: Select the sample material and fill it</source>
        <translation>Passo 3: seleziona il materiale campione e riempi</translation>
    </message>
</context>
<context>
    <name>SupCutDialog</name>
    <message>
        <source>Re-cut missed places</source>
        <translation>Taglia di nuovo i punti mancati</translation>
    </message>
    <message>
        <source>The re-cut program is ready. Leave the work in place and start it.</source>
        <translation>Il programma del nuovo taglio è pronto. Lascia il pezzo dov&apos;è e avvialo.</translation>
    </message>
    <message>
        <source>The engraver reports the places it may not have cut through…</source>
        <translation>L&apos;incisore sta segnalando i punti che potrebbe non aver tagliato del tutto…</translation>
    </message>
    <message>
        <source>Cut again</source>
        <translation>Taglia di nuovo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
</context>
<context>
    <name>TraceImageDialog</name>
    <message>
        <source>Trace Image</source>
        <translation>Vettorizza immagine</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Soglia</translation>
    </message>
    <message>
        <source>Noise ignore</source>
        <translation>Ignora rumore</translation>
    </message>
</context>
<context>
    <name>TracePreviewDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
</context>
<context>
    <name>UserFirmwareFlasher</name>
    <message>
        <source>File upload failed: %1</source>
        <translation>Caricamento del file non riuscito: %1</translation>
    </message>
    <message>
        <source>Only networked engravers are supported</source>
        <translation>Sono supportati solo gli incisori in rete</translation>
    </message>
    <message>
        <source>Could not get the device information: %1</source>
        <translation>Impossibile ottenere le informazioni del dispositivo: %1</translation>
    </message>
    <message>
        <source>Could not get the device information, error code: %1</source>
        <translation>Impossibile ottenere le informazioni del dispositivo, codice di errore: %1</translation>
    </message>
    <message>
        <source>The device has no address</source>
        <translation>Il dispositivo non ha un indirizzo</translation>
    </message>
    <message>
        <source>The camera settings file could not be downloaded</source>
        <translation>Impossibile scaricare il file delle impostazioni della fotocamera</translation>
    </message>
    <message>
        <source>The camera settings file is empty</source>
        <translation>Il file delle impostazioni della fotocamera è vuoto</translation>
    </message>
    <message>
        <source>The camera calibration data has not been uploaded</source>
        <translation>I dati di calibrazione della fotocamera non sono stati caricati</translation>
    </message>
    <message>
        <source>The ZIP file could not be created</source>
        <translation>Impossibile creare il file ZIP</translation>
    </message>
    <message>
        <source>The ZIP file cannot be read</source>
        <translation>Impossibile leggere il file ZIP</translation>
    </message>
    <message>
        <source>The upload answer is not valid JSON</source>
        <translation>La risposta al caricamento non è un JSON valido</translation>
    </message>
    <message>
        <source>The upload answer has the wrong form</source>
        <translation>La risposta al caricamento ha un formato errato</translation>
    </message>
    <message>
        <source>The upload answer has no address</source>
        <translation>La risposta al caricamento non ha un indirizzo</translation>
    </message>
    <message>
        <source>Network error while reporting the file: %1</source>
        <translation>Errore di rete durante la segnalazione del file: %1</translation>
    </message>
    <message>
        <source>Reporting the file failed: %1</source>
        <translation>Segnalazione del file non riuscita: %1</translation>
    </message>
    <message>
        <source>The focus settings file could not be downloaded</source>
        <translation>Impossibile scaricare il file delle impostazioni di messa a fuoco</translation>
    </message>
    <message>
        <source>The focus settings file is empty</source>
        <translation>Il file delle impostazioni di messa a fuoco è vuoto</translation>
    </message>
    <message>
        <source>The focus file could not be downloaded</source>
        <translation>Impossibile scaricare il file di messa a fuoco</translation>
    </message>
    <message>
        <source>The focus file could not be reported</source>
        <translation>Impossibile segnalare il file di messa a fuoco</translation>
    </message>
</context>
<context>
    <name>UserInfraredCalibration</name>
    <message>
        <source>Autofocus Data Repair</source>
        <translation>Riparazione dei dati di messa a fuoco automatica</translation>
    </message>
    <message>
        <source>Please enter the correct thickness.</source>
        <translation>Inserisci lo spessore corretto.</translation>
    </message>
    <message>
        <source>The engraver must be ready with its lid closed.</source>
        <translation>L&apos;incisore deve essere pronto e con il coperchio chiuso.</translation>
    </message>
    <message>
        <source>Calibration parameters are incorrect. Please recalibrate</source>
        <translation>I parametri di calibrazione sono errati. Ripeti la calibrazione</translation>
    </message>
    <message>
        <source>Online focus failed</source>
        <translation>Messa a fuoco online non riuscita</translation>
    </message>
    <message>
        <source>Online Focus</source>
        <translation>Messa a fuoco online</translation>
    </message>
    <message>
        <source>Distance Compensation</source>
        <translation>Compensazione della distanza</translation>
    </message>
    <message>
        <source>Update Parameters</source>
        <translation>Aggiorna i parametri</translation>
    </message>
    <message>
        <source>Place the board of each thickness under the laser head in turn and calibrate it.</source>
        <translation>Posiziona a turno sotto la testa laser la tavola di ciascuno spessore e calibrala.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Move the Z axis on the engraver&apos;s screen until the focusing bar engraves sharpest, then apply the compensation.</source>
        <translation>Sposta l&apos;asse Z dallo schermo dell&apos;incisore finché la barra di messa a fuoco non viene incisa con la massima nitidezza, poi applica la compensazione.</translation>
    </message>
    <message>
        <source>Send the corrected parameters to the engraver.</source>
        <translation>Invia all&apos;incisore i parametri corretti.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>UserQ7ProFocusCalib</name>
    <message>
        <source>Autofocus failed, error code is</source>
        <translation>Messa a fuoco automatica non riuscita, codice di errore</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Please enter an exposure from 1 to 1000.</source>
        <translation>Inserisci un&apos;esposizione da 1 a 1000.</translation>
    </message>
    <message>
        <source>Current ambient light is too strong.</source>
        <translation>La luce ambientale è troppo forte.</translation>
    </message>
    <message>
        <source>Light strip shutdown failed.</source>
        <translation>Impossibile spegnere la striscia luminosa.</translation>
    </message>
    <message>
        <source>Calibration successful</source>
        <translation>Calibrazione riuscita</translation>
    </message>
    <message>
        <source>No spot detected</source>
        <translation>Nessun punto rilevato</translation>
    </message>
    <message>
        <source>Autofocus data read error</source>
        <translation>Errore di lettura dei dati di messa a fuoco automatica</translation>
    </message>
    <message>
        <source>Image correction error</source>
        <translation>Errore di correzione dell&apos;immagine</translation>
    </message>
    <message>
        <source>Visual calculation error</source>
        <translation>Errore di calcolo visivo</translation>
    </message>
    <message>
        <source>Autofocus calibration parameter error</source>
        <translation>Errore nei parametri di calibrazione della messa a fuoco automatica</translation>
    </message>
    <message>
        <source>Please calibrate every thickness first.</source>
        <translation>Calibra prima tutti gli spessori.</translation>
    </message>
    <message>
        <source>Calibration file generated successfully.</source>
        <translation>File di calibrazione generato correttamente.</translation>
    </message>
    <message>
        <source>Calibration height error is too large.</source>
        <translation>L&apos;errore di altezza della calibrazione è troppo grande.</translation>
    </message>
    <message>
        <source>Calibration failed</source>
        <translation>Calibrazione non riuscita</translation>
    </message>
    <message>
        <source>Upload successful</source>
        <translation>Caricamento riuscito</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>Caricamento non riuscito</translation>
    </message>
    <message>
        <source>Please adjust the focusing effect by moving along the Z-axis on the machine screen, together with the multi-level focusing bar!</source>
        <translation>Regola la messa a fuoco spostando l&apos;asse Z dallo schermo della macchina, aiutandoti con la barra di messa a fuoco a più livelli.</translation>
    </message>
    <message>
        <source>Failed to retrieve the Z-axis value after focusing!</source>
        <translation>Impossibile ottenere il valore dell&apos;asse Z dopo la messa a fuoco.</translation>
    </message>
    <message>
        <source>Distance compensation successful, please click &quot;Next&quot;</source>
        <translation>Compensazione della distanza riuscita; fai clic su «Avanti»</translation>
    </message>
    <message>
        <source>Distance compensation failed (Code: %1)</source>
        <translation>Compensazione della distanza non riuscita (codice: %1)</translation>
    </message>
    <message>
        <source>Please run the online focus first.</source>
        <translation>Esegui prima la messa a fuoco online.</translation>
    </message>
    <message>
        <source>the engraver&apos;s own services did not answer in time. Switch it off and on, then try again.</source>
        <translation>i servizi dell’incisore non hanno risposto in tempo. Spegnetelo e riaccendetelo, poi riprovate.</translation>
    </message>
    <message>
        <source>the head did not reach its place. Check that nothing blocks it.</source>
        <translation>la testina non ha raggiunto la sua posizione. Verificate che nulla la blocchi.</translation>
    </message>
    <message>
        <source>the camera&apos;s exposure could not be set.</source>
        <translation>non è stato possibile impostare l’esposizione della fotocamera.</translation>
    </message>
    <message>
        <source>no focus spot was seen. Check that the board lies under the head and the lid is shut.</source>
        <translation>non è stato visto alcun punto di messa a fuoco. Verificate che la tavola sia sotto la testina e il coperchio chiuso.</translation>
    </message>
    <message>
        <source>the camera took no photo.</source>
        <translation>la fotocamera non ha scattato alcuna foto.</translation>
    </message>
    <message>
        <source>the lid is open. Close it, then try again.</source>
        <translation>il coperchio è aperto. Chiudetelo, poi riprovate.</translation>
    </message>
    <message>
        <source>a limit switch was hit; the head&apos;s position may be lost. Home the engraver.</source>
        <translation>è scattato un finecorsa; la posizione della testina potrebbe essere persa. Riportate l’incisore all’origine.</translation>
    </message>
    <message>
        <source>the engraver was reset while moving; the head&apos;s position may be lost. Home the engraver.</source>
        <translation>l’incisore è stato reimpostato durante il movimento; la posizione della testina potrebbe essere persa. Riportate l’incisore all’origine.</translation>
    </message>
    <message>
        <source>an unknown error (%1).</source>
        <translation>un errore sconosciuto (%1).</translation>
    </message>
    <message>
        <source>The engraver&apos;s camera did not take the photo. Check that the engraver is connected, then try again.</source>
        <translation>La fotocamera dell’incisore non ha scattato la foto. Verificate che l’incisore sia collegato, poi riprovate.</translation>
    </message>
    <message>
        <source>This board is not one of the calibration&apos;s.</source>
        <translation>Questa tavola non fa parte della calibrazione.</translation>
    </message>
    <message>
        <source>Please enter the board&apos;s thickness in millimetres.</source>
        <translation>Inserite lo spessore della tavola in millimetri.</translation>
    </message>
    <message>
        <source>Connect the engraver over the network first.</source>
        <translation>Collegate prima l’incisore tramite la rete.</translation>
    </message>
    <message>
        <source>The engraver&apos;s connection is not ready yet. Wait a moment, then try again.</source>
        <translation>Il collegamento dell’incisore non è ancora pronto. Attendete un momento, poi riprovate.</translation>
    </message>
    <message>
        <source>The engraver&apos;s photo could not be read. Check that nothing covers its camera, then try again.</source>
        <translation>Impossibile leggere la foto dell’incisore. Verificate che nulla copra la fotocamera, poi riprovate.</translation>
    </message>
    <message>
        <source>The photo could not be kept on this computer (%1). Check the free disk space.</source>
        <translation>Impossibile conservare la foto su questo computer (%1). Verificate lo spazio libero su disco.</translation>
    </message>
    <message>
        <source>The focus data is missing on this computer. Start the repair again.</source>
        <translation>I dati di messa a fuoco mancano su questo computer. Avviate di nuovo la riparazione.</translation>
    </message>
    <message>
        <source>The focus data on this computer could not be read. Start the repair again.</source>
        <translation>Impossibile leggere i dati di messa a fuoco su questo computer. Avviate di nuovo la riparazione.</translation>
    </message>
    <message>
        <source>Focusing is still running; please wait.</source>
        <translation>La messa a fuoco è ancora in corso; attendete.</translation>
    </message>
    <message>
        <source>The engraver&apos;s Z position could not be read. Try again.</source>
        <translation>Impossibile leggere la posizione Z dell’incisore. Riprovate.</translation>
    </message>
</context>
<context>
    <name>VgApplication</name>
    <message>
        <source>%1 could not be saved</source>
        <translation>Impossibile salvare %1</translation>
    </message>
    <message>
        <source>SVG Generator</source>
        <translation>Generatore SVG</translation>
    </message>
    <message>
        <source>%1 cannot be imported</source>
        <translation>Impossibile importare %1</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>The name may not contain / or ..</source>
        <translation>Il nome non può contenere / o ..</translation>
    </message>
    <message>
        <source>A file of that name already exists</source>
        <translation>Esiste già un file con questo nome</translation>
    </message>
    <message>
        <source>Vektan exception</source>
        <translation>Eccezione di Vektan</translation>
    </message>
    <message>
        <source>The user interface could not be loaded. Please reinstall the program.</source>
        <translation>Impossibile caricare l&apos;interfaccia utente. Reinstalla il programma.</translation>
    </message>
    <message>
        <source>Basswood boards</source>
        <translation>Pannelli di tiglio</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation>Raggio degli angoli</translation>
    </message>
    <message>
        <source>Successful deletion</source>
        <translation>Eliminazione riuscita</translation>
    </message>
    <message>
        <source>The drawing has more colours than an import makes layers: %1 of them went to the layer of the nearest colour</source>
        <translation>Il disegno ha più colori dei livelli che un&apos;importazione crea: %1 di essi sono andati sul livello del colore più vicino</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>Impossibile leggere %1</translation>
    </message>
    <message>
        <source>%1 was not found</source>
        <translation>%1 non trovato</translation>
    </message>
</context>
<context>
    <name>VgApplicationMaterials</name>
    <message>
        <source>The code on the bed is not a material code.</source>
        <translation>Il codice sul piano non è un codice di materiale.</translation>
    </message>
    <message>
        <source>No material is known for the code %1.</source>
        <translation>Nessun materiale noto per il codice %1.</translation>
    </message>
    <message>
        <source>The material service sent an unreadable answer for the code %1.</source>
        <translation>Il servizio materiali ha inviato una risposta illeggibile per il codice %1.</translation>
    </message>
    <message>
        <source>The material service did not answer in time for the code %1.</source>
        <translation>Il servizio materiali non ha risposto in tempo per il codice %1.</translation>
    </message>
    <message>
        <source>The material for the code %1 could not be fetched: %2</source>
        <translation>Impossibile ottenere il materiale del codice %1: %2</translation>
    </message>
</context>
<context>
    <name>VgCameraArgumentSetting</name>
    <message>
        <source>Camera Settings</source>
        <translation>Impostazioni della fotocamera</translation>
    </message>
    <message>
        <source>At most five plates can be kept</source>
        <translation>Si possono avere al massimo cinque piani</translation>
    </message>
    <message>
        <source>Please enter a plate name</source>
        <translation>Inserire il nome del piano</translation>
    </message>
    <message>
        <source>This plate exists already</source>
        <translation>Questo piano esiste già</translation>
    </message>
    <message>
        <source>Failed to import parameters. Please check the file format</source>
        <translation>Importazione dei parametri non riuscita. Controllare il formato del file</translation>
    </message>
    <message>
        <source>Calibration parameters imported</source>
        <translation>Parametri di calibrazione importati</translation>
    </message>
    <message>
        <source>Calibration parameters exported</source>
        <translation>Parametri di calibrazione esportati</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>Plates…</source>
        <translation>Piani…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Material thickness ranges (mm)</source>
        <translation>Intervalli di spessore del materiale (mm)</translation>
    </message>
    <message>
        <source>The thickness range overlaps, please re-enter.</source>
        <translation>L&apos;intervallo di spessore si sovrappone, reinserirlo.</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Calibrata</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>Non calibrata</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Superata</translation>
    </message>
    <message>
        <source>Not passed</source>
        <translation>Non superata</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usa</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Convalida</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibra</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Write to Engraver</source>
        <translation>Scrivi sull&apos;incisore</translation>
    </message>
    <message>
        <source>Read from Engraver</source>
        <translation>Leggi dall&apos;incisore</translation>
    </message>
    <message>
        <source>Plates</source>
        <translation>Piani</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>New plate name</source>
        <translation>Nome del nuovo piano</translation>
    </message>
    <message>
        <source>This record is not calibrated yet: calibrate its lens and its alignment first.</source>
        <translation>Questo record non è ancora calibrato: calibrare prima l&apos;obiettivo e l&apos;allineamento.</translation>
    </message>
    <message>
        <source>Camera calibration (*.txt *.json)</source>
        <translation>Calibrazione della fotocamera (*.txt *.json)</translation>
    </message>
    <message>
        <source>Write complete: %1</source>
        <translation>Scrittura completata: %1</translation>
    </message>
    <message>
        <source>Writing failed: please check that the calibration parameters have passed</source>
        <translation>Scrittura non riuscita: verificare che i parametri di calibrazione siano convalidati</translation>
    </message>
    <message>
        <source>Firmware injection failed, please check whether the printer is connected</source>
        <translation>Scrittura sull&apos;incisore non riuscita, verificare che sia collegato</translation>
    </message>
    <message>
        <source>Reading the calibration from the engraver failed</source>
        <translation>Impossibile leggere la calibrazione dall&apos;incisore</translation>
    </message>
    <message>
        <source>The calibration was read from the engraver</source>
        <translation>La calibrazione è stata letta dall&apos;incisore</translation>
    </message>
</context>
<context>
    <name>VgCameraCalibrationDlg</name>
    <message>
        <source>Camera Calibration (Firmware)</source>
        <translation>Calibrazione della fotocamera (firmware)</translation>
    </message>
    <message>
        <source>Camera Calibration</source>
        <translation>Calibrazione della fotocamera</translation>
    </message>
    <message>
        <source>Please connect the camera first</source>
        <translation>Collega prima la fotocamera</translation>
    </message>
    <message>
        <source>The calibration card was not found in photo %1</source>
        <translation>La scheda di calibrazione non è stata trovata nella foto %1</translation>
    </message>
    <message>
        <source>Lens calibration done</source>
        <translation>Calibrazione dell&apos;obiettivo completata</translation>
    </message>
    <message>
        <source>Lens calibration failed</source>
        <translation>Calibrazione dell&apos;obiettivo non riuscita</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Esposizione</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Punteggio %1</translation>
    </message>
    <message>
        <source>Get Image</source>
        <translation>Acquisisci immagine</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Write to Engraver</source>
        <translation>Scrivi sull&apos;incisore</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Acquisisci immagine</translation>
    </message>
    <message>
        <source>Writing the calibration to the engraver failed</source>
        <translation>Impossibile scrivere la calibrazione sull&apos;incisore</translation>
    </message>
    <message>
        <source>Reading the calibration back from the engraver failed</source>
        <translation>Impossibile rileggere la calibrazione dall&apos;incisore</translation>
    </message>
    <message>
        <source>The calibration is stored on the engraver</source>
        <translation>La calibrazione è memorizzata sull&apos;incisore</translation>
    </message>
    <message>
        <source>Please connect the camera and the device for use!</source>
        <translation>Collega la fotocamera e il dispositivo per usare questa funzione.</translation>
    </message>
    <message>
        <source>Coordinates were not clicked in order, please reset the coordinates and click again</source>
        <translation>I punti non sono stati cliccati in ordine, reimpostarli e cliccare di nuovo</translation>
    </message>
    <message>
        <source>The alignment could not be computed, please take the photo again</source>
        <translation>Impossibile calcolare l&apos;allineamento, scattare di nuovo la foto</translation>
    </message>
    <message>
        <source>Camera calibration complete</source>
        <translation>Calibrazione della fotocamera completata</translation>
    </message>
    <message>
        <source>1. Lens</source>
        <translation>1. Obiettivo</translation>
    </message>
    <message>
        <source>2. Alignment</source>
        <translation>2. Allineamento</translation>
    </message>
    <message>
        <source>Download Calibration Card</source>
        <translation>Scarica la scheda di calibrazione</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>Passo successivo</translation>
    </message>
    <message>
        <source>Engrave the pattern, take its photo, then double-click its four marks in order: 1 top left, 2 top right, 3 bottom right, 4 bottom left. A right click takes the last mark back.</source>
        <translation>Incidere il motivo, fotografarlo, poi fare doppio clic sui suoi quattro segni in ordine: 1 in alto a sinistra, 2 in alto a destra, 3 in basso a destra, 4 in basso a sinistra. Un clic destro annulla l&apos;ultimo segno.</translation>
    </message>
    <message>
        <source>Engrave Pattern</source>
        <translation>Incidi il motivo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Alignment height (mm)</source>
        <translation>Altezza di allineamento (mm)</translation>
    </message>
    <message>
        <source>Marks: %1 of 4</source>
        <translation>Segni: %1 di 4</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Pdf (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>VgCameraControl</name>
    <message>
        <source>Camera connection failed: please choose a camera</source>
        <translation>Connessione alla fotocamera non riuscita: scegli una fotocamera</translation>
    </message>
    <message>
        <source>The camera failed to load. This might be due to insufficient permissions. Please check that the program may use the camera and that no other program holds it.</source>
        <translation>Impossibile caricare la fotocamera. Potrebbe dipendere da permessi insufficienti. Controlla che il programma possa usare la fotocamera e che nessun altro programma la stia usando.</translation>
    </message>
    <message>
        <source>Please connect the camera first</source>
        <translation>Collega prima la fotocamera</translation>
    </message>
    <message>
        <source>Please connect the camera and the device for use!</source>
        <translation>Collega la fotocamera e il dispositivo per usare questa funzione.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connessa</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnessa</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Calibrata</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>Non calibrata</translation>
    </message>
    <message>
        <source>Take Photo</source>
        <translation>Scatta foto</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Regola</translation>
    </message>
    <message>
        <source>Camera Calibration</source>
        <translation>Calibrazione della fotocamera</translation>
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
        <translation>Impossibile ottenere la foto, consultare la guida alla calibrazione della fotocamera e ricalibrare!</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Impostazioni della fotocamera</translation>
    </message>
</context>
<context>
    <name>VgCloudUploader</name>
    <message>
        <source>Uploading cloud file...</source>
        <translation>Caricamento del file nel cloud...</translation>
    </message>
    <message>
        <source>The total size of the project file and G-code exceeds the limit (50 MB). Current total: %1, project: %2, G-code: %3.</source>
        <translation>La dimensione totale del file di progetto e del G-code supera il limite (50 MB). Totale attuale: %1; progetto: %2; G-code: %3.</translation>
    </message>
    <message>
        <source>The project file does not exist or its size is 0.</source>
        <translation>Il file di progetto non esiste o ha dimensione 0.</translation>
    </message>
    <message>
        <source>Network request failed</source>
        <translation>Richiesta di rete non riuscita</translation>
    </message>
    <message>
        <source>The file name already exists,please change the file name</source>
        <translation>Il nome del file esiste già; scegli un altro nome</translation>
    </message>
    <message>
        <source>Cloud file upload failed.</source>
        <translation>Caricamento del file nel cloud non riuscito.</translation>
    </message>
    <message>
        <source>Saved to the cloud</source>
        <translation>Salvato nel cloud</translation>
    </message>
    <message>
        <source>The file does not exist: </source>
        <translation>Il file non esiste: </translation>
    </message>
    <message>
        <source>The file cannot be opened</source>
        <translation>Impossibile aprire il file</translation>
    </message>
    <message>
        <source>Not logged in</source>
        <translation>Accesso non effettuato</translation>
    </message>
    <message>
        <source>The file to upload cannot be opened</source>
        <translation>Impossibile aprire il file da caricare</translation>
    </message>
    <message>
        <source>Network error: </source>
        <translation>Errore di rete: </translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read</source>
        <translation>Impossibile leggere la risposta del server</translation>
    </message>
    <message>
        <source>File upload failed: </source>
        <translation>Caricamento del file non riuscito: </translation>
    </message>
    <message>
        <source>The file was uploaded but the server gave no address for it</source>
        <translation>Il file è stato caricato, ma il server non ha fornito il suo indirizzo</translation>
    </message>
    <message>
        <source>File uploaded</source>
        <translation>File caricato</translation>
    </message>
    <message>
        <source>There is no design to make a thumbnail of</source>
        <translation>Non c’è un progetto di cui creare la miniatura</translation>
    </message>
    <message>
        <source>The thumbnail could not be made</source>
        <translation>Impossibile creare la miniatura</translation>
    </message>
    <message>
        <source>The thumbnail&apos;s temporary file could not be created</source>
        <translation>Impossibile creare il file temporaneo della miniatura</translation>
    </message>
    <message>
        <source>The thumbnail file cannot be opened: </source>
        <translation>Impossibile aprire il file della miniatura: </translation>
    </message>
    <message>
        <source>Network error while uploading the thumbnail: </source>
        <translation>Errore di rete durante il caricamento della miniatura: </translation>
    </message>
    <message>
        <source>Thumbnail uploaded, address: </source>
        <translation>Miniatura caricata, indirizzo: </translation>
    </message>
    <message>
        <source>Thumbnail upload failed: </source>
        <translation>Caricamento della miniatura non riuscito: </translation>
    </message>
    <message>
        <source>G-code upload failed: there is no design</source>
        <translation>Caricamento del G-code non riuscito: nessun progetto</translation>
    </message>
    <message>
        <source>The G-code could not be generated</source>
        <translation>Impossibile generare il G-code</translation>
    </message>
    <message>
        <source>G-code generation failed: the G-code is empty</source>
        <translation>Generazione del G-code non riuscita: il G-code è vuoto</translation>
    </message>
    <message>
        <source>G-code upload failed: the temporary G-code file could not be created</source>
        <translation>Caricamento del G-code non riuscito: impossibile creare il file G-code temporaneo</translation>
    </message>
    <message>
        <source>G-code upload failed: not logged in</source>
        <translation>Caricamento del G-code non riuscito: accesso non effettuato</translation>
    </message>
    <message>
        <source>G-code upload failed: the G-code file cannot be opened</source>
        <translation>Caricamento del G-code non riuscito: impossibile aprire il file G-code</translation>
    </message>
    <message>
        <source>Network error while uploading the G-code: </source>
        <translation>Errore di rete durante il caricamento del G-code: </translation>
    </message>
    <message>
        <source>G-code uploaded</source>
        <translation>G-code caricato</translation>
    </message>
    <message>
        <source>G-code upload failed: </source>
        <translation>Caricamento del G-code non riuscito: </translation>
    </message>
    <message>
        <source>Network error while saving to the cloud: </source>
        <translation>Errore di rete durante il salvataggio nel cloud: </translation>
    </message>
    <message>
        <source>The cloud&apos;s answer to the save could not be read: </source>
        <translation>Impossibile leggere la risposta del cloud al salvataggio: </translation>
    </message>
    <message>
        <source>Saving to the cloud failed: </source>
        <translation>Salvataggio nel cloud non riuscito: </translation>
    </message>
    <message>
        <source>Network error while recording the recent file: </source>
        <translation>Errore di rete durante la registrazione del file recente: </translation>
    </message>
    <message>
        <source>The cloud&apos;s answer for the recent file could not be read: </source>
        <translation>Impossibile leggere la risposta del cloud per il file recente: </translation>
    </message>
    <message>
        <source>Recording the recent file failed: </source>
        <translation>Registrazione del file recente non riuscita: </translation>
    </message>
    <message>
        <source>Recent file recorded, file id: </source>
        <translation>File recente registrato, ID del file: </translation>
    </message>
    <message>
        <source>Saving to the cloud failed: a file address is missing</source>
        <translation>Salvataggio nel cloud non riuscito: manca l’indirizzo di un file</translation>
    </message>
    <message>
        <source>Not logged in: the design cannot be saved to the cloud</source>
        <translation>Accesso non effettuato: il progetto non può essere salvato nel cloud</translation>
    </message>
    <message>
        <source>Not logged in: the recent file cannot be recorded</source>
        <translation>Accesso non effettuato: il file recente non può essere registrato</translation>
    </message>
</context>
<context>
    <name>VgEditNode</name>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Rendi angolo</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Rendi curva</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>VgPreviewArray</name>
    <message>
        <source>Line engraving</source>
        <translation>Incisione a linee</translation>
    </message>
</context>
<context>
    <name>VgUser</name>
    <message>
        <source>Not logged in</source>
        <translation>Accesso non effettuato</translation>
    </message>
    <message>
        <source>Network error while getting the account: %1</source>
        <translation>Errore di rete durante il recupero dell’account: %1</translation>
    </message>
    <message>
        <source>The account information could not be read: %1</source>
        <translation>Impossibile leggere le informazioni dell’account: %1</translation>
    </message>
    <message>
        <source>Getting the account failed: %1 - %2</source>
        <translation>Impossibile ottenere l’account: %1 - %2</translation>
    </message>
</context>
<context>
    <name>WebCommon</name>
    <message>
        <source>User is not logged in</source>
        <translation>Non hai effettuato l&apos;accesso</translation>
    </message>
    <message>
        <source>Network error. Please try again later</source>
        <translation>Errore di rete. Riprova più tardi</translation>
    </message>
    <message>
        <source>Response data parsing failed</source>
        <translation>Impossibile interpretare la risposta</translation>
    </message>
    <message>
        <source>Collect operation failed</source>
        <translation>Impossibile aggiungere ai preferiti</translation>
    </message>
    <message>
        <source>User is not logged in, please log in first and try again</source>
        <translation>Non hai effettuato l&apos;accesso; accedi e riprova</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Il file non esiste</translation>
    </message>
    <message>
        <source>File processing failed</source>
        <translation>Impossibile elaborare il file</translation>
    </message>
    <message>
        <source>Unable to open Open file</source>
        <translation>Impossibile aprire il file</translation>
    </message>
    <message>
        <source>Uploading the material picture to the cloud failed</source>
        <translation>Impossibile caricare nel cloud l&apos;immagine del materiale</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Failed to delete</source>
        <translation>Impossibile eliminare</translation>
    </message>
    <message>
        <source>Failed to obtain</source>
        <translation>Impossibile ottenere i dati</translation>
    </message>
    <message>
        <source>User information is incomplete</source>
        <translation>Le informazioni dell&apos;utente sono incomplete</translation>
    </message>
    <message>
        <source>Unable to create user directory</source>
        <translation>Impossibile creare la cartella dell&apos;utente</translation>
    </message>
    <message>
        <source>Some images failed to download</source>
        <translation>Impossibile scaricare alcune immagini</translation>
    </message>
    <message>
        <source>Unable to save image data</source>
        <translation>Impossibile salvare i dati dell&apos;immagine</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>errore sconosciuto</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read</source>
        <translation>Impossibile leggere la risposta del server</translation>
    </message>
    <message>
        <source>File upload failed: %1</source>
        <translation>Caricamento del file non riuscito: %1</translation>
    </message>
    <message>
        <source>The file was uploaded but the server gave no address for it</source>
        <translation>Il file è stato caricato, ma il server non ha fornito il suo indirizzo</translation>
    </message>
    <message>
        <source>The image library&apos;s answer could not be read</source>
        <translation>Impossibile leggere la risposta della libreria di immagini</translation>
    </message>
    <message>
        <source>The image could not be added to the library: %1</source>
        <translation>Impossibile aggiungere l’immagine alla libreria: %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>The file does not exist: %1</source>
        <translation>Il file non esiste: %1</translation>
    </message>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>Impossibile aprire il file: %1</translation>
    </message>
    <message>
        <source>Network request failed: %1</source>
        <translation>Richiesta di rete non riuscita: %1</translation>
    </message>
    <message>
        <source>Deleting, please wait</source>
        <translation>Eliminazione in corso, attendere</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Eliminato</translation>
    </message>
    <message>
        <source>Saving failed</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Aggiornato</translation>
    </message>
    <message>
        <source>Updating failed</source>
        <translation>Aggiornamento non riuscito</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvato</translation>
    </message>
    <message>
        <source>Saved, but the list could not be refreshed</source>
        <translation>Salvato, ma l’elenco non è stato aggiornato</translation>
    </message>
    <message>
        <source>The image id is not valid</source>
        <translation>L’ID dell’immagine non è valido</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Download non riuscito: %1</translation>
    </message>
    <message>
        <source>The local file could not be created</source>
        <translation>Impossibile creare il file locale</translation>
    </message>
    <message>
        <source>The image could not be saved</source>
        <translation>Impossibile salvare l’immagine</translation>
    </message>
    <message>
        <source>The image could not be imported</source>
        <translation>Impossibile importare l’immagine</translation>
    </message>
</context>
<context>
    <name>WindowTitleBar</name>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Maximize or restore</source>
        <translation>Ingrandisci o ripristina</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ZoomToolBar</name>
    <message>
        <source>Fit</source>
        <translation>Adatta</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Recover</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Your last file was not saved. Do you wish to recover it?</source>
        <translation>L&apos;ultimo file non è stato salvato. Vuoi recuperarlo?</translation>
    </message>
    <message>
        <source>Scorvane</source>
        <translation>Scorvane</translation>
    </message>
    <message>
        <source>Image added successfully</source>
        <translation>Immagine aggiunta</translation>
    </message>
    <message>
        <source>Downloading the file…</source>
        <translation>Download del file in corso…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
</TS>
