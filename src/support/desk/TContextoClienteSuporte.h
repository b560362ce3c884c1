#pragma once
// What the ticket screens show beside a ticket about its customer and its past: the customer's
// systems, equipment, available support tasks and earlier tickets, and the ticket's earlier
// attendance intervals, each a read-only list with its grid. The attendance window and the
// service-order screen share it.

#include "support/tickets/TNovoSuporteTextos.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <QList>

class QObject;
class QWidget;
class TAbsDtSrc;
class TCns_ClienteSuporteEquipamento;
class TCns_ClienteSuporteSistema;
class TCns_NovoSuporte;
class TCns_NovoSuporteAtendimento;
class TCns_SuporteTarefa;
class TField;
class TPNGrid;
class TPNTabSheet;
struct TPNGridColuna;

class TContextoClienteSuporte {
public:
    // The lists are owned by pDono.
    explicit TContextoClienteSuporte(QObject *pDono);

    // A page holding only such a grid: "TbSht_" + pNome and "DBGrd_" + pNome, captioned pNome.
    static TPN_Layout::TItem PaginaDeGrade(TPNTabSheet *&pPagina, TPNGrid *&pGrade, const QString &pNome);
    static void LigarGrade(TPNGrid *pGrade, TAbsDtSrc *pFonte, const QList<TPNGridColuna> &pColunas);
    // The customer's earlier tickets, systems, tasks and equipment in their grids; a double click
    // on an earlier ticket or a task opens its screen.
    void LigarGrades(
        QWidget *pTela, TPNGrid *pHistorico, TPNGrid *pSistemas, TPNGrid *pTarefas, TPNGrid *pEquipamentos);
    // The customer-type label in blue for a preferential customer's group, black otherwise.
    static void CorTipoAtendimento(QWidget *pRotulo, const TField &pTipo);

    void Fechar();
    // Systems, equipment and available tasks of pCliente.
    void AbrirCliente(int pCliente);
    // The earlier intervals of ticket pSuporte, pAtual (the current one, 0 for none) left out.
    void AbrirIntervalos(int pSuporte, int pAtual);
    // The customer's earlier tickets of kind pTipo (0: any customer).
    void AbrirHistorico(int pCliente, TSuporteTipo pTipo);

    TCns_NovoSuporteAtendimento *Intervalos;
    TCns_NovoSuporte *Historico;
    TCns_ClienteSuporteSistema *Sistemas;
    TCns_ClienteSuporteEquipamento *Equipamentos;
    TCns_SuporteTarefa *Tarefas;
};
