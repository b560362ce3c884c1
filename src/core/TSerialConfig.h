#pragma once
// The default settings of a serial port.

#include "core/TTipoComumEnums.h"

#include <QString>

CALDRIX_STORED_ENUM(TSerialParity, quint8, TSrPrt_None, TSrPrt_Odd, TSrPrt_Even, TSrPrt_Mark, TSrPrt_Space)
CALDRIX_STORED_ENUM(TSerialStopBits, quint8, TSrStpBt_One, TSrStpBt_One5, TSrStpBt_Two)
CALDRIX_STORED_ENUM(
    TSerialHandShake, quint8, TSrHdSk_None, TSrHdSk_XON_XOFF, TSrHdSk_RTS_CTS, TSrHdSk_DTR_DSR)

class TSerialConfig {
public:
    QString Port;
    int BaudRate = 0;
    int DataBits = 8;
    TSerialParity Parity = TSerialParity::TSrPrt_None;
    TSerialStopBits StopBits = TSerialStopBits::TSrStpBt_One;
    TSerialHandShake HandShake = TSerialHandShake::TSrHdSk_None;
    bool HardFlow = false;
    bool SoftFlow = false;
};
