#pragma once
// The copy of a dynamic report, or of a document layout alone, made for one customer and reused
// for another in the same database. A report goes with its filters and a layout of its own, all
// in one transaction; a layout alone is one row. The copied layout stays in its source's folder
// with its kind, template and release state, is stamped as released now and asks for the
// customer update.

#include "core/Rtl_DateTime.h"

#include <QObject>
#include <QString>

class TAbsTransaction;
class TCad_RelatorioDinamico;
class TCad_RelatorioDinamicoFiltro;

class TOtr_CopiaRelatorioSistema : public QObject {
    Q_OBJECT

public:
    explicit TOtr_CopiaRelatorioSistema(QObject *AOwner = nullptr);
    ~TOtr_CopiaRelatorioSistema() override;

    int FRelDinamicoID = 0;
    int FIdLayoutParametrizado = 0;

    // Layout FIdLayoutParametrizado for pClienteDestino, in a transaction of its own. A source
    // layout without customer first asks for its customer and stores it on its own; declining
    // ends without a copy: false then.
    bool ExecutarLayoutDinamico(int pClienteDestino);
    // Report FRelDinamicoID with its filters and its layout for pClienteDestino, all or nothing;
    // a failure raises TExceptionErroInterno "Não foi possivel copiar o relatório!" with the
    // reason on its next line.
    void ExecutarRelDinamico(int pClienteDestino);
    // The new layout row in pTransaction; its ID. TExceptionValidacao for a code of no layout.
    // Only a layout copied alone (not pEmRelatorio) has its customer checked first; 0 when the
    // user declined to name it.
    static int CopiarLayout(
        TAbsTransaction &pTransaction, int pClienteDestino, int pLayoutOrigem, bool pEmRelatorio);

    // The copy's layout name: with two or more "-" in pOrigem, the text before its last "-" is
    // replaced by the customer's prefix; otherwise the prefix and a " - COP_" stamp of pAgora.
    static QString NomeLayout(
        const QString &pOrigem, int pCliente, const QString &pRazaoSocial, TDateTime pAgora);
    // The copy's report name: pOrigem without its " (" + source customer + ")" and what follows,
    // then " (" + pClienteDestino + ")".
    static QString NomeRelatorio(const QString &pOrigem, const QString &pClienteOrigem, int pClienteDestino);

private:
    static void InformarClienteOrigem(int pLayoutOrigem, int pCliente);
    void CopiarRegistro(int pLayoutNovo, int pClienteDestino, TDateTime pAgora);

    TCad_RelatorioDinamico *FRelDinamicoOrigem = nullptr;
    TCad_RelatorioDinamico *FRelDinamicoDestino = nullptr;
    TCad_RelatorioDinamicoFiltro *FRelDinamicoFiltroDestino = nullptr;
    TAbsTransaction *FTransacaoDestino = nullptr;
};
