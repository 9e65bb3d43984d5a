<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AccountButton</name>
    <message>
        <source>Log in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Se déconnecter</translation>
    </message>
</context>
<context>
    <name>AfCalibrationDialog</name>
    <message>
        <source>AF calibration</source>
        <translation>Calibrage AF</translation>
    </message>
    <message>
        <source>The focus probe is calibrated.</source>
        <translation>La sonde de mise au point est calibrée.</translation>
    </message>
    <message>
        <source>The calibration of the focus probe failed. Check the board under the laser head and the lid, then try again.</source>
        <translation>Le calibrage de la sonde de mise au point a échoué. Vérifiez la planche sous la tête laser et le capot, puis réessayez.</translation>
    </message>
    <message>
        <source>Place a flat board under the laser head and close the lid. The engraver then calibrates its focus probe.</source>
        <translation>Placez une planche plane sous la tête laser et fermez le capot. La graveuse calibre alors sa sonde de mise au point.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Calibrating the focus probe… The engraver finishes it by itself and it cannot be stopped from here; this window may be closed.</source>
        <translation>Étalonnage du palpeur de mise au point… Le graveur le termine seul et il ne peut pas être arrêté d’ici ; cette fenêtre peut être fermée.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ArrangeMenu</name>
    <message>
        <source>&amp;Arrange</source>
        <translation>&amp;Organiser</translation>
    </message>
    <message>
        <source>Align &amp;Left</source>
        <translation>Aligner à &amp;gauche</translation>
    </message>
    <message>
        <source>Align Centres &amp;Horizontally</source>
        <translation>Centrer &amp;horizontalement</translation>
    </message>
    <message>
        <source>Align &amp;Right</source>
        <translation>Aligner à &amp;droite</translation>
    </message>
    <message>
        <source>Align &amp;Top</source>
        <translation>Aligner en hau&amp;t</translation>
    </message>
    <message>
        <source>Align Centres &amp;Vertically</source>
        <translation>Centrer &amp;verticalement</translation>
    </message>
    <message>
        <source>Align &amp;Bottom</source>
        <translation>Aligner en &amp;bas</translation>
    </message>
    <message>
        <source>Align &amp;Centres</source>
        <translation>&amp;Centrer</translation>
    </message>
    <message>
        <source>Spread Hori&amp;zontally</source>
        <translation>Répartir h&amp;orizontalement</translation>
    </message>
    <message>
        <source>Spread V&amp;ertically</source>
        <translation>Répartir verticale&amp;ment</translation>
    </message>
    <message>
        <source>&amp;Mirror Horizontally</source>
        <translation>&amp;Symétrie horizontale</translation>
    </message>
    <message>
        <source>Mirror Verticall&amp;y</source>
        <translation>S&amp;ymétrie verticale</translation>
    </message>
    <message>
        <source>Turn 90° Clock&amp;wise</source>
        <translation>Pivoter de 90° sens horai&amp;re</translation>
    </message>
    <message>
        <source>Turn 90° C&amp;ounter-clockwise</source>
        <translation>&amp;Pivoter de 90° sens anti-horaire</translation>
    </message>
</context>
<context>
    <name>ArrayDialog</name>
    <message>
        <source>Array</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>Circulaire</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Row spacing (mm)</source>
        <translation>Espacement des lignes (mm)</translation>
    </message>
    <message>
        <source>Column spacing (mm)</source>
        <translation>Espacement des colonnes (mm)</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>First angle</source>
        <translation>Angle de départ</translation>
    </message>
    <message>
        <source>Angle between copies</source>
        <translation>Angle entre les copies</translation>
    </message>
    <message>
        <source>Centre X, Y (mm)</source>
        <translation>Centre X, Y (mm)</translation>
    </message>
</context>
<context>
    <name>AutoFocusButton</name>
    <message>
        <source>Autofocus</source>
        <translation>Mise au point auto</translation>
    </message>
</context>
<context>
    <name>AutoFocusDialog</name>
    <message>
        <source>Autofocus</source>
        <translation>Mise au point auto</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Appareil déconnecté</translation>
    </message>
    <message>
        <source>The fitted laser module has no focus probe position.</source>
        <translation>Le module laser monté n&apos;a pas de position pour la sonde de mise au point.</translation>
    </message>
    <message>
        <source>The engraver refused a command of the focus run. Check that the lid is closed.</source>
        <translation>La graveuse a refusé une commande de la mise au point. Vérifiez que le capot est fermé.</translation>
    </message>
    <message>
        <source>Client request response timeout</source>
        <translation>Délai de réponse à la requête dépassé</translation>
    </message>
    <message>
        <source>Auto focus failure algorithm exception</source>
        <translation>Échec de la mise au point auto : erreur de l&apos;algorithme</translation>
    </message>
    <message>
        <source>Auto focus failure The light spot is not detected or the focusing plane is out of range</source>
        <translation>Échec de la mise au point auto : le point lumineux n&apos;est pas détecté ou le plan de mise au point est hors de portée</translation>
    </message>
    <message>
        <source>Auto focus failure input parameter exception</source>
        <translation>Échec de la mise au point auto : paramètres d&apos;entrée erronés</translation>
    </message>
    <message>
        <source>Auto focus failure The focusing plane is out of range</source>
        <translation>Échec de la mise au point auto : le plan de mise au point est hors de portée</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Auto-focus successful</source>
        <translation>Mise au point auto réussie</translation>
    </message>
    <message>
        <source>Auto-focus failed</source>
        <translation>Échec de la mise au point auto</translation>
    </message>
    <message>
        <source>The laser head is focusing. Keep the lid closed.</source>
        <translation>La tête laser fait la mise au point. Gardez le capot fermé.</translation>
    </message>
    <message>
        <source>This window closes in %1 s.</source>
        <translation>Cette fenêtre se ferme dans %1 s.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>CameraFileDialog</name>
    <message>
        <source>Browse…</source>
        <translation>Parcourir…</translation>
    </message>
</context>
<context>
    <name>CameraPanelButton</name>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Please connect the camera and the device for use!</source>
        <translation>Veuillez connecter la caméra et l&apos;appareil pour les utiliser&#xa0;!</translation>
    </message>
    <message>
        <source>The current camera calibration parameter version is outdated, which may cause deviations during use. Please recalibrate</source>
        <translation>La version actuelle des paramètres d&apos;étalonnage de la caméra est obsolète, ce qui peut provoquer des écarts à l&apos;usage. Veuillez refaire l&apos;étalonnage</translation>
    </message>
    <message>
        <source>The engraver reports neither its serial number nor its device number, so its camera calibration may go wrong. Please have them written to the engraver.</source>
        <translation>La graveuse n&apos;indique ni son numéro de série ni son numéro d&apos;appareil ; l&apos;étalonnage de sa caméra risque d&apos;échouer. Faites-les inscrire dans la graveuse.</translation>
    </message>
</context>
<context>
    <name>CanvasContextMenu</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy and paste</source>
        <translation>Copier et coller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Merge group</source>
        <translation>Fusionner en groupe</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Dégrouper</translation>
    </message>
    <message>
        <source>Edit nodes</source>
        <translation>Modifier les nœuds</translation>
    </message>
    <message>
        <source>Add to image library</source>
        <translation>Ajouter à la bibliothèque d&apos;images</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Extract contours</source>
        <translation>Extraire les contours</translation>
    </message>
    <message>
        <source>Image added successfully</source>
        <translation>Image ajoutée</translation>
    </message>
    <message>
        <source>The image could not be added: %1</source>
        <translation>L&apos;image n&apos;a pas pu être ajoutée : %1</translation>
    </message>
    <message>
        <source>Trace image</source>
        <translation>Vectoriser l&apos;image</translation>
    </message>
</context>
<context>
    <name>CloudSaveDialog</name>
    <message>
        <source>Save to cloud</source>
        <translation>Enregistrer dans le cloud</translation>
    </message>
    <message>
        <source>A cloud save is still running</source>
        <translation>Un enregistrement dans le cloud est encore en cours</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Preparing the design…</source>
        <translation>Préparation du dessin…</translation>
    </message>
    <message>
        <source>The design could not be written for the upload</source>
        <translation>Le dessin n&apos;a pas pu être écrit pour l&apos;envoi</translation>
    </message>
    <message>
        <source>The design was not saved to the cloud</source>
        <translation>Le dessin n&apos;a pas été enregistré dans le cloud</translation>
    </message>
    <message>
        <source>Name in the cloud</source>
        <translation>Nom dans le cloud</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ConnectPanel</name>
    <message>
        <source>Engraver</source>
        <translation>Graveuse</translation>
    </message>
    <message>
        <source>Looking for the %1…</source>
        <translation>Recherche de %1…</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Connexion à %1…</translation>
    </message>
    <message>
        <source>Stop looking</source>
        <translation>Arrêter la recherche</translation>
    </message>
    <message>
        <source>Find engravers on the network</source>
        <translation>Rechercher des graveuses sur le réseau</translation>
    </message>
    <message>
        <source>Looking for engravers…</source>
        <translation>Recherche de graveuses…</translation>
    </message>
    <message>
        <source>Laser power</source>
        <translation>Puissance du laser</translation>
    </message>
    <message>
        <source>No engraver answered at %1.</source>
        <translation>Aucune graveuse n&apos;a répondu à l&apos;adresse %1.</translation>
    </message>
    <message>
        <source>Connected to %1.</source>
        <translation>Connecté à %1.</translation>
    </message>
    <message>
        <source>Engraver plugged in</source>
        <translation>Graveuse branchée</translation>
    </message>
    <message>
        <source>The engraver is connected over the network and now also by USB.
Switch to the USB connection?</source>
        <translation>La graveuse est connectée par le réseau et maintenant aussi par USB.
Passer à la connexion USB&#xa0;?</translation>
    </message>
</context>
<context>
    <name>ContourDialog</name>
    <message>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>High Threshold</source>
        <translation>Seuil haut</translation>
    </message>
    <message>
        <source>Noise ignore</source>
        <translation>Ignorer le bruit</translation>
    </message>
    <message>
        <source>Smoothness</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>Extract contours</source>
        <translation>Extraire les contours</translation>
    </message>
</context>
<context>
    <name>CustomMaterialDialog</name>
    <message>
        <source>Edit material</source>
        <translation>Modifier le matériau</translation>
    </message>
    <message>
        <source>New material</source>
        <translation>Nouveau matériau</translation>
    </message>
    <message>
        <source>The material could not be saved.</source>
        <translation>Le matériau n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Thickness (mm)</source>
        <translation>Épaisseur (mm)</translation>
    </message>
    <message>
        <source>Non-standard</source>
        <translation>Non standard</translation>
    </message>
    <message>
        <source>Per laser power: power %, speed mm/min and passes</source>
        <translation>Par puissance laser&#xa0;: puissance %, vitesse mm/min et passes</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Découpe</translation>
    </message>
    <message>
        <source>Engrave</source>
        <translation>Gravure</translation>
    </message>
    <message>
        <source>Add a laser power</source>
        <translation>Ajouter une puissance laser</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete material</source>
        <translation>Supprimer le matériau</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>Supprimer «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The picture could not be copied; try again.</source>
        <translation>L&apos;image n&apos;a pas pu être copiée&#xa0;; réessayez.</translation>
    </message>
    <message>
        <source>The picture upload timed out; try again.</source>
        <translation>Le délai d&apos;envoi de l&apos;image a expiré&#xa0;; réessayez.</translation>
    </message>
    <message>
        <source>The picture is uploaded.</source>
        <translation>L&apos;image a été envoyée.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>Envoi en cours…</translation>
    </message>
    <message>
        <source>Choose a picture</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.svg)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.gif *.svg)</translation>
    </message>
</context>
<context>
    <name>DesignToolBar</name>
    <message>
        <source>Select</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Select and transform shapes</source>
        <translation>Sélectionner et transformer des formes</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Move the view</source>
        <translation>Déplacer la vue</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Draw a line</source>
        <translation>Tracer une ligne</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Draw a rectangle</source>
        <translation>Tracer un rectangle</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Draw an ellipse</source>
        <translation>Tracer une ellipse</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygone</translation>
    </message>
    <message>
        <source>Draw a polygon</source>
        <translation>Tracer un polygone</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Plume</translation>
    </message>
    <message>
        <source>Draw a path point by point</source>
        <translation>Tracer un chemin point par point</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Place a text</source>
        <translation>Placer un texte</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mesurer</translation>
    </message>
    <message>
        <source>Measure a distance</source>
        <translation>Mesurer une distance</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Scinder</translation>
    </message>
    <message>
        <source>Split an outline along a line</source>
        <translation>Scinder un contour le long d&apos;une ligne</translation>
    </message>
    <message>
        <source>Edges of the polygon</source>
        <translation>Nombre de côtés du polygone</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Show the whole work area</source>
        <translation>Afficher toute la zone de travail</translation>
    </message>
    <message>
        <source>Firmware Flashing</source>
        <translation>Programmer le micrologiciel</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>Drawings of the image library</source>
        <translation>Dessins de la bibliothèque d&apos;images</translation>
    </message>
    <message>
        <source>Smart fill</source>
        <translation>Remplissage intelligent</translation>
    </message>
    <message>
        <source>Put a copy of the design on every workpiece like it in the camera photo</source>
        <translation>Placer une copie du motif sur chaque pièce semblable de la photo de la caméra</translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>Task Start </source>
        <translation>Début de la tâche </translation>
    </message>
    <message>
        <source>Border Start </source>
        <translation>Début du cadrage </translation>
    </message>
    <message>
        <source>Task Pause</source>
        <translation>Tâche en pause</translation>
    </message>
    <message>
        <source>Task Resume</source>
        <translation>Reprise de la tâche</translation>
    </message>
    <message>
        <source>Border Resume</source>
        <translation>Reprise du cadrage</translation>
    </message>
    <message>
        <source>Task Stop</source>
        <translation>Arrêt de la tâche</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Prise d&apos;origine</translation>
    </message>
    <message>
        <source>Query re-cut switch state:</source>
        <translation>Interrogation de l&apos;état de la recoupe&#xa0;:</translation>
    </message>
    <message>
        <source>Query re-cut speed and power:</source>
        <translation>Interrogation de la vitesse et de la puissance de recoupe&#xa0;:</translation>
    </message>
    <message>
        <source>Task End </source>
        <translation>Fin de la tâche </translation>
    </message>
</context>
<context>
    <name>DeviceCtl</name>
    <message>
        <source>Please input material perimeter or diameter</source>
        <translation>Veuillez saisir le périmètre ou le diamètre du matériau</translation>
    </message>
</context>
<context>
    <name>DeviceDialogs</name>
    <message>
        <source>Lid open</source>
        <translation>Couvercle ouvert</translation>
    </message>
    <message>
        <source>The lid is open. The engraver holds the job until it is closed.</source>
        <translation>Le couvercle est ouvert. La graveuse suspend la tâche jusqu&apos;à sa fermeture.</translation>
    </message>
    <message>
        <source>Engraver error</source>
        <translation>Erreur de la graveuse</translation>
    </message>
    <message>
        <source>Engraver alarm</source>
        <translation>Alarme de la graveuse</translation>
    </message>
    <message>
        <source>Homing failed</source>
        <translation>Échec de la prise d&apos;origine</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Erreur de connexion</translation>
    </message>
    <message>
        <source>The engraver refused a line of the job with error %1: %2
Further errors of this job are counted and told when it ends.</source>
        <translation>La graveuse a refusé une ligne de la tâche avec l&apos;erreur %1&#xa0;: %2
Les erreurs suivantes de cette tâche seront comptées et signalées à la fin.</translation>
    </message>
    <message>
        <source>The engraver refused a command with error %1: %2</source>
        <translation>La graveuse a refusé une commande avec l&apos;erreur %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Job finished with errors</source>
        <translation>Tâche terminée avec des erreurs</translation>
    </message>
    <message>
        <source>The job finished with 1 error.</source>
        <translation>La tâche s&apos;est terminée avec 1 erreur.</translation>
    </message>
    <message>
        <source>The job finished with %1 errors.</source>
        <translation>La tâche s&apos;est terminée avec %1 erreurs.</translation>
    </message>
    <message>
        <source>Engraver not responding</source>
        <translation>Le graveur ne répond pas</translation>
    </message>
    <message>
        <source>The engraver stopped answering, so it was disconnected; a running job was held. Check its cable and power, then connect again.</source>
        <translation>Le graveur ne répond plus et a été déconnecté ; une tâche en cours a été suspendue. Vérifiez son câble et son alimentation, puis reconnectez-le.</translation>
    </message>
    <message>
        <source>It took %1.</source>
        <translation>Durée : %1.</translation>
    </message>
    <message>
        <source>It took %1, estimated %2.</source>
        <translation>Durée : %1, estimée %2.</translation>
    </message>
    <message>
        <source>The job is done.</source>
        <translation>Le travail est terminé.</translation>
    </message>
