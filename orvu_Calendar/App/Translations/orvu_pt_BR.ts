<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>orvu::GeneralSettingsTab</name>
    <message>
        <source>Restart Orvu to apply the language change.</source>
        <translation>Reinicie o Orvu para aplicar a mudança de idioma.</translation>
    </message>
</context>
</TS>
