<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>korvane::ui::Words</name>
    <message numerus="yes">
        <source>%n cell(s)</source>
        <translation>
            <numerusform>%n cell</numerusform>
            <numerusform>%n cells</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Paste of %n ship(s) into Fleet %1</source>
        <translation>
            <numerusform>Paste of %n ship into Fleet %1</numerusform>
            <numerusform>Paste of %n ships into Fleet %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not added: fleet %1 already holds %n ship(s).</source>
        <translation>
            <numerusform>Not added: fleet %1 already holds %n ship.</numerusform>
            <numerusform>Not added: fleet %1 already holds %n ships.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing pasted: line %1: the name is longer than %n character(s).</source>
        <translation>
            <numerusform>Nothing pasted: line %1: the name is longer than %n character.</numerusform>
            <numerusform>Nothing pasted: line %1: the name is longer than %n characters.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing pasted: line %1 would be ship %2 of fleet %3; a fleet holds %n ship(s).</source>
        <translation>
            <numerusform>Nothing pasted: line %1 would be ship %2 of fleet %3; a fleet holds %n ship.</numerusform>
            <numerusform>Nothing pasted: line %1 would be ship %2 of fleet %3; a fleet holds %n ships.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fleet %1 ships: %n, total %2</source>
        <translation>
            <numerusform>Fleet %1 ships: %n, total %2</numerusform>
            <numerusform>Fleet %1 ships: %n, total %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n ship(s) into Fleet %1. %2</source>
        <translation>
            <numerusform>Pasted %n ship into Fleet %1. %2</numerusform>
            <numerusform>Pasted %n ships into Fleet %1. %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added to Fleet %1: %n ship(s)</source>
        <translation>
            <numerusform>Added to Fleet %1: %n ship</numerusform>
            <numerusform>Added to Fleet %1: %n ships</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>If Korvane ends now, %n ship(s) in your fleets will be gone:</source>
        <translation>
            <numerusform>If Korvane ends now, %n ship in your fleets will be gone:</numerusform>
            <numerusform>If Korvane ends now, %n ships in your fleets will be gone:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fleet %1: %n ship(s)</source>
        <translation>
            <numerusform>Fleet %1: %n ship</numerusform>
            <numerusform>Fleet %1: %n ships</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Keeps Korvane open, with the %n ship(s) in your fleets</source>
        <translation>
            <numerusform>Keeps Korvane open, with the %n ship in your fleets</numerusform>
            <numerusform>Keeps Korvane open, with the %n ships in your fleets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ends Korvane: the %n ship(s) in your fleets will be gone</source>
        <translation>
            <numerusform>Ends Korvane: the %n ship in your fleets will be gone</numerusform>
            <numerusform>Ends Korvane: the %n ships in your fleets will be gone</numerusform>
        </translation>
    </message>
</context>
</TS>
