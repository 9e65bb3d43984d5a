<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Panel</name>
    <message>
        <source>Speed %1</source>
        <translation>Vitesse %1</translatoin>
    </message>
</context>
</TS>