</context>
<context>
    <name>DevicePanel</name>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Micrologiciel</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Position (mm)</source>
        <translation>Position (mm)</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Click to place</source>
        <translation>Placer par clic</translation>
    </message>
    <message>
        <source>Click on the canvas to move the laser head there</source>
        <translation>Cliquez sur le canevas pour y déplacer la tête laser</translation>
    </message>
    <message>
        <source>Laser off</source>
        <translation>Éteindre le laser</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Allumer le laser</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Réglages de l&apos;appareil</translation>
    </message>
</context>
<context>
    <name>DeviceRules</name>
    <message>
        <source>The angle data is abnormal: the engraver was moved or shaken.</source>
        <translation>Les données d&apos;inclinaison sont anormales&#xa0;: la graveuse a été déplacée ou secouée.</translation>
    </message>
    <message>
        <source>There is no G-code file on the memory card.</source>
        <translation>La carte mémoire ne contient aucun fichier G-code.</translation>
    </message>
    <message>
        <source>No airflow was detected.</source>
        <translation>Aucun flux d&apos;air n&apos;a été détecté.</translation>
    </message>
    <message>
        <source>A flame was detected.</source>
        <translation>Une flamme a été détectée.</translation>
    </message>
    <message>
        <source>The lens is contaminated.</source>
        <translation>La lentille est encrassée.</translation>
    </message>
    <message>
        <source>The laser module temperature is high.</source>
        <translation>La température du module laser est élevée.</translation>
    </message>
    <message>
        <source>The air pressure sensor is abnormal.</source>
        <translation>Le capteur de pression d&apos;air est défaillant.</translation>
    </message>
    <message>
        <source>The flame sensor is abnormal.</source>
        <translation>Le capteur de flamme est défaillant.</translation>
    </message>
    <message>
        <source>The lens sensor is abnormal.</source>
        <translation>Le capteur de lentille est défaillant.</translation>
    </message>
    <message>
        <source>The laser module has no LD temperature sensor.</source>
        <translation>Le module laser n&apos;a pas de capteur de température LD.</translation>
    </message>
    <message>
        <source>The LD sensor is short-circuited.</source>
        <translation>Le capteur LD est en court-circuit.</translation>
    </message>
    <message>
        <source>The laser module CPU temperature is too high.</source>
        <translation>La température du processeur du module laser est trop élevée.</translation>
    </message>
    <message>
        <source>The host CPU temperature is too high.</source>
        <translation>La température du processeur principal est trop élevée.</translation>
    </message>
    <message>
        <source>The lid is open. Close it before starting, framing or moving the head.</source>
        <translation>Le couvercle est ouvert. Fermez-le avant de démarrer, de cadrer ou de déplacer la tête.</translation>
    </message>
    <message>
        <source>The lid is not closed.</source>
        <translation>Le couvercle n&apos;est pas fermé.</translation>
    </message>
    <message>
        <source>The air pump closed loop is abnormal.</source>
        <translation>La boucle de régulation de la pompe à air est défaillante.</translation>
    </message>
    <message>
        <source>The laser head has hit a limit. Reset it or move the head away.</source>
        <translation>La tête laser a atteint une fin de course. Réinitialisez la graveuse ou éloignez la tête.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Erreur inconnue.</translation>
    </message>
    <message>
        <source>The air pressure is abnormal. Check the air pump pipe.</source>
        <translation>La pression d&apos;air est anormale. Vérifiez le tuyau de la pompe à air.</translation>
    </message>
    <message>
        <source>The laser module is overheating.</source>
        <translation>Le module laser surchauffe.</translation>
    </message>
    <message>
        <source>The engraver is tilted and has stopped.</source>
        <translation>La graveuse est inclinée et s&apos;est arrêtée.</translation>
    </message>
    <message>
        <source>The wrong field lens or laser is fitted.</source>
        <translation>La lentille de champ ou le laser installé ne convient pas.</translation>
    </message>
    <message>
        <source>Insert the engraver&apos;s USB key.</source>
        <translation>Insérez la clé USB de la graveuse.</translation>
    </message>
    <message>
        <source>The engraver reported error %1.</source>
        <translation>La graveuse a signalé l&apos;erreur %1.</translation>
    </message>
    <message>
        <source>Homing failed. Check that nothing blocks the laser head, then home again.</source>
        <translation>Échec de la prise d&apos;origine. Vérifiez que rien ne bloque la tête laser, puis relancez la prise d&apos;origine.</translation>
    </message>
    <message>
        <source>The engraver&apos;s port was not found. Check the cable.</source>
        <translation>Le port de la graveuse est introuvable. Vérifiez le câble.</translation>
    </message>
    <message>
        <source>The engraver&apos;s port is in use by another program or not permitted.</source>
        <translation>Le port de la graveuse est utilisé par un autre programme, ou son accès n&apos;est pas autorisé.</translation>
    </message>
    <message>
        <source>The engraver&apos;s port is already open.</source>
        <translation>Le port de la graveuse est déjà ouvert.</translation>
    </message>
    <message>
        <source>The engraver was unplugged.</source>
        <translation>La graveuse a été débranchée.</translation>
    </message>
    <message>
        <source>The engraver&apos;s port reported error %1.</source>
        <translation>Le port de la graveuse a signalé l&apos;erreur %1.</translation>
    </message>
    <message>
        <source>The engraver&apos;s report of missed places stopped before it was complete.</source>
        <translation>Le rapport des zones non découpées s&apos;est interrompu avant la fin.</translation>
    </message>
    <message>
        <source>No place needs cutting again.</source>
        <translation>Aucune zone n&apos;est à recouper.</translation>
    </message>
    <message>
        <source>The engraver gave no power or speed for cutting again.</source>
        <translation>La graveuse n&apos;a indiqué ni puissance ni vitesse pour la recoupe.</translation>
    </message>
    <message>
        <source>The engraver was disconnected during the report.</source>
        <translation>La graveuse a été déconnectée pendant le rapport.</translation>
    </message>
    <message>
        <source>No re-cut: %1</source>
        <translation>Pas de recoupe&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Framing</source>
        <translation>Cadrage</translation>
    </message>
    <message>
        <source>Engraving</source>
        <translation>Gravure</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Updating firmware</source>
        <translation>Mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>Supplementary cut</source>
        <translation>Recoupe</translation>
    </message>
    <message>
        <source>Framing paused</source>
        <translation>Cadrage en pause</translation>
    </message>
    <message>
        <source>Focusing</source>
        <translation>Mise au point</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>estimating…</source>
        <translation>estimation…</translation>
    </message>
</context>
<context>
    <name>DeviceSettings</name>
    <message>
        <source>Air strong / weak</source>
        <translation>Air fort / faible</translation>
    </message>
    <message>
        <source>Fan high / low</source>
        <translation>Ventilateur rapide / lent</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Fan runs on (s)</source>
        <translation>Post-ventilation (s)</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
    <message>
        <source>Flame detection</source>
        <translation>Détection de flamme</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevée</translation>
    </message>
    <message>
        <source>Re-cut missed places</source>
        <translation>Recouper les zones non découpées</translation>
    </message>
    <message>
        <source>After a cutting job the engraver reports the places it may not have cut through, and they can be cut again</source>
        <translation>Après une découpe, la graveuse signale les zones qu&apos;elle n&apos;a peut-être pas entièrement découpées, et celles-ci peuvent être recoupées</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsDialog</name>
    <message>
        <source>Device settings</source>
        <translation>Réglages de l&apos;appareil</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Work area (mm)</source>
        <translation>Zone de travail (mm)</translation>
    </message>
    <message>
        <source>Take the work area from the engraver</source>
        <translation>Reprendre la zone de la graveuse</translation>
    </message>
    <message>
        <source>Laser origin</source>
        <translation>Origine du laser</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>Laser pointer offset (mm)</source>
        <translation>Décalage du pointeur (mm)</translation>
    </message>
    <message>
        <source>Engraver</source>
        <translation>Graveuse</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>Micrologiciel %1</translation>
    </message>
    <message>
        <source>Update the firmware</source>
        <translation>Mettre à jour le micrologiciel</translation>
    </message>
    <message>
        <source>AF calibration</source>
        <translation>Calibrage AF</translation>
    </message>
    <message>
        <source>Autofocus data repair</source>
        <translation>Réparer les données de mise au point</translation>
    </message>
    <message>
        <source>Job-time estimate</source>
        <translation>Estimation de la durée du travail</translation>
    </message>
</context>
<context>
    <name>FactoryEnvironment</name>
    <message>
        <source>Test environment</source>
        <translation>Environnement de test</translation>
    </message>
    <message>
        <source>Pre-release environment</source>
        <translation>Environnement de préproduction</translation>
    </message>
    <message>
        <source>Production environment</source>
        <translation>Environnement de production</translation>
    </message>
    <message>
        <source>Production environment (accelerated proxy)</source>
        <translation>Environnement de production (proxy accéléré)</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>User feedback</source>
        <translation>Avis des utilisateurs</translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>L&apos;e-mail ne peut pas être vide</translation>
    </message>
    <message>
        <source>The specific description cannot be empty</source>
        <translation>La description détaillée ne peut pas être vide</translation>
    </message>
    <message>
        <source>The title cannot be empty</source>
        <translation>Le titre ne peut pas être vide</translation>
    </message>
    <message>
        <source>Suggestion cannot be empty</source>
        <translation>La suggestion ne peut pas être vide</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problème</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Suggestion</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Please fill in</source>
        <translation>Veuillez remplir</translation>
    </message>
    <message>
        <source>Problem category</source>
        <translation>Catégorie du problème</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Specific description</source>
        <translation>Description détaillée</translation>
    </message>
    <message>
        <source>Upload attachments</source>
        <translation>Joindre des fichiers</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Tips: If you encounter file parsing errors or software and hardware operation problems during use, please upload VNX files or videos</source>
        <translation>Astuce : en cas d&apos;erreur de lecture de fichier ou de problème de fonctionnement du logiciel ou de l&apos;appareil, joignez les fichiers VNX ou des vidéos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
</context>
<context>
    <name>FeedbackReporter</name>
    <message>
        <source>Software crashed</source>
        <translation>Plantage du logiciel</translation>
    </message>
    <message>
        <source>Device connection failed</source>
        <translation>Échec de connexion à l&apos;appareil</translation>
    </message>
    <message>
        <source>Device operation abnormalities</source>
        <translation>Fonctionnement anormal de l&apos;appareil</translation>
    </message>
    <message>
        <source>Unable to log in</source>
        <translation>Connexion au compte impossible</translation>
    </message>
    <message>
        <source>Camera photo taking failed</source>
        <translation>Échec de la prise de photo</translation>
    </message>
    <message>
        <source>Cannot find the desired function</source>
        <translation>Fonction recherchée introuvable</translation>
    </message>
    <message>
        <source>Canvas interaction is not friendly</source>
        <translation>Canevas peu pratique à utiliser</translation>
    </message>
    <message>
        <source>Software learning difficulties</source>
        <translation>Logiciel difficile à prendre en main</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>File parsing failed</source>
        <translation>Échec de lecture du fichier</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Envoi en cours</translation>
    </message>
    <message>
        <source>Submission cancelled</source>
        <translation>Envoi annulé</translation>
    </message>
    <message>
        <source>The total size of attachments cannot exceed 50MB</source>
        <translation>La taille totale des pièces jointes ne peut pas dépasser 50MB</translation>
    </message>
    <message>
        <source>Preparing to upload files:</source>
        <translation>Préparation de l&apos;envoi des fichiers&#xa0;:</translation>
    </message>
    <message>
        <source>File opening failed:</source>
        <translation>Échec d&apos;ouverture du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>The file is empty:</source>
        <translation>Le fichier est vide&#xa0;:</translation>
    </message>
    <message>
        <source>Upload failed:</source>
        <translation>Échec de l&apos;envoi&#xa0;:</translation>
    </message>
    <message>
        <source>File upload completed:</source>
        <translation>Fichier envoyé&#xa0;:</translation>
    </message>
    <message>
        <source>Submitting feedback information</source>
        <translation>Envoi des commentaires</translation>
    </message>
    <message>
        <source>Submit successfully</source>
        <translation>Envoi réussi</translation>
    </message>
    <message>
        <source>Submit failed:</source>
        <translation>Échec de l&apos;envoi&#xa0;:</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>FileChooserButton</name>
    <message>
        <source>This system offers no file chooser.</source>
        <translation>Ce système ne propose aucun sélecteur de fichiers.</translation>
    </message>
</context>
<context>
    <name>FirmwareFlasher</name>
    <message>
        <source>Could not get the camera calibration file: %1</source>
        <translation>Impossible d&apos;obtenir le fichier d&apos;étalonnage de la caméra&#xa0;: %1</translation>
    </message>
    <message>
        <source>Autofocus parameters are not calibrated: %1</source>
        <translation>Paramètres d&apos;autofocus non étalonnés&#xa0;: %1</translation>
    </message>
    <message>
        <source>There is no camera calibration to flash</source>
        <translation>Aucun étalonnage de caméra à programmer</translation>
    </message>
    <message>
        <source>Could not get the offline focus settings: %1</source>
        <translation>Impossible d&apos;obtenir la configuration de mise au point hors ligne&#xa0;: %1</translation>
    </message>
    <message>
        <source>Camera calibration</source>
        <translation>Étalonnage de la caméra</translation>
    </message>
    <message>
        <source>Camera parameters</source>
        <translation>Paramètres de la caméra</translation>
    </message>
    <message>
        <source>Focus calibration</source>
        <translation>Étalonnage de la mise au point</translation>
    </message>
    <message>
        <source>Focus parameters</source>
        <translation>Paramètres de mise au point</translation>
    </message>
    <message>
        <source>Laser head calibration</source>
        <translation>Étalonnage de la tête laser</translation>
    </message>
    <message>
        <source>Field lens calibration</source>
        <translation>Étalonnage de la lentille de champ</translation>
    </message>
    <message>
        <source>Camera alignment</source>
        <translation>Alignement de la caméra</translation>
    </message>
    <message>
        <source>Surface calibration</source>
        <translation>Étalonnage de surface</translation>
    </message>
    <message>
        <source>Only networked engravers are supported</source>
        <translation>Seuls les graveurs en réseau sont pris en charge</translation>
    </message>
    <message>
        <source>Could not get the device information: </source>
        <translation>Impossible d’obtenir les informations de l’appareil : </translation>
    </message>
    <message>
        <source>Error code: %1%2</source>
        <translation>Code d’erreur : %1%2</translation>
    </message>
    <message>
        <source>Flashing the SN failed; the focus parameters were not flashed</source>
        <translation>Échec du flashage du SN ; les paramètres de mise au point n’ont pas été flashés</translation>
    </message>
    <message>
        <source>Flashing the SN failed; the camera parameters were not flashed</source>
        <translation>Échec du flashage du SN ; les paramètres de la caméra n’ont pas été flashés</translation>
    </message>
    <message>
        <source>Flashing failed</source>
        <translation>Échec du flashage</translation>
    </message>
    <message>
        <source>The camera settings file is empty</source>
        <translation>Le fichier de réglages de la caméra est vide</translation>
    </message>
    <message>
        <source>The camera calibration data has not been uploaded</source>
        <translation>Les données d’étalonnage de la caméra n’ont pas été envoyées</translation>
    </message>
    <message>
        <source>The archive could not be created</source>
        <translation>L’archive n’a pas pu être créée</translation>
    </message>
    <message>
        <source>The archive cannot be read</source>
        <translation>L’archive ne peut pas être lue</translation>
    </message>
    <message>
        <source>Network error while uploading the file: %1</source>
        <translation>Erreur réseau lors de l’envoi du fichier : %1</translation>
    </message>
    <message>
        <source>File upload failed: %1</source>
        <translation>Échec de l’envoi du fichier : %1</translation>
    </message>
    <message>
        <source>The file was uploaded but the server gave no address for it</source>
        <translation>Le fichier a été envoyé, mais le serveur n’a pas donné son adresse</translation>
    </message>
    <message>
        <source>Network error while reporting the file: %1</source>
        <translation>Erreur réseau lors du signalement du fichier : %1</translation>
    </message>
    <message>
        <source>Reporting the file failed: %1</source>
        <translation>Échec du signalement du fichier : %1</translation>
    </message>
    <message>
        <source>Flashing the camera calibration failed</source>
        <translation>Échec du flashage de l’étalonnage de la caméra</translation>
    </message>
    <message>
        <source>No offline focus settings were found</source>
        <translation>Aucun réglage de mise au point hors ligne trouvé</translation>
    </message>
    <message>
        <source>The offline focus settings are not valid: </source>
        <translation>Les réglages de mise au point hors ligne ne sont pas valides : </translation>
    </message>
    <message>
        <source>Flashing the offline focus settings failed</source>
        <translation>Échec du flashage des réglages de mise au point hors ligne</translation>
    </message>
    <message>
        <source>Could not get the camera calibration</source>
        <translation>Impossible d’obtenir l’étalonnage de la caméra</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Code d’erreur : %1</translation>
    </message>
    <message>
        <source>Could not get the offline focus settings</source>
        <translation>Impossible d’obtenir les réglages de mise au point hors ligne</translation>
    </message>
    <message>
        <source>The autofocus parameters are not valid</source>
        <translation>Les paramètres de mise au point automatique ne sont pas valides</translation>
    </message>
    <message>
        <source>The QM44 focus settings could not be read (not a JSON object)</source>
        <translation>Les réglages de mise au point QM44 n’ont pas pu être lus (pas un objet JSON)</translation>
    </message>
    <message>
        <source>The QM44 focus settings are not marked as updated (updateTime empty or missing)</source>
        <translation>Les réglages de mise au point QM44 ne sont pas marqués comme mis à jour (updateTime vide ou absent)</translation>
    </message>
    <message>
        <source>The offline focus settings file is empty</source>
        <translation>Le fichier des réglages de mise au point hors ligne est vide</translation>
    </message>
    <message>
        <source>Could not get the IoT settings</source>
        <translation>Impossible d’obtenir les réglages IoT</translation>
    </message>
    <message>
        <source>Could not get the server settings</source>
        <translation>Impossible d’obtenir les réglages du serveur</translation>
    </message>
    <message>
        <source>IoT report failed: </source>
        <translation>Échec du rapport IoT : </translation>
    </message>
    <message>
        <source>Settings report failed: </source>
        <translation>Échec du rapport des réglages : </translation>
    </message>
    <message>
        <source>IoT factory reset failed: </source>
        <translation>Échec de la réinitialisation IoT : </translation>
    </message>
    <message>
        <source>Factory reset of the device failed</source>
        <translation>Échec de la réinitialisation d’usine de l’appareil</translation>
    </message>
    <message>
        <source>The YAML file is malformed; not every required parameter could be read</source>
        <translation>Le fichier YAML est mal formé ; tous les paramètres requis n’ont pas pu être lus</translation>
    </message>
    <message>
        <source>Parameter check failed: k=%1, b=%2, initialX=%3, initialY=%4, scale=%5, dist=%6, initZ=%7, focusD=%8, RoI=[%9,%10,%11,%12], offsetX=%13, offsetY=%14</source>
        <translation>Échec de la vérification des paramètres : k=%1, b=%2, initialX=%3, initialY=%4, scale=%5, dist=%6, initZ=%7, focusD=%8, RoI=[%9,%10,%11,%12], offsetX=%13, offsetY=%14</translation>
    </message>
    <message>
        <source>The focus settings file has the wrong form</source>
        <translation>Le fichier de réglages de mise au point n’a pas la bonne forme</translation>
    </message>
