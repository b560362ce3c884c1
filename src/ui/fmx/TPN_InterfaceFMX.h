#pragma once
// The static toolkit of the touch screens. For now it holds its start-up: the two converters
// between blob fields and texts for data binding, a blob's bytes read and written as
// Windows-1252 text like the database's text. The touch screens themselves come later.

class TPN_InterfaceFMX {
public:
    TPN_InterfaceFMX() = delete;

    // Registers "NorviaBlobFieldToString" and "NorviaStringToBlobField", each only when not
    // yet registered.
    static void INICIALIZAR();
};
