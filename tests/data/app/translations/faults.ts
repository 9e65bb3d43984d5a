<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Panel</name>
    <message>
        <source>Speed %1 mm/min</source>
        <translation>Vitesse mm/min</translation>
    </message>
    <message>
        <source>Speed %1 mm/min</source>
        <translation type="unfinished">Vitesse</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>Vers %2 depuis %1</translation>
    </message>
    <message>
        <source>Layer %1 of %2</source>
        <translation>Calque %1 sur %1</translation>
    </message>
    <message>
        <source>%L1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>Power %1</source>
        <translation>Puissance %1 %2</translation>
    </message>
    <message>
        <source>100% done</source>
        <translation>Terminé à 100 %</translation>
    </message>
    <message numerus="yes">
        <source>%n layer(s)</source>
        <translation>
            <numerusform>%n calque</numerusform>
            <numerusform>calques</numerusform>
        </translation>
    </message>
    <message>
        <source>Removed %1</source>
        <translation type="vanished">Retiré</translation>
    </message>
</context>
</TS>