</context>
<context>
    <name>FirmwareFlasherDialog</name>
    <message>
        <source>Firmware Flashing</source>
        <translation>Programmer le micrologiciel</translation>
    </message>
    <message>
        <source> (working)</source>
        <translation> (en cours)</translation>
    </message>
    <message>
        <source>Please connect the device first</source>
        <translation>Veuillez d&apos;abord connecter l&apos;appareil</translation>
    </message>
    <message>
        <source>1. Flash production codes</source>
        <translation>1. Écriture des codes de production</translation>
    </message>
    <message>
        <source>Barcode scanner</source>
        <translation>Lecteur de codes-barres</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>Code SN</translation>
    </message>
    <message>
        <source>Type it or scan it with the barcode scanner</source>
        <translation>Saisie manuelle ou par lecteur de codes-barres</translation>
    </message>
    <message>
        <source>Flashed</source>
        <translation>Écrit</translation>
    </message>
    <message>
        <source>Not flashed</source>
        <translation>Non écrit</translation>
    </message>
    <message>
        <source>DN</source>
        <translation>Code DN</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>2. Device information</source>
        <translation>2. Informations de l&apos;appareil</translation>
    </message>
    <message>
        <source>Flash SN</source>
        <translation>Écrire le SN</translation>
    </message>
    <message>
        <source>Device calibration</source>
        <translation>Étalonnage de l&apos;appareil</translation>
    </message>
    <message>
        <source>Cloud platform sync</source>
        <translation>Synchronisation avec la plateforme cloud</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Adresse du serveur</translation>
    </message>
    <message>
        <source>IoT report status:</source>
        <translation>État du rapport IoT&#xa0;:</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Non envoyé</translation>
    </message>
    <message>
        <source>Configuration report status:</source>
        <translation>État du rapport de configuration&#xa0;:</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Réinitialisation d&apos;usine</translation>
    </message>
    <message>
        <source>Upload Data</source>
        <translation>Envoyer les données</translation>
    </message>
    <message>
        <source>The device and its cloud records will be reset to factory state. Continue?</source>
        <translation>L&apos;appareil et ses données dans le cloud seront remis à l&apos;état d&apos;usine. Continuer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateDialog</name>
    <message>
        <source>Firmware update</source>
        <translation>Mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>Updating the firmware. Keep the engraver connected and switched on.</source>
        <translation>Mise à jour du micrologiciel en cours. Laissez la graveuse connectée et allumée.</translation>
    </message>
    <message>
        <source>The firmware was updated.</source>
        <translation>Le micrologiciel a été mis à jour.</translation>
    </message>
    <message>
        <source>The firmware update failed. The engraver keeps its previous firmware.</source>
        <translation>La mise à jour du micrologiciel a échoué. La graveuse conserve son micrologiciel précédent.</translation>
    </message>
    <message>
        <source>A new firmware is ready for your engraver (now %1). Update it now?</source>
        <translation>Un nouveau micrologiciel est disponible pour votre graveuse (version actuelle&#xa0;: %1). Mettre à jour maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The downloaded firmware was changed on this computer since its download and was not sent. The engraver keeps its firmware; the package is downloaded again when the engraver next connects.</source>
        <translation>Le micrologiciel téléchargé a été modifié sur cet ordinateur depuis son téléchargement et n&apos;a pas été envoyé. La graveuse garde son micrologiciel ; le paquet sera de nouveau téléchargé à la prochaine connexion.</translation>
    </message>
    <message>
        <source>The engraver is writing the new firmware and can no longer stop. Keep it switched on and connected; this window may be closed, the update goes on.</source>
        <translation>Le graveur écrit le nouveau micrologiciel et ne peut plus s’arrêter. Laissez-le allumé et connecté ; cette fenêtre peut être fermée, la mise à jour continue.</translation>
    </message>
    <message>
        <source>The firmware update was cancelled. The engraver keeps its previous firmware.</source>
        <translation>La mise à jour du micrologiciel a été annulée. Le graveur garde son micrologiciel précédent.</translation>
    </message>
    <message>
        <source>The engraver stopped answering while it wrote the new firmware. Switch it off and on again and connect it; if it does not start, update it over USB.</source>
        <translation>Le graveur a cessé de répondre pendant l’écriture du nouveau micrologiciel. Éteignez-le, rallumez-le et connectez-le ; s’il ne démarre pas, mettez-le à jour par USB.</translation>
    </message>
    <message>
        <source>Firmware %1 is ready for your engraver, which has %2. Update it now?</source>
        <translation>Le micrologiciel %1 est prêt pour votre graveur, qui a %2. Le mettre à jour maintenant ?</translation>
    </message>
</context>
<context>
    <name>FocusCalibController</name>
    <message>
        <source>no details</source>
        <translation>sans détails</translation>
    </message>
</context>
<context>
    <name>FocusErrorText</name>
    <message>
        <source>Timeout: the media service did not answer.</source>
        <translation>Délai dépassé : le service multimédia n&apos;a pas répondu.</translation>
    </message>
    <message>
        <source>Timeout: the configuration service did not answer.</source>
        <translation>Délai dépassé : le service de configuration n&apos;a pas répondu.</translation>
    </message>
    <message>
        <source>Timeout: the device management service did not answer.</source>
        <translation>Délai dépassé : le service de gestion des appareils n&apos;a pas répondu.</translation>
    </message>
    <message>
        <source>Timeout: the alarm service did not answer.</source>
        <translation>Délai dépassé : le service d&apos;alarme n&apos;a pas répondu.</translation>
    </message>
    <message>
        <source>The jog move did not reach its target position.</source>
        <translation>Le déplacement manuel n&apos;a pas atteint sa position cible.</translation>
    </message>
    <message>
        <source>The camera exposure could not be set.</source>
        <translation>L&apos;exposition de la caméra n&apos;a pas pu être réglée.</translation>
    </message>
    <message>
        <source>The focus indicator spot was not detected.</source>
        <translation>Le point indicateur de mise au point n&apos;a pas été détecté.</translation>
    </message>
    <message>
        <source>The camera could not take a photo.</source>
        <translation>La caméra n&apos;a pas pu prendre de photo.</translation>
    </message>
    <message>
        <source>Unknown error in the offline autofocus.</source>
        <translation>Erreur inconnue dans la mise au point automatique hors ligne.</translation>
    </message>
    <message>
        <source>Offline autofocus: the machine&apos;s lid is not closed.</source>
        <translation>Mise au point automatique hors ligne : le capot de la machine n&apos;est pas fermé.</translation>
    </message>
    <message>
        <source>A hard limit was triggered. The machine may have lost its position in the sudden stop; homing again is strongly recommended.</source>
        <translation>Une butée matérielle a été déclenchée. La machine a peut-être perdu sa position lors de l&apos;arrêt brusque ; un nouveau retour à l&apos;origine est fortement recommandé.</translation>
    </message>
    <message>
        <source>Reset during a move. The machine may have lost its position in the sudden stop; homing again is strongly recommended.</source>
        <translation>Réinitialisation pendant un déplacement. La machine a peut-être perdu sa position lors de l&apos;arrêt brusque ; un nouveau retour à l&apos;origine est fortement recommandé.</translation>
    </message>
    <message>
        <source>Unknown error code: %1</source>
        <translation>Code d&apos;erreur inconnu : %1</translation>
    </message>
</context>
<context>
    <name>GrblAlarms</name>
    <message>
        <source>A hard limit switch was hit. The machine stopped at once and its position is probably lost; home it again.</source>
        <translation>Un fin de course matériel a été atteint. La machine s&apos;est arrêtée net et sa position est probablement perdue ; refaites la prise d&apos;origine.</translation>
    </message>
    <message>
        <source>The motion&apos;s target lies beyond the machine&apos;s travel (soft limit). The position was kept; the alarm may be unlocked.</source>
        <translation>La cible du mouvement dépasse la course de la machine (limite logicielle). La position est conservée ; l&apos;alarme peut être déverrouillée.</translation>
    </message>
    <message>
        <source>The controller was reset while moving. Its position cannot be trusted and steps may be lost; home it again.</source>
        <translation>Le contrôleur a été réinitialisé en mouvement. Sa position n&apos;est pas fiable et des pas peuvent être perdus ; refaites la prise d&apos;origine.</translation>
    </message>
    <message>
        <source>Probe failed: the probe was not in the expected state before the probing cycle started.</source>
        <translation>Échec du palpage : le palpeur n&apos;était pas dans l&apos;état attendu avant le début du cycle.</translation>
    </message>
    <message>
        <source>Probe failed: the probe did not touch the workpiece within the programmed travel.</source>
        <translation>Échec du palpage : le palpeur n&apos;a pas touché la pièce dans la course programmée.</translation>
    </message>
    <message>
        <source>Homing failed: the homing cycle was reset while it ran.</source>
        <translation>Échec de la prise d&apos;origine : le cycle a été réinitialisé pendant son exécution.</translation>
    </message>
    <message>
        <source>Homing failed: the safety door was opened during the homing cycle.</source>
        <translation>Échec de la prise d&apos;origine : la porte de sécurité a été ouverte pendant le cycle.</translation>
    </message>
    <message>
        <source>Homing failed: pulling off did not clear the limit switch. Check the wiring or increase the pull-off distance.</source>
        <translation>Échec de la prise d&apos;origine : le dégagement n&apos;a pas libéré le fin de course. Vérifiez le câblage ou augmentez la distance de dégagement.</translation>
    </message>
    <message>
        <source>Homing failed: no limit switch was found within the search distance. Check the wiring or the maximum travel.</source>
        <translation>Échec de la prise d&apos;origine : aucun fin de course trouvé dans la distance de recherche. Vérifiez le câblage ou la course maximale.</translation>
    </message>
    <message>
        <source>Homing failed: the second limit switch of a dual-motor axis was not found.</source>
        <translation>Échec de la prise d&apos;origine : le second fin de course d&apos;un axe à deux moteurs est introuvable.</translation>
    </message>
    <message>
        <source>The controller raised alarm %1, whose meaning is not known.</source>
        <translation>Le contrôleur a levé l&apos;alarme %1, dont la signification est inconnue.</translation>
    </message>
</context>
<context>
    <name>GrblErrors</name>
    <message>
        <source>A G-code word has no letter.</source>
        <translation>Un mot G-code n&apos;a pas de lettre.</translation>
    </message>
    <message>
        <source>A G-code word&apos;s value is missing or is not a valid number.</source>
        <translation>La valeur d&apos;un mot G-code est absente ou n&apos;est pas un nombre valide.</translation>
    </message>
    <message>
        <source>The &apos;$&apos; system command is not recognised or not supported.</source>
        <translation>La commande système &apos;$&apos; n&apos;est pas reconnue ou n&apos;est pas prise en charge.</translation>
    </message>
    <message>
        <source>A negative value was given where a positive one is expected.</source>
        <translation>Une valeur négative a été donnée là où une valeur positive est attendue.</translation>
    </message>
    <message>
        <source>Homing is not enabled in the controller&apos;s settings.</source>
        <translation>La prise d&apos;origine n&apos;est pas activée dans les réglages du contrôleur.</translation>
    </message>
    <message>
        <source>The step pulse time must be longer than 3 microseconds.</source>
        <translation>La durée d&apos;impulsion de pas doit être supérieure à 3 microsecondes.</translation>
    </message>
    <message>
        <source>Reading the controller&apos;s EEPROM failed; its settings were reset to the defaults.</source>
        <translation>La lecture de l&apos;EEPROM du contrôleur a échoué&#xa0;; ses réglages ont été réinitialisés aux valeurs par défaut.</translation>
    </message>
    <message>
        <source>This &apos;$&apos; command works only while the controller is idle.</source>
        <translation>Cette commande &apos;$&apos; ne fonctionne que lorsque le contrôleur est au repos.</translation>
    </message>
    <message>
        <source>G-code is locked out while the controller is in an alarm or jogging. Unlock it or home it first.</source>
        <translation>Le G-code est bloqué tant que le contrôleur est en alarme ou en déplacement manuel. Déverrouillez-le ou faites d&apos;abord la prise d&apos;origine.</translation>
    </message>
    <message>
        <source>Soft limits need homing to be enabled.</source>
        <translation>Les limites logicielles nécessitent que la prise d&apos;origine soit activée.</translation>
    </message>
    <message>
        <source>The line is longer than the controller accepts; it was not run.</source>
        <translation>La ligne est plus longue que ce qu&apos;accepte le contrôleur&#xa0;; elle n&apos;a pas été exécutée.</translation>
    </message>
    <message>
        <source>The setting would make the step rate exceed what the controller supports.</source>
        <translation>Avec ce réglage, la fréquence de pas dépasserait celle prise en charge par le contrôleur.</translation>
    </message>
    <message>
        <source>The safety door was detected open.</source>
        <translation>L&apos;ouverture de la porte de sécurité a été détectée.</translation>
    </message>
    <message>
        <source>The build information or start-up line is too long to store.</source>
        <translation>Les informations de build ou la ligne de démarrage sont trop longues pour être enregistrées.</translation>
    </message>
    <message>
        <source>The jog target lies beyond the machine&apos;s travel; the jog was ignored.</source>
        <translation>La cible du déplacement manuel est hors de la course de la machine&#xa0;; le déplacement a été ignoré.</translation>
    </message>
    <message>
        <source>The jog command has no &apos;=&apos; or holds G-code that a jog may not.</source>
        <translation>La commande de déplacement manuel n&apos;a pas de &apos;=&apos; ou contient du G-code non autorisé pour un déplacement manuel.</translation>
    </message>
    <message>
        <source>Laser mode needs PWM output.</source>
        <translation>Le mode laser nécessite une sortie PWM.</translation>
    </message>
    <message>
        <source>The block holds an unsupported or invalid G-code command.</source>
        <translation>Le bloc contient une commande G-code non prise en charge ou non valide.</translation>
    </message>
    <message>
        <source>The block holds more than one G-code command of the same modal group.</source>
        <translation>Le bloc contient plusieurs commandes G-code du même groupe modal.</translation>
    </message>
    <message>
        <source>No feed rate has been set.</source>
        <translation>Aucune vitesse d&apos;avance n&apos;a été définie.</translation>
    </message>
    <message>
        <source>A G-code command in the block needs an integer value.</source>
        <translation>Une commande G-code du bloc nécessite une valeur entière.</translation>
    </message>
    <message>
        <source>The block holds more than one G-code command that uses axis words.</source>
        <translation>Le bloc contient plusieurs commandes G-code utilisant des mots d&apos;axe.</translation>
    </message>
    <message>
        <source>A G-code word is repeated in the block.</source>
        <translation>Un mot G-code est répété dans le bloc.</translation>
    </message>
    <message>
        <source>The block has no axis words for a command that needs them.</source>
        <translation>Le bloc ne contient aucun mot d&apos;axe pour une commande qui en a besoin.</translation>
    </message>
    <message>
        <source>The line number is invalid.</source>
        <translation>Le numéro de ligne n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>A G-code command lacks a value word it needs.</source>
        <translation>Une commande G-code n&apos;a pas le mot de valeur dont elle a besoin.</translation>
    </message>
    <message>
        <source>The G59.x work coordinate systems are not supported.</source>
        <translation>Les systèmes de coordonnées de travail G59.x ne sont pas pris en charge.</translation>
    </message>
    <message>
        <source>G53 is allowed only with the G0 and G1 motion modes.</source>
        <translation>G53 n&apos;est autorisé qu&apos;avec les modes de déplacement G0 et G1.</translation>
    </message>
    <message>
        <source>The block has axis words that no command or modal state uses.</source>
        <translation>Le bloc contient des mots d&apos;axe qu&apos;aucune commande ni aucun état modal n&apos;utilise.</translation>
    </message>
    <message>
        <source>G2 and G3 arcs need at least one axis word in the plane.</source>
        <translation>Les arcs G2 et G3 nécessitent au moins un mot d&apos;axe dans le plan.</translation>
    </message>
    <message>
        <source>The motion command&apos;s target is invalid.</source>
        <translation>La cible de la commande de déplacement n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>The arc radius is invalid.</source>
        <translation>Le rayon de l&apos;arc n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>G2 and G3 arcs need at least one offset word in the plane.</source>
        <translation>Les arcs G2 et G3 nécessitent au moins un mot de décalage dans le plan.</translation>
    </message>
    <message>
        <source>The block has value words that nothing uses.</source>
        <translation>Le bloc contient des mots de valeur qui ne sont pas utilisés.</translation>
    </message>
    <message>
        <source>The G43.1 tool length offset is not assigned to the tool length axis.</source>
        <translation>La compensation de longueur d&apos;outil G43.1 n&apos;est pas affectée à l&apos;axe de longueur d&apos;outil.</translation>
    </message>
    <message>
        <source>The tool number is larger than the controller supports.</source>
        <translation>Le numéro d&apos;outil dépasse la valeur prise en charge par le contrôleur.</translation>
    </message>
    <message>
        <source>The controller gave no meaning for this number.</source>
        <translation>Le contrôleur n&apos;a donné aucune signification pour ce numéro.</translation>
    </message>
</context>
<context>
    <name>GuideVideoDialog</name>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>GuideVideoWindow</name>
    <message>
        <source>Beginner&apos;s guide</source>
        <translation>Guide du débutant</translation>
    </message>
    <message>
        <source>The guide video could not be downloaded. It is tried again at the next start.</source>
        <translation>La vidéo du guide n&apos;a pas pu être téléchargée. Une nouvelle tentative aura lieu au prochain démarrage.</translation>
    </message>
    <message>
        <source>Checking the guide video...</source>
        <translation>Vérification de la vidéo du guide...</translation>
    </message>
    <message>
        <source>Downloading the guide video: %1%</source>
        <translation>Téléchargement de la vidéo du guide&#xa0;: %1%</translation>
    </message>
</context>
<context>
    <name>HttpCapture</name>
    <message>
        <source>The engraver sent no photo. Check that it is connected and switched on, then take the photo again.</source>
        <translation>Le graveur n’a envoyé aucune photo. Vérifiez qu’il est connecté et allumé, puis reprenez la photo.</translation>
    </message>
    <message>
        <source>The engraver&apos;s photo could not be read. Take the photo again; if it keeps failing, switch the engraver off and on.</source>
        <translation>La photo du graveur n’a pas pu être lue. Reprenez-la ; si l’échec persiste, éteignez puis rallumez le graveur.</translation>
    </message>
    <message>
        <source>The engraver&apos;s photo did not come in time. Check its connection, then take the photo again.</source>
        <translation>La photo du graveur n’est pas arrivée à temps. Vérifiez la connexion, puis reprenez la photo.</translation>
    </message>
</context>
<context>
    <name>HttpDevice</name>
    <message>
        <source>The job was not uploaded: %1</source>
        <translation>La tâche n&apos;a pas été envoyée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The frame was not uploaded: %1</source>
        <translation>Le cadrage n&apos;a pas été envoyé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Framing did not start: %1</source>
        <translation>Le cadrage n&apos;a pas démarré&#xa0;: %1</translation>
    </message>
    <message>
        <source>The connection to the engraver was lost during the job: the job was interrupted. Check the engraver before you start it again.</source>
        <translation>La connexion à la graveuse a été perdue pendant la tâche&#xa0;: la tâche a été interrompue. Vérifiez la graveuse avant de relancer la tâche.</translation>
    </message>
    <message>
        <source>The job was not paused: %1</source>
        <translation>La tâche n&apos;a pas été mise en pause&#xa0;: %1</translation>
    </message>
    <message>
        <source>The job was not resumed: %1</source>
        <translation>La tâche n&apos;a pas été reprise&#xa0;: %1</translation>
    </message>
    <message>
        <source>The job was not stopped: %1</source>
        <translation>La tâche n&apos;a pas été arrêtée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The laser was not switched on: %1</source>
        <translation>Le laser n&apos;a pas été allumé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The laser was not switched off: %1</source>
        <translation>Le laser n&apos;a pas été éteint&#xa0;: %1</translation>
    </message>
    <message>
        <source>Framing was not stopped: %1</source>
        <translation>Le cadrage n&apos;a pas été arrêté&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ImageCropDialog</name>
    <message>
        <source>Image cropping</source>
        <translation>Recadrage de l&apos;image</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>The cropped picture could not be added</source>
        <translation>L&apos;image recadrée n&apos;a pas pu être ajoutée</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Crop ratio</source>
        <translation>Proportions du recadrage</translation>
    </message>
    <message>
        <source>Crop size</source>
        <translation>Taille du recadrage</translation>
    </message>
    <message>
        <source>W</source>
        <translation>L</translation>
    </message>
    <message>
        <source>The ratio is free</source>
        <translation>Les proportions sont libres</translation>
    </message>
    <message>
        <source>Free the ratio</source>
        <translation>Libérer les proportions</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
</context>
<context>
    <name>ImageEditTool</name>
    <message>
        <source>Background removal is already running</source>
        <translation>La suppression de l&apos;arrière-plan est déjà en cours</translation>
    </message>
    <message>
        <source>No picture is loaded</source>
        <translation>Aucune image n&apos;est chargée</translation>
    </message>
    <message>
        <source>Please log in to use background removal</source>
        <translation>Veuillez vous connecter pour utiliser la suppression de l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Background removal failed</source>
        <translation>Échec de la suppression de l&apos;arrière-plan</translation>
    </message>
</context>
<context>
    <name>ImageLibraryPanel</name>
    <message>
        <source>Image library</source>
        <translation>Bibliothèque d&apos;images</translation>
    </message>
    <message>
        <source>Basic shape</source>
        <translation>Formes de base</translation>
    </message>
    <message>
        <source>Animal</source>
        <translation>Animaux</translation>
    </message>
    <message>
        <source>Plant</source>
        <translation>Plantes</translation>
    </message>
    <message>
        <source>Fruit and vegetables</source>
        <translation>Fruits et légumes</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Nourriture</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Motifs</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Decorative frame</source>
        <translation>Cadres décoratifs</translation>
    </message>
    <message>
        <source>Image import successful</source>
        <translation>Importation de l&apos;image réussie</translation>
    </message>
    <message>
        <source>Image import failed</source>
        <translation>Échec de l&apos;importation de l&apos;image</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Collected</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Hottest</source>
        <translation>Populaires</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>Search by name</source>
        <translation>Rechercher par nom</translation>
    </message>
    <message>
        <source>The library has not been downloaded yet.</source>
        <translation>La bibliothèque n&apos;a pas encore été téléchargée.</translation>
    </message>
    <message>
        <source>No drawing matches.</source>
        <translation>Aucun dessin ne correspond.</translation>
    </message>
    <message>
        <source>My images</source>
        <translation>Mes images</translation>
    </message>
</context>
<context>
    <name>ImageTile</name>
    <message>
        <source>Import %1</source>
        <translation>Importer %1</translation>
    </message>
</context>
<context>
    <name>InfraredCalibration</name>
    <message>
        <source>Autofocus Calibration Tool</source>
        <translation>Outil d&apos;étalonnage de l&apos;autofocus</translation>
    </message>
    <message>
        <source>The calibration parameters are wrong. Please calibrate again!</source>
        <translation>Les paramètres d&apos;étalonnage sont incorrects, veuillez refaire l&apos;étalonnage&#xa0;!</translation>
    </message>
    <message>
        <source>Current camera type:</source>
        <translation>Type de caméra actuel&#xa0;:</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Enter 1 to 1000</source>
        <translation>Saisir 1 à 1000</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
    <message>
        <source>Click &quot;Set&quot; to turn the light off, initialize initZ and set the exposure</source>
        <translation>Cliquez sur «&#xa0;Définir&#xa0;» pour éteindre l&apos;éclairage, initialiser initZ et régler l&apos;exposition</translation>
    </message>
    <message>
        <source>The fill light stays off throughout. Keep the lid closed!</source>
        <translation>L&apos;éclairage d&apos;appoint reste éteint pendant toute l&apos;opération&#xa0;; gardez le couvercle fermé&#xa0;!</translation>
    </message>
    <message>
        <source>1. Calibration</source>
        <translation>1. Étalonnage</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Épaisseur&#xa0;:</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Étalonner</translation>
    </message>
    <message>
        <source>Generate Calibration File</source>
        <translation>Générer le fichier d&apos;étalonnage</translation>
    </message>
    <message>
        <source>2. Online focus</source>
        <translation>2. Mise au point en ligne</translation>
    </message>
    <message>
        <source>Online Focus</source>
        <translation>Mise au point en ligne</translation>
    </message>
    <message>
        <source>3. YML compensation</source>
        <translation>3. Compensation Yml</translation>
    </message>
    <message>
        <source>YML Compensation</source>
        <translation>Compensation Yml</translation>
    </message>
    <message>
        <source>4. Write to firmware</source>
        <translation>4. Écriture dans le micrologiciel</translation>
    </message>
    <message>
        <source>Write to Firmware</source>
        <translation>Écrire dans le micrologiciel</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>JobControls</name>
    <message>
        <source>Job not started</source>
        <translation>Tâche non démarrée</translation>
    </message>
    <message>
        <source>There is nothing to engrave: no shape lies on a layer that is output.</source>
        <translation>Rien à graver&#xa0;: aucune forme ne se trouve sur un calque à graver.</translation>
    </message>
    <message>
        <source>No shape lies inside the work area.</source>
        <translation>Aucune forme ne se trouve dans la zone de travail.</translation>
    </message>
    <message>
        <source>A layer to engrave has no power, speed or passes.</source>
        <translation>Un calque à graver n&apos;a pas de puissance, de vitesse ou de nombre de passes.</translation>
    </message>
    <message>
        <source>The job could not be prepared.</source>
        <translation>La tâche n&apos;a pas pu être préparée.</translation>
    </message>
    <message>
        <source>A job is being prepared already.</source>
        <translation>Une tâche est déjà en préparation.</translation>
    </message>
    <message>
        <source>The engraver did not take the job.</source>
        <translation>La graveuse n&apos;a pas accepté la tâche.</translation>
    </message>
    <message>
        <source>Nothing to frame</source>
        <translation>Rien à cadrer</translation>
    </message>
    <message>
        <source>Add a shape on a layer that is output, then frame again.</source>
        <translation>Ajoutez une forme sur un calque à graver, puis relancez le cadrage.</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Cadrage</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Hull</source>
        <translation>Enveloppe</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>Fixed rectangle</source>
        <translation>Rectangle fixe</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Width × height (mm)</source>
        <translation>Largeur × hauteur (mm)</translation>
    </message>
    <message>
        <source>Continue frame</source>
        <translation>Poursuivre le cadrage</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Tâche</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Outside the work area</source>
        <translation>Hors de la zone de travail</translation>
    </message>
    <message>
        <source>Parts of the design lie outside the work area and will be left out.
Engrave anyway?</source>
        <translation>Certaines parties du motif sont hors de la zone de travail et seront ignorées.
Graver quand même&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>Finished with %n error(s)</source>
        <translation>
            <numerusform>Terminé avec %n erreur</numerusform>
            <numerusform>Terminé avec %n erreurs</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JobPlacement</name>
    <message>
        <source>Start from</source>
        <translation>Départ depuis</translation>
    </message>
    <message>
        <source>Absolute coordinates</source>
        <translation>Coordonnées absolues</translation>
    </message>
    <message>
        <source>Job origin</source>
        <translation>Origine de la tâche</translation>
    </message>
    <message>
        <source>The point of the design that starts where the laser head stands</source>
        <translation>Le point du dessin qui commence là où se trouve la tête laser</translation>
    </message>
    <message>
        <source>Current position</source>
        <translation>Position actuelle</translation>
    </message>
</context>
<context>
    <name>JogPad</name>
    <message>
        <source>Shift: five steps; Ctrl: a fifth of a step</source>
        <translation>Maj&#xa0;: cinq pas&#xa0;; Ctrl&#xa0;: un cinquième de pas</translation>
    </message>
    <message>
        <source>Step (mm)</source>
        <translation>Pas (mm)</translation>
    </message>
    <message>
        <source>Feed (mm/min)</source>
        <translation>Avance (mm/min)</translation>
    </message>
    <message>
        <source>Go to the origin</source>
        <translation>Aller à l&apos;origine</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Prise d&apos;origine</translation>
    </message>
    <message>
        <source>Reset work frame</source>
        <translation>Réinitialiser le repère de travail</translation>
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
        <translation>Origine Z</translation>
    </message>
    <message>
        <source>Home the Z axis</source>
        <translation>Prise d&apos;origine de l&apos;axe Z</translation>
    </message>
</context>
<context>
    <name>LayerPanel</name>
    <message>
        <source>Layers</source>
        <translation>Calques</translation>
    </message>
    <message>
        <source>Add a layer</source>
        <translation>Ajouter un calque</translation>
    </message>
    <message>
        <source>Move the current layer up</source>
        <translation>Monter le calque actuel</translation>
    </message>
    <message>
        <source>Move the current layer down</source>
        <translation>Descendre le calque actuel</translation>
    </message>
    <message>
        <source>Delete the current layer and its shapes</source>
        <translation>Supprimer le calque actuel et ses formes</translation>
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
        <translation>Calque %1</translation>
    </message>
    <message>
        <source>Over-cut</source>
        <translation>Surcoupe</translation>
    </message>
    <message>
        <source>Cut offset</source>
        <translation>Décalage de coupe</translation>
    </message>
    <message>
        <source>Over-scan</source>
        <translation>Surbalayage</translation>
    </message>
    <message>
        <source>Fill interval</source>
        <translation>Intervalle de remplissage</translation>
    </message>
</context>
<context>
    <name>LayerRow</name>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Découpe</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Engrave this layer</source>
        <translation>Graver ce calque</translation>
    </message>
    <message>
        <source>Show this layer on the canvas</source>
        <translation>Afficher ce calque sur le canevas</translation>
    </message>
    <message>
        <source>Air assist while this layer is worked</source>
        <translation>Assistance d&apos;air pendant ce calque</translation>
    </message>
    <message>
        <source>Over-cut, cut offset, over-scan and fill interval</source>
        <translation>Surcoupe, décalage de coupe, surbalayage et intervalle de remplissage</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Power %</source>
        <translation>Puissance %</translation>
    </message>
    <message>
        <source>Passes</source>
        <translation>Passes</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Log in</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Network error. Please try again later</source>
        <translation>Erreur réseau. Veuillez réessayer plus tard</translation>
    </message>
    <message>
        <source>Failed to get user information: </source>
        <translation>Impossible d&apos;obtenir les informations du compte : </translation>
    </message>
    <message>
        <source>Finish the login in your web browser; the program takes it over from there.</source>
        <translation>Terminez la connexion dans votre navigateur ; le programme la reprend ensuite.</translation>
    </message>
    <message>
        <source>Log in to your account in your web browser.</source>
        <translation>Connectez-vous à votre compte dans votre navigateur.</translation>
    </message>
    <message>
        <source>Web login</source>
        <translation>Connexion web</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Mot de passe oublié ?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>S&apos;inscrire</translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>The imported design is larger than the work area. Scale it down to fit?</source>
        <translation>Le motif importé est plus grand que la zone de travail. Le réduire pour qu&apos;il y tienne&#xa0;?</translation>
    </message>
    <message>
        <source>%1 no longer exists</source>
        <translation>%1 n&apos;existe plus</translation>
    </message>
    <message>
        <source>There is no shape to process in the work area.</source>
        <translation>La zone de travail ne contient aucune forme à traiter.</translation>
    </message>
    <message>
        <source>Cutting beyond the canvas boundary will be ignored. Do you want to continue?</source>
        <translation>Ce qui dépasse les bords du canevas sera ignoré. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>A G-code generation is still running; try again shortly.</source>
        <translation>Une génération de G-code est encore en cours&#xa0;; réessayez dans un instant.</translation>
    </message>
    <message>
        <source>G-code saved to %1</source>
        <translation>G-code enregistré dans %1</translation>
    </message>
    <message>
        <source>The G-code could not be written to %1</source>
        <translation>Le G-code n&apos;a pas pu être écrit dans %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>Effa&amp;cer la liste</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>&amp;Export G-code...</source>
        <translation>E&amp;xporter le G-code...</translation>
    </message>
    <message>
        <source>Export G-code</source>
        <translation>Exporter le G-code</translation>
    </message>
    <message>
        <source>&amp;Preview...</source>
        <translation>Aperç&amp;u...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Se&amp;ttings...</source>
        <translation>&amp;Paramètres...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Paste in P&amp;lace</source>
        <translation>Coller en &amp;place</translation>
    </message>
    <message>
        <source>D&amp;uplicate</source>
        <translation>&amp;Dupliquer</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Dese&amp;lect</source>
        <translation>Dés&amp;électionner</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Beginner&apos;s &amp;Guide...</source>
        <translation>&amp;Guide du débutant...</translation>
    </message>
    <message>
        <source>Save to &amp;Cloud...</source>
        <translation>Enregistrer dans le &amp;cloud...</translation>
    </message>
    <message>
        <source>&amp;Feedback...</source>
        <translation>&amp;Avis...</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>%1 %2 is available. Open its download page?</source>
        <translation>%1 %2 est disponible. Ouvrir sa page de téléchargement ?</translation>
    </message>
    <message>
        <source>Update log:</source>
        <translation>Journal des modifications :</translation>
    </message>
    <message>
        <source>This is the latest version!</source>
        <translation>Ceci est la dernière version !</translation>
    </message>
    <message>
        <source>The update check failed: the update service cannot be reached.</source>
        <translation>La recherche de mises à jour a échoué : le service de mise à jour est injoignable.</translation>
    </message>
    <message>
        <source>Check for &amp;Updates...</source>
        <translation>Rechercher des mises à &amp;jour...</translation>
    </message>
    <message>
        <source>G-code saved to %1. Estimated time: %2</source>
        <translation>G-code enregistré dans %1. Durée estimée : %2</translation>
    </message>
    <message>
        <source>Design saved to %1</source>
        <translation>Conception enregistrée dans %1</translation>
    </message>
    <message>
        <source>The design could not be saved to %1</source>
        <translation>Impossible d&apos;enregistrer la conception dans %1</translation>
    </message>
    <message>
        <source>%1. Estimated time: %2</source>
        <translation>%1. Durée estimée : %2</translation>
    </message>
</context>
<context>
    <name>MaterialCodeDialog</name>
    <message>
        <source>Automatic Material Identification</source>
        <translation>Identification automatique du matériau</translation>
    </message>
    <message>
        <source>The material “%1” (code %2) was found on the bed. Use its settings?</source>
        <translation>Le matériau « %1 » (code %2) a été trouvé sur le plateau. Utiliser ses réglages ?</translation>
    </message>
    <message>
        <source>For the current layer</source>
        <translation>Pour le calque actuel</translation>
    </message>
    <message>
        <source>For all layers</source>
        <translation>Pour tous les calques</translation>
    </message>
</context>
<context>
    <name>MaterialPanel</name>
    <message>
        <source>My materials</source>
        <translation>Mes matériaux</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Matériau</translation>
    </message>
    <message>
        <source>Non-standard</source>
        <translation>Non standard</translation>
    </message>
    <message>
        <source>All layers</source>
        <translation>Tous les calques</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>New material…</source>
        <translation>Nouveau matériau…</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>Metal and blue light</source>
        <translation>Métal et laser bleu</translation>
    </message>
    <message>
        <source>A blue (diode) laser cannot mark polished or mirrored metal, and the reflected beam can harm the laser. Use a coated or anodized surface, or spray it first.</source>
        <translation>Un laser bleu (à diode) ne peut pas marquer un métal poli ou miroir, et le faisceau réfléchi peut endommager le laser. Utilisez une surface revêtue ou anodisée, ou pulvérisez-la d&apos;abord.</translation>
    </message>
    <message>
        <source>Automatically fill engraving parameters based on the current device?</source>
        <translation>Remplir automatiquement les paramètres de gravure selon l&apos;appareil actuel&#xa0;?</translation>
    </message>
    <message>
        <source>The material could not be deleted from the cloud: %1</source>
        <translation>Le matériau n&apos;a pas pu être supprimé du cloud&#xa0;: %1</translation>
    </message>
    <message>
        <source>The material is updated in the cloud</source>
        <translation>Le matériau est mis à jour dans le cloud</translation>
    </message>
    <message>
        <source>The cloud refused the changed material</source>
        <translation>Le cloud a refusé le matériau modifié</translation>
    </message>
    <message>
        <source>The changed material could not reach the cloud</source>
        <translation>Le matériau modifié n&apos;a pas pu atteindre le cloud</translation>
    </message>
</context>
<context>
    <name>MaterialRecords</name>
    <message>
        <source>The %1 power must be 0 to 100 %.</source>
        <translation>La puissance de %1 doit être comprise entre 0 et 100 %.</translation>
    </message>
    <message>
        <source>The %1 speed must be above 0.</source>
        <translation>La vitesse de %1 doit être supérieure à 0.</translation>
    </message>
    <message>
        <source>The %1 passes must be a whole number from 1 to 100.</source>
        <translation>Le nombre de passes de %1 doit être un entier de 1 à 100.</translation>
    </message>
    <message>
        <source>Give the material a name.</source>
        <translation>Donnez un nom au matériau.</translation>
    </message>
    <message>
        <source>Give the thickness in mm, or mark it non-standard.</source>
        <translation>Indiquez l&apos;épaisseur en mm, ou cochez Non standard.</translation>
    </message>
    <message>
        <source>Add the settings for at least one laser power.</source>
        <translation>Ajoutez les réglages d&apos;au moins une puissance laser.</translation>
    </message>
    <message>
        <source>Every row needs its laser power, such as 10W.</source>
        <translation>Chaque ligne doit indiquer sa puissance laser, par exemple 10W.</translation>
    </message>
    <message>
        <source>The laser power %1 has two rows.</source>
        <translation>La puissance laser %1 figure sur deux lignes.</translation>
    </message>
    <message>
        <source>Give a cutting or an engraving setting for %1.</source>
        <translation>Indiquez un réglage de découpe ou de gravure pour %1.</translation>
    </message>
    <message>
        <source>cutting</source>
        <translation>découpe</translation>
    </message>
    <message>
        <source>engraving</source>
        <translation>gravure</translation>
    </message>
</context>
<context>
    <name>MaterialTestDialog</name>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Découpe</translation>
    </message>
    <message>
        <source>Material Test</source>
        <translation>Test de matériau</translation>
    </message>
    <message>
        <source>Material test</source>
        <translation>Test de matériau</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Rows (speed)</source>
        <translation>Lignes (vitesse)</translation>
    </message>
    <message>
        <source>Columns (power)</source>
        <translation>Colonnes (puissance)</translation>
    </message>
    <message>
        <source>Spacing (mm)</source>
        <translation>Espacement (mm)</translation>
    </message>
    <message>
        <source>Power % from, to</source>
        <translation>Puissance % de, à</translation>
    </message>
    <message>
        <source>Speed (mm/min) bottom, top</source>
        <translation>Vitesse (mm/min) bas, haut</translation>
    </message>
</context>
<context>
    <name>MotionSettingsTable</name>
    <message>
        <source>Idle delay after a stop (ms)</source>
        <translation>Délai au repos après un arrêt (ms)</translation>
    </message>
    <message>
        <source>Junction deviation (mm)</source>
        <translation>Déviation aux jonctions (mm)</translation>
    </message>
    <message>
        <source>Laser mode (1 on, 0 off)</source>
        <translation>Mode laser (1 activé, 0 désactivé)</translation>
    </message>
    <message>
        <source>X steps per mm</source>
        <translation>Pas par mm en X</translation>
    </message>
    <message>
        <source>Y steps per mm</source>
        <translation>Pas par mm en Y</translation>
    </message>
    <message>
        <source>Z steps per mm</source>
        <translation>Pas par mm en Z</translation>
    </message>
    <message>
        <source>X maximum rate (mm/min)</source>
        <translation>Vitesse maximale en X (mm/min)</translation>
    </message>
    <message>
        <source>Y maximum rate (mm/min)</source>
        <translation>Vitesse maximale en Y (mm/min)</translation>
    </message>
    <message>
        <source>Z maximum rate (mm/min)</source>
        <translation>Vitesse maximale en Z (mm/min)</translation>
    </message>
    <message>
        <source>X acceleration (mm/s²)</source>
        <translation>Accélération en X (mm/s²)</translation>
    </message>
    <message>
        <source>Y acceleration (mm/s²)</source>
        <translation>Accélération en Y (mm/s²)</translation>
    </message>
    <message>
        <source>Z acceleration (mm/s²)</source>
        <translation>Accélération en Z (mm/s²)</translation>
    </message>
    <message>
        <source>read from the engraver</source>
        <translation>lu sur le graveur</translation>
    </message>
    <message>
        <source>changed here</source>
        <translation>modifié ici</translation>
    </message>
    <message>
        <source>the model&apos;s value</source>
        <translation>valeur du modèle</translation>
    </message>
</context>
<context>
    <name>MyImagesView</name>
    <message>
        <source>Delete image</source>
        <translation>Supprimer l&apos;image</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot; from your images?</source>
        <translation>Supprimer «&#xa0;%1&#xa0;» de vos images&#xa0;?</translation>
    </message>
    <message>
        <source>The image could not be deleted: %1</source>
        <translation>L&apos;image n&apos;a pas pu être supprimée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Image import successful</source>
        <translation>Importation de l&apos;image réussie</translation>
    </message>
    <message>
        <source>Image import failed</source>
        <translation>Échec de l&apos;importation de l&apos;image</translation>
    </message>
    <message>
        <source>You have no images of your own yet.</source>
        <translation>Vous n&apos;avez pas encore d&apos;images à vous.</translation>
    </message>
    <message>
        <source>Log in to see your own images.</source>
        <translation>Connectez-vous pour voir vos propres images.</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Supprimer %1</translation>
    </message>
</context>
<context>
    <name>OffsetDialog</name>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Distance (mm)</source>
        <translation>Distance (mm)</translation>
    </message>
    <message>
        <source>Corners</source>
        <translation>Angles</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Arrondis</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Vifs</translation>
    </message>
</context>
<context>
    <name>PictureDecoder</name>
    <message>
        <source>The picture is %1 × %2 pixels, more than an engraver can burn: pictures of up to %3 megapixels and %4 pixels a side can be imported</source>
        <translation>L&apos;image fait %1 × %2 pixels, plus qu&apos;un graveur ne peut graver : les images jusqu&apos;à %3 mégapixels et %4 pixels de côté peuvent être importées</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB</source>
        <translation>%1 dépasse %2 Mio</translation>
    </message>
</context>
<context>
    <name>PicturePanel</name>
    <message>
        <source>Original image</source>
        <translation>Image d&apos;origine</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>Black and white</source>
        <translation>Noir et blanc</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Stucco</source>
        <translation>Stuc</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Sharpening amount</source>
        <translation>Intensité de netteté</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Resolution (DPI)</source>
        <translation>Résolution (DPI)</translation>
    </message>
    <message>
        <source>Fill interval (mm)</source>
        <translation>Intervalle de remplissage (mm)</translation>
    </message>
    <message>
        <source>Over-scan</source>
        <translation>Surbalayage</translation>
    </message>
    <message>
        <source>Minimum power (%)</source>
        <translation>Puissance minimale (%)</translation>
    </message>
    <message>
        <source>The power that white is engraved with; in the Grayscale mode only</source>
        <translation>La puissance à laquelle le blanc est gravé ; en mode Niveaux de gris uniquement</translation>
    </message>
    <message>
        <source>Show the picture&apos;s settings</source>
        <translation>Afficher les réglages de l&apos;image</translation>
    </message>
    <message>
        <source>Fold the picture&apos;s settings away</source>
        <translation>Replier les réglages de l&apos;image</translation>
    </message>
    <message>
        <source>How strongly the picture&apos;s edges are sharpened; 0 for none</source>
        <translation>Intensité de l&apos;accentuation des bords de l&apos;image ; 0 pour aucune</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Move path</source>
        <translation>Déplacements à vide</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Durée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Play speed</source>
        <translation>Vitesse de lecture</translation>
    </message>
    <message>
        <source>estimating…</source>
        <translation>estimation…</translation>
    </message>
    <message>
        <source>%1 in</source>
        <translation>%1 po</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>Cutting: %1, %2</source>
        <translation>Découpe : %1, %2</translation>
    </message>
    <message>
        <source>Travel: %1, %2</source>
        <translation>Déplacement : %1, %2</translation>
    </message>
    <message>
        <source>Layer %1: %2</source>
        <translation>Calque %1 : %2</translation>
    </message>
</context>
<context>
    <name>ProjectFileDialog</name>
    <message>
        <source>Export G-code</source>
        <translation>Exporter le G-code</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>G-code file (.gcode)</source>
        <translation>Fichier G-code (.gcode)</translation>
    </message>
    <message>
        <source>SVG, DXF or picture file</source>
        <translation>Fichier SVG, DXF ou image</translation>
    </message>
    <message>
        <source>Project file (.vnx)</source>
        <translation>Fichier projet (.vnx)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>G-code files (*.gcode)</source>
        <translation>Fichiers G-code (*.gcode)</translation>
    </message>
    <message>
        <source>SVG, DXF and pictures (*.svg *.dxf *.png *.jpg *.jpeg *.bmp)</source>
        <translation>SVG, DXF et images (*.svg *.dxf *.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Project files (*.vnx)</source>
        <translation>Fichiers projet (*.vnx)</translation>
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
        <translation>Ces réglages de texte sont hors limites</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pouce</translation>
    </message>
    <message>
        <source>Unit of lengths</source>
        <translation>Unité de longueur</translation>
    </message>
    <message>
        <source>W</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Keep the ratio of width and height</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Corner radius in millimetres</source>
        <translation>Rayon des coins en millimètres</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Calque</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Taille du texte</translation>
    </message>
    <message>
        <source>Letter spacing</source>
        <translation>Espacement des lettres</translation>
    </message>
    <message>
        <source>Line spacing</source>
        <translation>Interligne</translation>
    </message>
    <message>
        <source>Smart cutout</source>
        <translation>Détourage intelligent</translation>
    </message>
    <message>
        <source>Image cropping</source>
        <translation>Recadrage de l&apos;image</translation>
    </message>
</context>
<context>
    <name>Q7ProFocusCalib</name>
    <message>
        <source>Autofocus failed, error code %1, </source>
        <translation>Échec de l&apos;autofocus, code d&apos;erreur %1, </translation>
    </message>
    <message>
        <source>Enter 1 to 1000</source>
        <translation>Saisissez de 1 à 1000</translation>
    </message>
    <message>
        <source>Exposure set</source>
        <translation>Exposition réglée</translation>
    </message>
    <message>
        <source>Setting the exposure failed: %1 (Code: %2)</source>
        <translation>Échec du réglage de l’exposition : %1 (code : %2)</translation>
    </message>
    <message>
        <source>Light off</source>
        <translation>Lumière éteinte</translation>
    </message>
    <message>
        <source>Turning the light off failed: %1 (Code: %2)</source>
        <translation>Échec de l’extinction de la lumière : %1 (code : %2)</translation>
    </message>
    <message>
        <source>Photo taken</source>
        <translation>Photo prise</translation>
    </message>
    <message>
        <source>Taking the photo failed: %1 (Code: %2)</source>
        <translation>Échec de la prise de photo : %1 (code : %2)</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Calibré</translation>
    </message>
    <message>
        <source>No spot detected</source>
        <translation>Aucun point détecté</translation>
    </message>
    <message>
        <source>The settings file could not be read</source>
        <translation>Le fichier de réglages n’a pas pu être lu</translation>
    </message>
    <message>
        <source>Undistortion error</source>
        <translation>Erreur de correction de la distorsion</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Erreur interne</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Calibrate every thickness first</source>
        <translation>Calibrez d’abord chaque épaisseur</translation>
    </message>
    <message>
        <source>Calibration file generated</source>
        <translation>Fichier d’étalonnage généré</translation>
    </message>
    <message>
        <source>The fitting error is too large</source>
        <translation>L’erreur d’ajustement est trop grande</translation>
    </message>
    <message>
        <source>The settings could not be read</source>
        <translation>Les réglages n’ont pas pu être lus</translation>
    </message>
    <message>
        <source>Calibration failed (Code: %1)</source>
        <translation>Échec de l’étalonnage (code : %1)</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>Échec de l’envoi</translation>
    </message>
    <message>
        <source>Move the Z axis on the machine&apos;s screen, with the multi-level focus bar, to adjust the focus!</source>
        <translation>Réglez la mise au point en déplaçant l’axe Z sur l’écran de la machine, avec la barre de mise au point à plusieurs niveaux !</translation>
    </message>
    <message>
        <source>Could not read the Z value after focusing!</source>
        <translation>Impossible de lire la valeur Z après la mise au point !</translation>
    </message>
    <message>
        <source>YML compensation done</source>
        <translation>Compensation YML effectuée</translation>
    </message>
    <message>
        <source>YML compensation failed (Code: %1)</source>
        <translation>Échec de la compensation YML (code : %1)</translation>
    </message>
    <message>
        <source>Run the online focus first</source>
        <translation>Lancez d’abord la mise au point en ligne</translation>
    </message>
    <message>
        <source>Invalid calibration number</source>
        <translation>Numéro d’étalonnage non valide</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Saisie non valide</translation>
    </message>
    <message>
        <source>No device is connected</source>
        <translation>Aucun appareil n’est connecté</translation>
    </message>
    <message>
        <source>The device connection is not ready</source>
        <translation>La connexion à l’appareil n’est pas prête</translation>
    </message>
    <message>
        <source>The photo could not be read</source>
        <translation>La photo n’a pas pu être lue</translation>
    </message>
    <message>
        <source>The picture %1 could not be saved</source>
        <translation>L’image %1 n’a pas pu être enregistrée</translation>
    </message>
    <message>
        <source>The calibration file offlineAutoFocus.yml does not exist</source>
        <translation>Le fichier d’étalonnage offlineAutoFocus.yml n’existe pas</translation>
    </message>
    <message>
        <source>The calibration file offlineAutoFocus.yml cannot be opened</source>
        <translation>Le fichier d’étalonnage offlineAutoFocus.yml ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>Focusing is running, please wait...</source>
        <translation>Mise au point en cours, veuillez patienter...</translation>
    </message>
    <message>
        <source>Could not read the current Z value!</source>
        <translation>Impossible de lire la valeur Z actuelle !</translation>
    </message>
</context>
<context>
    <name>QM44Calib</name>
    <message>
        <source>Laser head calibration step %1 succeeded</source>
        <translation>Étalonnage de la tête laser&#xa0;: étape %1 réussie</translation>
    </message>
    <message>
        <source>Laser head calibration step %1 failed, error code %2, error message: %3</source>
        <translation>Étalonnage de la tête laser&#xa0;: échec de l&apos;étape %1, code d&apos;erreur %2, message&#xa0;: %3</translation>
    </message>
    <message>
        <source>Autofocus calibration succeeded!</source>
        <translation>Étalonnage de l&apos;autofocus réussi&#xa0;!</translation>
    </message>
    <message>
        <source>Autofocus calibration failed!</source>
        <translation>Échec de l&apos;étalonnage de l&apos;autofocus&#xa0;!</translation>
    </message>
    <message>
        <source>Autofocus succeeded!</source>
        <translation>Autofocus réussi&#xa0;!</translation>
    </message>
    <message>
        <source>Autofocus failed!</source>
        <translation>Échec de l&apos;autofocus&#xa0;!</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>QM44CalibrationDlg</name>
    <message>
        <source>QM44 Calibration</source>
        <translation>Étalonnage QM44</translation>
    </message>
    <message>
        <source>Choose the calibration to run</source>
        <translation>Veuillez choisir l&apos;étalonnage à effectuer</translation>
    </message>
    <message>
        <source>Starting calibration...</source>
        <translation>Début de l&apos;étalonnage...</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Opération en cours...</translation>
    </message>
    <message>
        <source>Start Calibration</source>
        <translation>Démarrer l&apos;étalonnage</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Calibrating...</source>
        <translation>Étalonnage en cours...</translation>
    </message>
    <message>
        <source>Focusing...</source>
        <translation>Mise au point en cours...</translation>
    </message>
    <message>
        <source>Autofocus Calibration</source>
        <translation>Étalonner l&apos;autofocus</translation>
    </message>
    <message>
        <source>Autofocus</source>
        <translation>Autofocus</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Live progress</source>
        <translation>Progression en direct</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Home</source>
        <translation>Prise d&apos;origine</translation>
    </message>
    <message>
        <source>Task End </source>
        <translation>Fin de la tâche </translation>
    </message>
    <message>
        <source>Task Error!!! </source>
        <translation>Erreur de la tâche&#xa0;!!! </translation>
    </message>
    <message>
        <source>openPathComplement</source>
        <translation>Recoupe activée</translation>
    </message>
    <message>
        <source>closePathComplement</source>
        <translation>Recoupe désactivée</translation>
    </message>
    <message>
        <source>SupCut End </source>
        <translation>Fin de la recoupe </translation>
    </message>
    <message>
        <source>The engraver did not report its position</source>
        <translation>La graveuse n&apos;a pas indiqué sa position</translation>
    </message>
    <message>
        <source>The engraver reported a position that could not be read</source>
        <translation>La graveuse a indiqué une position illisible</translation>
    </message>
    <message>
        <source>The A axis cannot be moved on this engraver</source>
        <translation>L&apos;axe A ne peut pas être déplacé sur cette graveuse</translation>
    </message>
    <message>
        <source>The engraver did not take the move</source>
        <translation>La graveuse n&apos;a pas accepté le déplacement</translation>
    </message>
    <message>
        <source>The engraver did not home</source>
        <translation>La graveuse n&apos;a pas effectué la prise d&apos;origine</translation>
    </message>
    <message>
        <source>the engraver did not answer</source>
        <translation>la graveuse n&apos;a pas répondu</translation>
    </message>
    <message>
        <source>the engraver refused it (error %1, result %2)</source>
        <translation>la graveuse a refusé (erreur %1, résultat %2)</translation>
    </message>
    <message>
        <source>The job did not start: %1</source>
        <translation>La tâche n&apos;a pas démarré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Task finished with 1 error </source>
        <translation>Tâche terminée avec 1 erreur </translation>
    </message>
    <message>
        <source>Task finished with %1 errors </source>
        <translation>Tâche terminée avec %1 erreurs </translation>
    </message>
    <message>
        <source>The engraver is not responding.</source>
        <translation>Le graveur ne répond pas.</translation>
    </message>
    <message>
        <source>took %1</source>
        <translation>durée %1</translation>
    </message>
    <message>
        <source>took %1, estimated %2</source>
        <translation>durée %1, estimée %2</translation>
    </message>
</context>
<context>
    <name>QmlMediaPlayer</name>
    <message>
        <source>Loading failed: </source>
        <translation>Échec du chargement : </translation>
    </message>
    <message>
        <source>The video decoder could not be opened</source>
        <translation>Le décodeur vidéo n’a pas pu être ouvert</translation>
    </message>
    <message>
        <source>The audio decoder could not be opened</source>
        <translation>Le décodeur audio n’a pas pu être ouvert</translation>
    </message>
    <message>
        <source>The audio resampler could not be set up</source>
        <translation>Le rééchantillonneur audio n’a pas pu être configuré</translation>
    </message>
</context>
<context>
    <name>SaveOfferDialog</name>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>The design has changes that are not saved. Save them first?</source>
        <translation>Le motif contient des modifications non enregistrées. Les enregistrer d&apos;abord&#xa0;?</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Millimetres</source>
        <translation>Millimètres</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pouces</translation>
    </message>
    <message>
        <source>Grid interval (mm)</source>
        <translation>Pas de la grille (mm)</translation>
    </message>
    <message>
        <source>Click tolerance (pixels)</source>
        <translation>Tolérance de clic (pixels)</translation>
    </message>
    <message>
        <source>Arrow key step (mm)</source>
        <translation>Pas des touches fléchées (mm)</translation>
    </message>
    <message>
        <source>Arrow key alone</source>
        <translation>Touche fléchée seule</translation>
    </message>
    <message>
        <source>With Ctrl</source>
        <translation>Avec Ctrl</translation>
    </message>
    <message>
        <source>With Shift</source>
        <translation>Avec Maj</translation>
    </message>
    <message>
        <source>Path planning</source>
        <translation>Planification du parcours</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Near to far</source>
        <translation>Du plus proche au plus éloigné</translation>
    </message>
    <message>
        <source>Inside to outside</source>
        <translation>De l&apos;intérieur vers l&apos;extérieur</translation>
    </message>
    <message>
        <source>By layers</source>
        <translation>Par calques</translation>
    </message>
    <message>
        <source>Engrave the selection only</source>
        <translation>Graver uniquement la sélection</translation>
    </message>
    <message>
        <source>When enabled, the selected shape will be processed individually</source>
        <translation>Si cette option est activée, la forme sélectionnée est traitée seule</translation>
    </message>
    <message>
        <source>Keep drawing with the same tool</source>
        <translation>Continuer à dessiner avec le même outil</translation>
    </message>
    <message>
        <source>Keep program logs</source>
        <translation>Conserver les journaux du programme</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>Envoyer les rapports de plantage</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>ShapeMenu</name>
    <message>
        <source>S&amp;hape</source>
        <translation>Fo&amp;rme</translation>
    </message>
    <message>
        <source>&amp;Group</source>
        <translation>&amp;Grouper</translation>
    </message>
    <message>
        <source>&amp;Ungroup</source>
        <translation>&amp;Dégrouper</translation>
    </message>
    <message>
        <source>U&amp;nite</source>
        <translation>&amp;Unir</translation>
    </message>
    <message>
        <source>Subtract the &amp;Top</source>
        <translation>Soustraire la forme du &amp;haut</translation>
    </message>
    <message>
        <source>Subtract the &amp;Bottom</source>
        <translation>Soustraire la forme du &amp;bas</translation>
    </message>
    <message>
        <source>&amp;Intersect</source>
        <translation>&amp;Intersection</translation>
    </message>
    <message>
        <source>E&amp;xclude</source>
        <translation>E&amp;xclusion</translation>
    </message>
    <message>
        <source>&amp;Close Open Outlines</source>
        <translation>&amp;Fermer les contours ouverts</translation>
    </message>
    <message>
        <source>&amp;Split Into Segments</source>
        <translation>Dé&amp;couper en segments</translation>
    </message>
    <message>
        <source>&amp;Edit Nodes</source>
        <translation>&amp;Modifier les nœuds</translation>
    </message>
    <message>
        <source>&amp;Offset...</source>
        <translation>Déc&amp;alage...</translation>
    </message>
    <message>
        <source>&amp;Array...</source>
        <translation>&amp;Réseau...</translation>
    </message>
    <message>
        <source>&amp;Material Test...</source>
        <translation>&amp;Test de matériau...</translation>
    </message>
</context>
<context>
    <name>SmartCutoutDialog</name>
    <message>
        <source>Smart cutout</source>
        <translation>Détourage intelligent</translation>
    </message>
    <message>
        <source>The cut-out picture could not be added</source>
        <translation>L&apos;image détourée n&apos;a pas pu être ajoutée</translation>
    </message>
    <message>
        <source>The background could not be removed: %1</source>
        <translation>L&apos;arrière-plan n&apos;a pas pu être supprimé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Magic wand</source>
        <translation>Baguette magique</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conserver</translation>
    </message>
    <message>
        <source>Eraser size</source>
        <translation>Taille de la gomme</translation>
    </message>
    <message>
        <source>Color tolerance</source>
        <translation>Tolérance de couleur</translation>
    </message>
    <message>
        <source>AI automatic cutout</source>
        <translation>Détourage automatique par IA</translation>
    </message>
    <message>
        <source>Log in to have the background removed</source>
        <translation>Connectez-vous pour faire supprimer l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Original image</source>
        <translation>Image d&apos;origine</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
</context>
<context>
    <name>SmartFill</name>
    <message>
        <source>Please connect the camera first</source>
        <translation>Veuillez d&apos;abord connecter la caméra</translation>
    </message>
    <message>
        <source>Please select a template first!</source>
        <translation>Veuillez d&apos;abord sélectionner un modèle&#xa0;!</translation>
    </message>
    <message>
        <source>The selected area is out of range!</source>
        <translation>La zone sélectionnée est hors limites&#xa0;!</translation>
    </message>
    <message>
        <source>The selected area does not contain the complete filled shape!</source>
        <translation>La zone sélectionnée ne contient pas toute la forme à remplir&#xa0;!</translation>
    </message>
    <message>
        <source>Please take a photo first!</source>
        <translation>Veuillez d&apos;abord prendre une photo&#xa0;!</translation>
    </message>
    <message>
        <source>The filling service found no workpieces like the sample. Check the network connection and the framed sample, then try again.</source>
        <translation>Le service de remplissage n&apos;a trouvé aucune pièce semblable à l&apos;échantillon. Vérifiez la connexion réseau et l&apos;échantillon encadré, puis réessayez.</translation>
    </message>
    <message>
        <source>Matching result error. Please ensure adequate lighting and maintain a distance between different objects!</source>
        <translation>Erreur de correspondance. Assurez un éclairage suffisant et laissez de l&apos;espace entre les objets&#xa0;!</translation>
    </message>
    <message>
        <source>Object not found in the template, please check the selection position!</source>
        <translation>Objet introuvable dans le modèle, veuillez vérifier la position de la sélection&#xa0;!</translation>
    </message>
    <message>
        <source>Match failed, please check if the background color is too similar!</source>
        <translation>Échec de la correspondance, vérifiez si la couleur de fond est trop proche&#xa0;!</translation>
    </message>
    <message>
        <source>Smart fill</source>
        <translation>Remplissage intelligent</translation>
    </message>
    <message>
        <source>Take a photo</source>
        <translation>Prendre une photo</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Étape suivante</translation>
    </message>
    <message>
        <source>I have added a graphic, select it directly</source>
        <translation>J&apos;ai déjà ajouté un graphique, le sélectionner directement</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cloud model</source>
        <translation>Modèle cloud</translation>
    </message>
    <message>
        <source>Local model</source>
        <translation>Modèle local</translation>
    </message>
    <message>
        <source>Smart Fill in progress, please wait...</source>
        <translation>Remplissage intelligent en cours, veuillez patienter...</translation>
    </message>
    <message>
        <source>Step 1: Put the workpieces on the bed and take a photo</source>
        <translation>Étape 1 : posez les pièces sur le plateau et prenez une photo</translation>
    </message>
    <message>
        <source>Step 2: Place the design on one of the workpieces in the photo</source>
        <translation>Étape 2 : placez le dessin sur l&apos;une des pièces de la photo</translation>
    </message>
    <message>
        <source>Step 3: Select the sample material and fill it</source>
        <translation>Étape 3 : sélectionnez le matériau modèle et remplissez</translation>
    </message>
</context>
<context>
    <name>SupCutDialog</name>
    <message>
        <source>Re-cut missed places</source>
        <translation>Recouper les zones non découpées</translation>
    </message>
    <message>
        <source>The re-cut program is ready. Leave the work in place and start it.</source>
        <translation>Le programme de recoupe est prêt. Laissez la pièce en place et lancez-le.</translation>
    </message>
    <message>
        <source>The engraver reports the places it may not have cut through…</source>
        <translation>La graveuse signale les zones qu&apos;elle n&apos;a peut-être pas entièrement découpées…</translation>
    </message>
    <message>
        <source>Cut again</source>
        <translation>Recouper</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
</context>
<context>
    <name>TraceImageDialog</name>
    <message>
        <source>Trace Image</source>
        <translation>Vectoriser l&apos;image</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Noise ignore</source>
        <translation>Ignorer le bruit</translation>
    </message>
</context>
<context>
    <name>TracePreviewDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
</context>
<context>
    <name>UserFirmwareFlasher</name>
    <message>
        <source>File upload failed: %1</source>
        <translation>Échec de l&apos;envoi du fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Only networked engravers are supported</source>
        <translation>Seuls les graveurs en réseau sont pris en charge</translation>
    </message>
    <message>
        <source>Could not get the device information: %1</source>
        <translation>Impossible d’obtenir les informations de l’appareil : %1</translation>
    </message>
    <message>
        <source>Could not get the device information, error code: %1</source>
        <translation>Impossible d’obtenir les informations de l’appareil, code d’erreur : %1</translation>
    </message>
    <message>
        <source>The device has no address</source>
        <translation>L’appareil n’a pas d’adresse</translation>
    </message>
    <message>
        <source>The camera settings file could not be downloaded</source>
        <translation>Le fichier de réglages de la caméra n’a pas pu être téléchargé</translation>
    </message>
    <message>
        <source>The camera settings file is empty</source>
        <translation>Le fichier de réglages de la caméra est vide</translation>
    </message>
    <message>
        <source>The camera calibration data has not been uploaded</source>
        <translation>Les données d’étalonnage de la caméra n’ont pas été envoyées</translation>
    </message>
    <message>
        <source>The ZIP file could not be created</source>
        <translation>Le fichier ZIP n’a pas pu être créé</translation>
    </message>
    <message>
        <source>The ZIP file cannot be read</source>
        <translation>Le fichier ZIP ne peut pas être lu</translation>
    </message>
    <message>
        <source>The upload answer is not valid JSON</source>
        <translation>La réponse à l’envoi n’est pas un JSON valide</translation>
    </message>
    <message>
        <source>The upload answer has the wrong form</source>
        <translation>La réponse à l’envoi n’a pas la bonne forme</translation>
    </message>
    <message>
        <source>The upload answer has no address</source>
        <translation>La réponse à l’envoi n’a pas d’adresse</translation>
    </message>
    <message>
        <source>Network error while reporting the file: %1</source>
        <translation>Erreur réseau lors du signalement du fichier : %1</translation>
    </message>
    <message>
        <source>Reporting the file failed: %1</source>
        <translation>Échec du signalement du fichier : %1</translation>
    </message>
    <message>
        <source>The focus settings file could not be downloaded</source>
        <translation>Le fichier de réglages de mise au point n’a pas pu être téléchargé</translation>
    </message>
    <message>
        <source>The focus settings file is empty</source>
        <translation>Le fichier de réglages de mise au point est vide</translation>
    </message>
    <message>
        <source>The focus file could not be downloaded</source>
        <translation>Le fichier de mise au point n’a pas pu être téléchargé</translation>
    </message>
    <message>
        <source>The focus file could not be reported</source>
        <translation>Le fichier de mise au point n’a pas pu être signalé</translation>
    </message>
</context>
<context>
    <name>UserInfraredCalibration</name>
    <message>
        <source>Autofocus Data Repair</source>
        <translation>Réparation des données d&apos;autofocus</translation>
    </message>
    <message>
        <source>Please enter the correct thickness.</source>
        <translation>Veuillez saisir l&apos;épaisseur correcte.</translation>
    </message>
    <message>
        <source>The engraver must be ready with its lid closed.</source>
        <translation>La graveuse doit être prête, couvercle fermé.</translation>
    </message>
    <message>
        <source>Calibration parameters are incorrect. Please recalibrate</source>
        <translation>Les paramètres d&apos;étalonnage sont incorrects. Veuillez refaire l&apos;étalonnage</translation>
    </message>
    <message>
        <source>Online focus failed</source>
        <translation>Échec de la mise au point en ligne</translation>
    </message>
    <message>
        <source>Online Focus</source>
        <translation>Mise au point en ligne</translation>
    </message>
    <message>
        <source>Distance Compensation</source>
        <translation>Compensation de distance</translation>
    </message>
    <message>
        <source>Update Parameters</source>
        <translation>Mettre à jour les paramètres</translation>
    </message>
    <message>
        <source>Place the board of each thickness under the laser head in turn and calibrate it.</source>
        <translation>Placez tour à tour la plaque de chaque épaisseur sous la tête laser et étalonnez-la.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Move the Z axis on the engraver&apos;s screen until the focusing bar engraves sharpest, then apply the compensation.</source>
        <translation>Déplacez l&apos;axe Z depuis l&apos;écran de la graveuse jusqu&apos;à ce que la mire de mise au point soit gravée le plus nettement, puis appliquez la compensation.</translation>
    </message>
    <message>
        <source>Send the corrected parameters to the engraver.</source>
        <translation>Envoyez les paramètres corrigés à la graveuse.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>UserQ7ProFocusCalib</name>
    <message>
        <source>Autofocus failed, error code is</source>
        <translation>Échec de l&apos;autofocus, code d&apos;erreur</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1&#xa0;:</translation>
    </message>
    <message>
        <source>Please enter an exposure from 1 to 1000.</source>
        <translation>Veuillez saisir une exposition de 1 à 1000.</translation>
    </message>
    <message>
        <source>Current ambient light is too strong.</source>
        <translation>La lumière ambiante est trop forte.</translation>
    </message>
    <message>
        <source>Light strip shutdown failed.</source>
        <translation>Impossible d&apos;éteindre la bande lumineuse.</translation>
    </message>
    <message>
        <source>Calibration successful</source>
        <translation>Étalonnage réussi</translation>
    </message>
    <message>
        <source>No spot detected</source>
        <translation>Aucun point lumineux détecté</translation>
    </message>
    <message>
        <source>Autofocus data read error</source>
        <translation>Erreur de lecture des données d&apos;autofocus</translation>
    </message>
    <message>
        <source>Image correction error</source>
        <translation>Erreur de correction de l&apos;image</translation>
    </message>
    <message>
        <source>Visual calculation error</source>
        <translation>Erreur d&apos;analyse de l&apos;image</translation>
    </message>
    <message>
        <source>Autofocus calibration parameter error</source>
        <translation>Erreur des paramètres d&apos;étalonnage de l&apos;autofocus</translation>
    </message>
    <message>
        <source>Please calibrate every thickness first.</source>
        <translation>Veuillez d&apos;abord étalonner chaque épaisseur.</translation>
    </message>
    <message>
        <source>Calibration file generated successfully.</source>
        <translation>Le fichier d&apos;étalonnage a été généré.</translation>
    </message>
    <message>
        <source>Calibration height error is too large.</source>
        <translation>L&apos;erreur de hauteur de l&apos;étalonnage est trop grande.</translation>
    </message>
    <message>
        <source>Calibration failed</source>
        <translation>Échec de l&apos;étalonnage</translation>
    </message>
    <message>
        <source>Upload successful</source>
        <translation>Envoi réussi</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>Échec de l&apos;envoi</translation>
    </message>
    <message>
        <source>Please adjust the focusing effect by moving along the Z-axis on the machine screen, together with the multi-level focusing bar!</source>
        <translation>Réglez la mise au point en déplaçant l&apos;axe Z depuis l&apos;écran de la machine, à l&apos;aide de la mire de mise au point à plusieurs niveaux&#xa0;!</translation>
    </message>
    <message>
        <source>Failed to retrieve the Z-axis value after focusing!</source>
        <translation>Impossible d&apos;obtenir la valeur de l&apos;axe Z après la mise au point&#xa0;!</translation>
    </message>
    <message>
        <source>Distance compensation successful, please click &quot;Next&quot;</source>
        <translation>Compensation de distance réussie, veuillez cliquer sur «&#xa0;Suivant&#xa0;»</translation>
    </message>
    <message>
        <source>Distance compensation failed (Code: %1)</source>
        <translation>Échec de la compensation de distance (code&#xa0;: %1)</translation>
    </message>
    <message>
        <source>Please run the online focus first.</source>
        <translation>Veuillez d&apos;abord effectuer la mise au point en ligne.</translation>
    </message>
    <message>
        <source>the engraver&apos;s own services did not answer in time. Switch it off and on, then try again.</source>
        <translation>les services du graveur n’ont pas répondu à temps. Éteignez-le puis rallumez-le et réessayez.</translation>
    </message>
    <message>
        <source>the head did not reach its place. Check that nothing blocks it.</source>
        <translation>la tête n’a pas atteint sa position. Vérifiez que rien ne la bloque.</translation>
    </message>
    <message>
        <source>the camera&apos;s exposure could not be set.</source>
        <translation>l’exposition de la caméra n’a pas pu être réglée.</translation>
    </message>
    <message>
        <source>no focus spot was seen. Check that the board lies under the head and the lid is shut.</source>
        <translation>aucun point de mise au point n’a été vu. Vérifiez que la planche est sous la tête et que le couvercle est fermé.</translation>
    </message>
    <message>
        <source>the camera took no photo.</source>
        <translation>la caméra n’a pris aucune photo.</translation>
    </message>
    <message>
        <source>the lid is open. Close it, then try again.</source>
        <translation>le couvercle est ouvert. Fermez-le, puis réessayez.</translation>
    </message>
    <message>
        <source>a limit switch was hit; the head&apos;s position may be lost. Home the engraver.</source>
        <translation>un fin de course a été atteint ; la position de la tête peut être perdue. Ramenez le graveur à l’origine.</translation>
    </message>
    <message>
        <source>the engraver was reset while moving; the head&apos;s position may be lost. Home the engraver.</source>
        <translation>le graveur a été réinitialisé en mouvement ; la position de la tête peut être perdue. Ramenez le graveur à l’origine.</translation>
    </message>
    <message>
        <source>an unknown error (%1).</source>
        <translation>une erreur inconnue (%1).</translation>
    </message>
    <message>
        <source>The engraver&apos;s camera did not take the photo. Check that the engraver is connected, then try again.</source>
        <translation>La caméra du graveur n’a pas pris la photo. Vérifiez que le graveur est connecté, puis réessayez.</translation>
    </message>
    <message>
        <source>This board is not one of the calibration&apos;s.</source>
        <translation>Cette planche ne fait pas partie de l’étalonnage.</translation>
    </message>
    <message>
        <source>Please enter the board&apos;s thickness in millimetres.</source>
        <translation>Veuillez saisir l’épaisseur de la planche en millimètres.</translation>
    </message>
    <message>
        <source>Connect the engraver over the network first.</source>
        <translation>Connectez d’abord le graveur par le réseau.</translation>
    </message>
    <message>
        <source>The engraver&apos;s connection is not ready yet. Wait a moment, then try again.</source>
        <translation>La connexion du graveur n’est pas encore prête. Patientez un instant, puis réessayez.</translation>
    </message>
    <message>
        <source>The engraver&apos;s photo could not be read. Check that nothing covers its camera, then try again.</source>
        <translation>La photo du graveur n’a pas pu être lue. Vérifiez que rien ne couvre sa caméra, puis réessayez.</translation>
    </message>
    <message>
        <source>The photo could not be kept on this computer (%1). Check the free disk space.</source>
        <translation>La photo n’a pas pu être conservée sur cet ordinateur (%1). Vérifiez l’espace disque libre.</translation>
    </message>
    <message>
        <source>The focus data is missing on this computer. Start the repair again.</source>
        <translation>Les données de mise au point manquent sur cet ordinateur. Relancez la réparation.</translation>
    </message>
    <message>
        <source>The focus data on this computer could not be read. Start the repair again.</source>
        <translation>Les données de mise au point de cet ordinateur n’ont pas pu être lues. Relancez la réparation.</translation>
    </message>
    <message>
        <source>Focusing is still running; please wait.</source>
        <translation>La mise au point est encore en cours ; veuillez patienter.</translation>
    </message>
    <message>
        <source>The engraver&apos;s Z position could not be read. Try again.</source>
        <translation>La position Z du graveur n’a pas pu être lue. Réessayez.</translation>
    </message>
</context>
<context>
    <name>VgApplication</name>
    <message>
        <source>%1 could not be saved</source>
        <translation>%1 n&apos;a pas pu être enregistré</translation>
    </message>
    <message>
        <source>SVG Generator</source>
        <translation>Générateur SVG</translation>
    </message>
    <message>
        <source>%1 cannot be imported</source>
        <translation>%1 ne peut pas être importé</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>The name may not contain / or ..</source>
        <translation>Le nom ne doit contenir ni / ni ..</translation>
    </message>
    <message>
        <source>A file of that name already exists</source>
        <translation>Un fichier de ce nom existe déjà</translation>
    </message>
    <message>
        <source>Vektan exception</source>
        <translation>Exception Vektan</translation>
    </message>
    <message>
        <source>The user interface could not be loaded. Please reinstall the program.</source>
        <translation>L&apos;interface n&apos;a pas pu être chargée. Veuillez réinstaller le programme.</translation>
    </message>
    <message>
        <source>Basswood boards</source>
        <translation>Planches de tilleul</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation>Rayon des coins</translation>
    </message>
    <message>
        <source>Successful deletion</source>
        <translation>Suppression réussie</translation>
    </message>
    <message>
        <source>The drawing has more colours than an import makes layers: %1 of them went to the layer of the nearest colour</source>
        <translation>Le dessin a plus de couleurs qu&apos;une importation ne crée de calques : %1 d&apos;entre elles sont allées sur le calque de la couleur la plus proche</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>Impossible de lire %1</translation>
    </message>
    <message>
        <source>%1 was not found</source>
        <translation>%1 est introuvable</translation>
    </message>
</context>
<context>
    <name>VgApplicationMaterials</name>
    <message>
        <source>The code on the bed is not a material code.</source>
        <translation>Le code sur le plateau n’est pas un code de matériau.</translation>
    </message>
    <message>
        <source>No material is known for the code %1.</source>
        <translation>Aucun matériau n’est connu pour le code %1.</translation>
    </message>
    <message>
        <source>The material service sent an unreadable answer for the code %1.</source>
        <translation>Le service des matériaux a envoyé une réponse illisible pour le code %1.</translation>
    </message>
    <message>
        <source>The material service did not answer in time for the code %1.</source>
        <translation>Le service des matériaux n’a pas répondu à temps pour le code %1.</translation>
    </message>
    <message>
        <source>The material for the code %1 could not be fetched: %2</source>
        <translation>Le matériau du code %1 n’a pas pu être récupéré : %2</translation>
    </message>
</context>
<context>
    <name>VgCameraArgumentSetting</name>
    <message>
        <source>Camera Settings</source>
        <translation>Réglages de la caméra</translation>
    </message>
    <message>
        <source>At most five plates can be kept</source>
        <translation>Cinq plateaux au plus peuvent être enregistrés</translation>
    </message>
    <message>
        <source>Please enter a plate name</source>
        <translation>Veuillez saisir un nom de plateau</translation>
    </message>
    <message>
        <source>This plate exists already</source>
        <translation>Ce plateau existe déjà</translation>
    </message>
    <message>
        <source>Failed to import parameters. Please check the file format</source>
        <translation>Échec de l&apos;importation des paramètres. Veuillez vérifier le format du fichier</translation>
    </message>
    <message>
        <source>Calibration parameters imported</source>
        <translation>Paramètres d&apos;étalonnage importés</translation>
    </message>
    <message>
        <source>Calibration parameters exported</source>
        <translation>Paramètres d&apos;étalonnage exportés</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Plates…</source>
        <translation>Plateaux…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Material thickness ranges (mm)</source>
        <translation>Plages d&apos;épaisseur du matériau (mm)</translation>
    </message>
    <message>
        <source>The thickness range overlaps, please re-enter.</source>
        <translation>La plage d&apos;épaisseur se chevauche, veuillez la saisir à nouveau.</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Étalonnée</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>Non étalonnée</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Validée</translation>
    </message>
    <message>
        <source>Not passed</source>
        <translation>Non validée</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Utiliser</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Étalonner</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Write to Engraver</source>
        <translation>Écrire dans la graveuse</translation>
    </message>
    <message>
        <source>Read from Engraver</source>
        <translation>Lire depuis la graveuse</translation>
    </message>
    <message>
        <source>Plates</source>
        <translation>Plateaux</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>New plate name</source>
        <translation>Nom du nouveau plateau</translation>
    </message>
    <message>
        <source>This record is not calibrated yet: calibrate its lens and its alignment first.</source>
        <translation>Cet enregistrement n&apos;est pas encore étalonné : étalonnez d&apos;abord l&apos;objectif et l&apos;alignement.</translation>
    </message>
    <message>
        <source>Camera calibration (*.txt *.json)</source>
        <translation>Étalonnage de la caméra (*.txt *.json)</translation>
    </message>
    <message>
        <source>Write complete: %1</source>
        <translation>Écriture terminée : %1</translation>
    </message>
    <message>
        <source>Writing failed: please check that the calibration parameters have passed</source>
        <translation>Échec de l&apos;écriture : vérifiez que les paramètres d&apos;étalonnage sont validés</translation>
    </message>
    <message>
        <source>Firmware injection failed, please check whether the printer is connected</source>
        <translation>Échec de l&apos;écriture dans la graveuse, vérifiez qu&apos;elle est connectée</translation>
    </message>
    <message>
        <source>Reading the calibration from the engraver failed</source>
        <translation>Impossible de lire l&apos;étalonnage depuis la graveuse</translation>
    </message>
    <message>
        <source>The calibration was read from the engraver</source>
        <translation>L&apos;étalonnage a été lu depuis la graveuse</translation>
    </message>
</context>
<context>
    <name>VgCameraCalibrationDlg</name>
    <message>
        <source>Camera Calibration (Firmware)</source>
        <translation>Étalonnage de la caméra (micrologiciel)</translation>
    </message>
    <message>
        <source>Camera Calibration</source>
        <translation>Étalonnage de la caméra</translation>
    </message>
    <message>
        <source>Please connect the camera first</source>
        <translation>Veuillez d&apos;abord connecter la caméra</translation>
    </message>
    <message>
        <source>The calibration card was not found in photo %1</source>
        <translation>La carte d&apos;étalonnage est introuvable sur la photo %1</translation>
    </message>
    <message>
        <source>Lens calibration done</source>
        <translation>Étalonnage de l&apos;objectif terminé</translation>
    </message>
    <message>
        <source>Lens calibration failed</source>
        <translation>Échec de l&apos;étalonnage de l&apos;objectif</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Score %1</translation>
    </message>
    <message>
        <source>Get Image</source>
        <translation>Prendre une image</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Write to Engraver</source>
        <translation>Écrire dans la graveuse</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Prendre une image</translation>
    </message>
    <message>
        <source>Writing the calibration to the engraver failed</source>
        <translation>Échec de l&apos;écriture de l&apos;étalonnage dans la graveuse</translation>
    </message>
    <message>
        <source>Reading the calibration back from the engraver failed</source>
        <translation>Échec de la relecture de l&apos;étalonnage depuis la graveuse</translation>
    </message>
    <message>
        <source>The calibration is stored on the engraver</source>
        <translation>L&apos;étalonnage est enregistré dans la graveuse</translation>
    </message>
    <message>
        <source>Please connect the camera and the device for use!</source>
        <translation>Veuillez connecter la caméra et l&apos;appareil pour les utiliser&#xa0;!</translation>
    </message>
    <message>
        <source>Coordinates were not clicked in order, please reset the coordinates and click again</source>
        <translation>Les points n&apos;ont pas été cliqués dans l&apos;ordre, veuillez les réinitialiser et cliquer à nouveau</translation>
    </message>
    <message>
        <source>The alignment could not be computed, please take the photo again</source>
        <translation>L&apos;alignement n&apos;a pas pu être calculé, veuillez reprendre la photo</translation>
    </message>
    <message>
        <source>Camera calibration complete</source>
        <translation>Étalonnage de la caméra terminé</translation>
    </message>
    <message>
        <source>1. Lens</source>
        <translation>1. Objectif</translation>
    </message>
    <message>
        <source>2. Alignment</source>
        <translation>2. Alignement</translation>
    </message>
    <message>
        <source>Download Calibration Card</source>
        <translation>Télécharger la carte d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>Étape suivante</translation>
    </message>
    <message>
        <source>Engrave the pattern, take its photo, then double-click its four marks in order: 1 top left, 2 top right, 3 bottom right, 4 bottom left. A right click takes the last mark back.</source>
        <translation>Gravez le motif, photographiez-le, puis double-cliquez sur ses quatre repères dans l&apos;ordre : 1 en haut à gauche, 2 en haut à droite, 3 en bas à droite, 4 en bas à gauche. Un clic droit retire le dernier repère.</translation>
    </message>
    <message>
        <source>Engrave Pattern</source>
        <translation>Graver le motif</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Alignment height (mm)</source>
        <translation>Hauteur d&apos;alignement (mm)</translation>
    </message>
    <message>
        <source>Marks: %1 of 4</source>
        <translation>Repères : %1 sur 4</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Pdf (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>VgCameraControl</name>
    <message>
        <source>Camera connection failed: please choose a camera</source>
        <translation>Échec de connexion à la caméra&#xa0;: veuillez choisir une caméra</translation>
    </message>
    <message>
        <source>The camera failed to load. This might be due to insufficient permissions. Please check that the program may use the camera and that no other program holds it.</source>
        <translation>La caméra n&apos;a pas pu être chargée, peut-être faute d&apos;autorisations. Vérifiez que le programme a le droit d&apos;utiliser la caméra et qu&apos;aucun autre programme ne l&apos;occupe.</translation>
    </message>
    <message>
        <source>Please connect the camera first</source>
        <translation>Veuillez d&apos;abord connecter la caméra</translation>
    </message>
    <message>
        <source>Please connect the camera and the device for use!</source>
        <translation>Veuillez connecter la caméra et l&apos;appareil pour les utiliser&#xa0;!</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connectée</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnectée</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Étalonnée</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>Non étalonnée</translation>
    </message>
    <message>
        <source>Take Photo</source>
        <translation>Prendre une photo</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Camera Calibration</source>
        <translation>Étalonnage de la caméra</translation>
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
        <translation>Impossible d&apos;obtenir la photo, consultez le guide d&apos;étalonnage de la caméra et refaites l&apos;étalonnage !</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Réglages de la caméra</translation>
    </message>
</context>
<context>
    <name>VgCloudUploader</name>
    <message>
        <source>Uploading cloud file...</source>
        <translation>Envoi du fichier vers le cloud...</translation>
    </message>
    <message>
        <source>The total size of the project file and G-code exceeds the limit (50 MB). Current total: %1, project: %2, G-code: %3.</source>
        <translation>La taille totale du fichier projet et du G-code dépasse la limite (50 MB). Total actuel&#xa0;: %1, projet&#xa0;: %2, G-code&#xa0;: %3.</translation>
    </message>
    <message>
        <source>The project file does not exist or its size is 0.</source>
        <translation>Le fichier projet n&apos;existe pas ou sa taille est nulle.</translation>
    </message>
    <message>
        <source>Network request failed</source>
        <translation>Échec de la requête réseau</translation>
    </message>
    <message>
        <source>The file name already exists,please change the file name</source>
        <translation>Ce nom de fichier existe déjà, veuillez le modifier</translation>
    </message>
    <message>
        <source>Cloud file upload failed.</source>
        <translation>Échec de l&apos;envoi du fichier vers le cloud.</translation>
    </message>
    <message>
        <source>Saved to the cloud</source>
        <translation>Enregistré dans le cloud</translation>
    </message>
    <message>
        <source>The file does not exist: </source>
        <translation>Le fichier n’existe pas : </translation>
    </message>
    <message>
        <source>The file cannot be opened</source>
        <translation>Le fichier ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>Not logged in</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>The file to upload cannot be opened</source>
        <translation>Le fichier à envoyer ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>Network error: </source>
        <translation>Erreur réseau : </translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read</source>
        <translation>La réponse du serveur n’a pas pu être lue</translation>
    </message>
    <message>
        <source>File upload failed: </source>
        <translation>Échec de l’envoi du fichier : </translation>
    </message>
    <message>
        <source>The file was uploaded but the server gave no address for it</source>
        <translation>Le fichier a été envoyé, mais le serveur n’a pas donné son adresse</translation>
    </message>
    <message>
        <source>File uploaded</source>
        <translation>Fichier envoyé</translation>
    </message>
    <message>
        <source>There is no design to make a thumbnail of</source>
        <translation>Il n’y a pas de dessin dont faire une miniature</translation>
    </message>
    <message>
        <source>The thumbnail could not be made</source>
        <translation>La miniature n’a pas pu être créée</translation>
    </message>
    <message>
        <source>The thumbnail&apos;s temporary file could not be created</source>
        <translation>Le fichier temporaire de la miniature n’a pas pu être créé</translation>
    </message>
    <message>
        <source>The thumbnail file cannot be opened: </source>
        <translation>Le fichier de la miniature ne peut pas être ouvert : </translation>
    </message>
    <message>
        <source>Network error while uploading the thumbnail: </source>
        <translation>Erreur réseau lors de l’envoi de la miniature : </translation>
    </message>
    <message>
        <source>Thumbnail uploaded, address: </source>
        <translation>Miniature envoyée, adresse : </translation>
    </message>
    <message>
        <source>Thumbnail upload failed: </source>
        <translation>Échec de l’envoi de la miniature : </translation>
    </message>
    <message>
        <source>G-code upload failed: there is no design</source>
        <translation>Échec de l’envoi du G-code : il n’y a pas de dessin</translation>
    </message>
    <message>
        <source>The G-code could not be generated</source>
        <translation>Le G-code n’a pas pu être généré</translation>
    </message>
    <message>
        <source>G-code generation failed: the G-code is empty</source>
        <translation>Échec de la génération du G-code : le G-code est vide</translation>
    </message>
    <message>
        <source>G-code upload failed: the temporary G-code file could not be created</source>
        <translation>Échec de l’envoi du G-code : le fichier G-code temporaire n’a pas pu être créé</translation>
    </message>
    <message>
        <source>G-code upload failed: not logged in</source>
        <translation>Échec de l’envoi du G-code : non connecté</translation>
    </message>
    <message>
        <source>G-code upload failed: the G-code file cannot be opened</source>
        <translation>Échec de l’envoi du G-code : le fichier G-code ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>Network error while uploading the G-code: </source>
        <translation>Erreur réseau lors de l’envoi du G-code : </translation>
    </message>
    <message>
        <source>G-code uploaded</source>
        <translation>G-code envoyé</translation>
    </message>
    <message>
        <source>G-code upload failed: </source>
        <translation>Échec de l’envoi du G-code : </translation>
    </message>
    <message>
        <source>Network error while saving to the cloud: </source>
        <translation>Erreur réseau lors de l’enregistrement dans le cloud : </translation>
    </message>
    <message>
        <source>The cloud&apos;s answer to the save could not be read: </source>
        <translation>La réponse du cloud à l’enregistrement n’a pas pu être lue : </translation>
    </message>
    <message>
        <source>Saving to the cloud failed: </source>
        <translation>Échec de l’enregistrement dans le cloud : </translation>
    </message>
    <message>
        <source>Network error while recording the recent file: </source>
        <translation>Erreur réseau lors de l’enregistrement du fichier récent : </translation>
    </message>
    <message>
        <source>The cloud&apos;s answer for the recent file could not be read: </source>
        <translation>La réponse du cloud pour le fichier récent n’a pas pu être lue : </translation>
    </message>
    <message>
        <source>Recording the recent file failed: </source>
        <translation>Échec de l’enregistrement du fichier récent : </translation>
    </message>
    <message>
        <source>Recent file recorded, file id: </source>
        <translation>Fichier récent enregistré, identifiant : </translation>
    </message>
    <message>
        <source>Saving to the cloud failed: a file address is missing</source>
        <translation>Échec de l’enregistrement dans le cloud : l’adresse d’un fichier manque</translation>
    </message>
    <message>
        <source>Not logged in: the design cannot be saved to the cloud</source>
        <translation>Non connecté : le dessin ne peut pas être enregistré dans le cloud</translation>
    </message>
    <message>
        <source>Not logged in: the recent file cannot be recorded</source>
        <translation>Non connecté : le fichier récent ne peut pas être enregistré</translation>
    </message>
</context>
<context>
    <name>VgEditNode</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>VgPreviewArray</name>
    <message>
        <source>Line engraving</source>
        <translation>Gravure au trait</translation>
    </message>
</context>
<context>
    <name>VgUser</name>
    <message>
        <source>Not logged in</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Network error while getting the account: %1</source>
        <translation>Erreur réseau lors de l’obtention du compte : %1</translation>
    </message>
    <message>
        <source>The account information could not be read: %1</source>
        <translation>Les informations du compte n’ont pas pu être lues : %1</translation>
    </message>
    <message>
        <source>Getting the account failed: %1 - %2</source>
        <translation>Échec de l’obtention du compte : %1 - %2</translation>
    </message>
</context>
<context>
    <name>WebCommon</name>
    <message>
        <source>User is not logged in</source>
        <translation>Utilisateur non connecté</translation>
    </message>
    <message>
        <source>Network error. Please try again later</source>
        <translation>Erreur réseau. Veuillez réessayer plus tard</translation>
    </message>
    <message>
        <source>Response data parsing failed</source>
        <translation>Impossible de lire la réponse</translation>
    </message>
    <message>
        <source>Collect operation failed</source>
        <translation>Échec de l&apos;ajout aux favoris</translation>
    </message>
    <message>
        <source>User is not logged in, please log in first and try again</source>
        <translation>Utilisateur non connecté, veuillez vous connecter puis réessayer</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>File processing failed</source>
        <translation>Échec du traitement du fichier</translation>
    </message>
    <message>
        <source>Unable to open Open file</source>
        <translation>Impossible d&apos;ouvrir le fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Uploading the material picture to the cloud failed</source>
        <translation>Échec de l&apos;envoi de l&apos;image du matériau vers le cloud</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Failed to delete</source>
        <translation>Échec de la suppression</translation>
    </message>
    <message>
        <source>Failed to obtain</source>
        <translation>Échec de la récupération</translation>
    </message>
    <message>
        <source>User information is incomplete</source>
        <translation>Informations utilisateur incomplètes</translation>
    </message>
    <message>
        <source>Unable to create user directory</source>
        <translation>Impossible de créer le dossier utilisateur</translation>
    </message>
    <message>
        <source>Some images failed to download</source>
        <translation>Certaines images n&apos;ont pas pu être téléchargées</translation>
    </message>
    <message>
        <source>Unable to save image data</source>
        <translation>Impossible d&apos;enregistrer les données de l&apos;image</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read</source>
        <translation>La réponse du serveur n’a pas pu être lue</translation>
    </message>
    <message>
        <source>File upload failed: %1</source>
        <translation>Échec de l’envoi du fichier : %1</translation>
    </message>
    <message>
        <source>The file was uploaded but the server gave no address for it</source>
        <translation>Le fichier a été envoyé, mais le serveur n’a pas donné son adresse</translation>
    </message>
    <message>
        <source>The image library&apos;s answer could not be read</source>
        <translation>La réponse de la bibliothèque d’images n’a pas pu être lue</translation>
    </message>
    <message>
        <source>The image could not be added to the library: %1</source>
        <translation>L’image n’a pas pu être ajoutée à la bibliothèque : %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>The file does not exist: %1</source>
        <translation>Le fichier n’existe pas : %1</translation>
    </message>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>Le fichier ne peut pas être ouvert : %1</translation>
    </message>
    <message>
        <source>Network request failed: %1</source>
        <translation>Échec de la requête réseau : %1</translation>
    </message>
    <message>
        <source>Deleting, please wait</source>
        <translation>Suppression en cours, veuillez patienter</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Supprimé</translation>
    </message>
    <message>
        <source>Saving failed</source>
        <translation>Échec de l’enregistrement</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Mis à jour</translation>
    </message>
    <message>
        <source>Updating failed</source>
        <translation>Échec de la mise à jour</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>Saved, but the list could not be refreshed</source>
        <translation>Enregistré, mais la liste n’a pas pu être actualisée</translation>
    </message>
    <message>
        <source>The image id is not valid</source>
        <translation>L’identifiant de l’image n’est pas valide</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Échec du téléchargement : %1</translation>
    </message>
    <message>
        <source>The local file could not be created</source>
        <translation>Le fichier local n’a pas pu être créé</translation>
    </message>
    <message>
        <source>The image could not be saved</source>
        <translation>L’image n’a pas pu être enregistrée</translation>
    </message>
    <message>
        <source>The image could not be imported</source>
        <translation>L’image n’a pas pu être importée</translation>
    </message>
</context>
<context>
    <name>WindowTitleBar</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Maximize or restore</source>
        <translation>Agrandir ou restaurer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ZoomToolBar</name>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Recover</source>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>Your last file was not saved. Do you wish to recover it?</source>
        <translation>Votre dernier fichier n&apos;a pas été enregistré. Voulez-vous le récupérer&#xa0;?</translation>
    </message>
    <message>
        <source>Scorvane</source>
        <translation>Scorvane</translation>
    </message>
    <message>
        <source>Image added successfully</source>
        <translation>Image ajoutée</translation>
    </message>
    <message>
        <source>Downloading the file…</source>
        <translation>Téléchargement du fichier…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
