#pragma once
// The quotes list: every quote the filters let through, newest first, with the customer, user
// and project names, the state of the receivable account billing attached ("Não Gerada",
// "Liquidada", "Vencida", "Parcialmente Liquidada", "Aberta") and the lowest state and dates of
// the tasks made from it. Filters serve one opening: Abrir clears them.

#include "core/Rtl_DateTime.h"
#include "data/TBasePesquisa.h"

#include <QString>

class TField;

class TCns_Orcamento : public TBasePesquisaCursor {
    Q_OBJECT

public:
    // The list is read as the grid scrolls: a long one opens on its first rows.
    TCns_Orcamento(QObject *AOwner, TAbsDataBase *pBase = nullptr);

    static constexpr quint8 kSemStatus = 255;

    int Orcamento = 0;
    int Usuario = 0;
    int Empresa = 0;
    int Cliente = 0;
    int Projeto = 0;
    int Sistema = 0;
    QString Assunto;
    quint8 Status = kSemStatus;
    bool SoAprovado = false;
    // Only quotes still alive: being typed, approved or partly approved; a status filter given
    // with it is ignored.
    bool SoAtivos = false;
    bool SemConta = false;
    TDateTime DataIni = 0;
    TDateTime DataFim = 0;
    // The two dates form a range (both needed); otherwise each given date is one issue day.
    bool FPeriodo = false;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;

private:
    void CampoGetTexto(TField *Sender, QString &Text, bool DisplayText);
};
