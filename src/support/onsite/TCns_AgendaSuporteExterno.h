#pragma once
// The visit lists of one day: every visit (scheduling and execution screens) and the scheduled
// visits not yet confirmed (confirmation screen); and the colour by which a list row tells the
// visit's state.

#include "core/Rtl_DateTime.h"
#include "data/TBasePesquisa.h"

#include <QColor>
#include <QVariant>

#include <functional>

class TAbsDataBase;
class TDataSet;

class TCns_AgendaSuporteExterno : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    // Each filters when not 0: visits starting on that day, of that company, where that employee
    // is the technician or the companion, the visit with that ID.
    TDateTime Dia = 0;
    int NorviaID = 0;
    int TecnicoID = 0;
    int Id = 0;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;
};

class TCns_ConfirmaSuporteExterno : public TCns_AgendaSuporteExterno {
    Q_OBJECT

public:
    using TCns_AgendaSuporteExterno::TCns_AgendaSuporteExterno;

    QString RetornaFiltro() override;
};

namespace TCorVisita {

inline const QColor Executado { 192, 220, 192 };
inline const QColor EmExecucao { 166, 202, 240 };
inline const QColor Cancelado { 255, 128, 128 };
// The system's tooltip background.
QColor Confirmado();

// A column of one row of a visit list by its field name; null or invalid when empty.
using TValorDaLinha = std::function<QVariant(const QString &pCampo)>;

// The colour of a row of a visit list; pComConfirmado on the scheduling list only. Reads the
// state of the visit's tickets (cache allowed).
QColor DaLinha(const TValorDaLinha &pValor, bool pComConfirmado, TAbsDataBase &pBanco);
// The same for the list's current row.
QColor DaLinha(const TDataSet &pLista, bool pComConfirmado, TAbsDataBase &pBanco);

} // namespace TCorVisita
