#pragma once
// Each connection's cache of table columns and of the database build number. A connection
// clears it whenever it connects, disconnects or changes its connection data.

class TCacheTBase {
public:
    void Clear();
};
